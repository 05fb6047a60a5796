#pragma once
#include <optional>
#include <string>

namespace boltreef::platform::backends::web {

// A flat store of text values by text key that outlives the page (the browser's local
// storage; a map in tests).
class IKeyValueArea {
public:
    virtual ~IKeyValueArea() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // False when the value is refused (storage full or switched off).
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool remove(const std::string& key) = 0;
};

}  // namespace boltreef::platform::backends::web
