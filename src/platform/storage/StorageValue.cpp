#include "platform/storage/StorageValue.h"

#include "common/utils/StringUtil.h"

namespace boltreef::platform::storage {

namespace {

// The shortest text that reads back as the same number (also where the C++ library has no
// floating-point to_chars, as in the browser build).
std::string describeReal(double value) { return common::utils::StringUtil::numberToString(value); }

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
