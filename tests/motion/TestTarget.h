/*
 * Stands in for a tweened object by keeping named numbers in a map. Reads and writes go through
 * `find`, which throws for an unknown name, so a property must be in the constructor's map before
 * it can be set.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/errors/ContractErrors.h"
#include "common/reflection/INumericProperties.h"

namespace boltreef::motion::test {

// An object with a fixed set of numeric properties, as display objects and sound channels have.
class TestTarget : public common::reflection::INumericProperties {
public:
    TestTarget() : TestTarget({{"x", 0}, {"y", 0}, {"alpha", 0}, {"scaleX", 1}, {"scaleY", 1}}) {}
    explicit TestTarget(std::map<std::string, double, std::less<>> values) : values_(std::move(values)) {}

    bool hasNumericProperty(std::string_view name) const override { return values_.contains(name); }
    double getNumericProperty(std::string_view name) const override { return find(name)->second; }
    void setNumericProperty(std::string_view name, double value) override {
        find(name)->second = value;
        // Counted after `find`, so a write that throws is not counted.
        ++writes;
    }

    double operator[](std::string_view name) const { return getNumericProperty(name); }
    int writes = 0;

private:
    using Values = std::map<std::string, double, std::less<>>;
    Values::iterator find(std::string_view name) const {
        auto it = values_.find(name);
        if (it == values_.end()) throw common::errors::ItemNotFoundError("No property " + std::string(name));
        return it;
    }
    // Mutable so that the const `find` can return an iterator that the setter writes through.
    // `std::less<>` allows lookup by `string_view`.
    mutable std::map<std::string, double, std::less<>> values_;
};

}  // namespace boltreef::motion::test
