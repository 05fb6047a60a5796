/*
 * Unwraps the numeric form of an end value.
 */
#include "motion/TweenValue.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::motion {

double TweenValue::number() const {
    // The pointer form of get_if yields null for the other alternative instead of throwing.
    const auto* number = std::get_if<double>(&value_);
    if (number == nullptr) throw common::errors::ArgumentError("End value should be a number");
    return *number;
}

}  // namespace boltreef::motion
