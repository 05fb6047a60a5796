#pragma once
#include <optional>
#include <string>

#include "platform/utils/IBrowser.h"

namespace boltreef::platform::backends::web {

// Links open from the page (window.open with the window name); the page's address is the
// program's own address. BrowserUtil has already checked the addresses.
class PageBrowser : public utils::IBrowser {
public:
    void open(const std::string& url, const std::string& window) override;
    std::optional<std::string> pageAddress() const override;
};

}  // namespace boltreef::platform::backends::web
