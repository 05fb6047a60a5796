/*
 * Passes links and the page's address between the program and JavaScript functions.
 */
#include "platform/backends/web/PageBrowser.h"

#include <cstdlib>

// page/library.js
extern "C" {
void boltreef_page_open(const char* url, const char* window);
char* boltreef_page_address();
}

namespace boltreef::platform::backends::web {

void PageBrowser::open(const std::string& url, const std::string& window) { boltreef_page_open(url.c_str(), window.c_str()); }

std::optional<std::string> PageBrowser::pageAddress() const {
    // The address comes in a buffer this side must free after copying; null becomes nullopt, so
    // callers can tell it from empty text.
    char* address = boltreef_page_address();
    if (!address) return std::nullopt;
    std::string text(address);
    std::free(address);
    return text;
}

}  // namespace boltreef::platform::backends::web
