#pragma once
#include <optional>
#include <string>

namespace boltreef::platform::utils {

// The platform's browser: opens addresses and knows the hosting page, if any.
// Callers go through BrowserUtil, which checks addresses first.
class IBrowser {
public:
    virtual ~IBrowser() = default;
    // `window` is one of "_self", "_blank", "_parent", "_top".
    virtual void open(const std::string& url, const std::string& window) = 0;
    // The address of the page the program runs in; none outside a page.
    virtual std::optional<std::string> pageAddress() const = 0;
};

}  // namespace boltreef::platform::utils
