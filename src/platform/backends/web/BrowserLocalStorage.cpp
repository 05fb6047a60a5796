/*
 * Joins the key-value interface to JavaScript functions with C linkage, turning their int results
 * into bool. Text crosses as zero-terminated strings, so a key or value ends at its first zero
 * byte.
 */
#include "platform/backends/web/BrowserLocalStorage.h"

#include <cstdlib>

// page/library.js
extern "C" {
int boltreef_page_storage_available();
char* boltreef_page_storage_get(const char* key);
int boltreef_page_storage_set(const char* key, const char* value);
int boltreef_page_storage_remove(const char* key);
}

namespace boltreef::platform::backends::web {

bool BrowserLocalStorage::isAvailable() { return boltreef_page_storage_available() != 0; }

std::optional<std::string> BrowserLocalStorage::get(const std::string& key) {
    // The returned buffer belongs to this side: it is copied, then freed. Null means no value,
    // which stays distinct from an empty text.
    char* value = boltreef_page_storage_get(key.c_str());
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

bool BrowserLocalStorage::set(const std::string& key, const std::string& value) {
    return boltreef_page_storage_set(key.c_str(), value.c_str()) != 0;
}

bool BrowserLocalStorage::remove(const std::string& key) { return boltreef_page_storage_remove(key.c_str()) != 0; }

}  // namespace boltreef::platform::backends::web
