#include "platform/storage/StorageValue.h"

#include <charconv>

namespace boltreef::platform::storage {

namespace {

std::string describeReal(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

struct Describer {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return describeReal(value); }
    std::string operator()(const std::string& value) const { return "\"" + value + "\""; }
    std::string operator()(const StorageObject& object) const {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first) text += ", ";
            first = false;
            text += key + ": " + describeValue(value);
        }
        return text + "}";
    }
};

}  // namespace

std::string describeValue(const StorageScalar& value) { return std::visit(Describer{}, value); }

std::string describeValue(const StorageValue& value) { return std::visit(Describer{}, value); }

}  // namespace boltreef::platform::storage
