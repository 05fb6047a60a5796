/*
 * Converts angles to and from degrees around a value that is stored only in radians. The text form
 * prints that stored value, so it shows radians too.
 */
#include "engine/components/Rotation.h"

#include "common/geometry/MathUtil.h"
#include "common/utils/StringUtil.h"

namespace boltreef::engine::components {

using common::geometry::MathUtil;

Rotation Rotation::fromDegrees(double degrees) { return Rotation(MathUtil::degreesToRadians(degrees)); }

double Rotation::degrees() const { return MathUtil::radiansToDegrees(value); }

std::string Rotation::toString() const { return "Rotation[" + common::utils::StringUtil::numberToString(value) + "]"; }

}  // namespace boltreef::engine::components
