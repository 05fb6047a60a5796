#pragma once
#include "platform/backends/web/IKeyValueArea.h"

namespace boltreef::platform::backends::web {

// The page's window.localStorage.
class BrowserLocalStorage : public IKeyValueArea {
public:
    // False when the browser gives the page no local storage (switched off, private modes).
    static bool isAvailable();

    std::optional<std::string> get(const std::string& key) override;
    bool set(const std::string& key, const std::string& value) override;
    bool remove(const std::string& key) override;
};

}  // namespace boltreef::platform::backends::web
