#pragma once
#include <string>
#include <string_view>

namespace boltreef::common::logging {

// Closed set of four levels; compare by `order`.
class LogLevel {
public:
    static const LogLevel DEBUG;
    static const LogLevel INFO;
    static const LogLevel WARN;
    static const LogLevel ERROR;

    // The level named `name`; ItemNotFoundError for any other text.
    static const LogLevel& getLevel(std::string_view name);

    std::string_view name() const { return name_; }
    int order() const { return order_; }
    std::string toString() const;

    bool operator==(const LogLevel& other) const { return order_ == other.order_; }

private:
    constexpr LogLevel(std::string_view name, int order) : name_(name), order_(order) {}
    std::string_view name_;
    int order_;
};

}  // namespace boltreef::common::logging
