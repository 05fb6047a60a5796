#pragma once
#include <string>

#include "motion/ITweenProperty.h"

namespace boltreef::motion {

// A plain numeric property of the target, by name ("x", "alpha", ...).
class NumberProperty : public ITweenProperty {
public:
    explicit NumberProperty(std::string name) : name_(std::move(name)) {}

    void initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) override;
    void applyTween(double easedFraction) override;
    void applyComplete() override;

    const std::string& name() const { return name_; }

private:
    std::string name_;
    common::reflection::INumericProperties* target_ = nullptr;
    double start_ = 0;
    double end_ = 0;
};

}  // namespace boltreef::motion
