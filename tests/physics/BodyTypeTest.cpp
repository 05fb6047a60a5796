/*
 * Converts the static, dynamic and kinematic types to Box2D codes and back, comparing addresses,
 * so an equal copy would not pass.
 */
#include <gtest/gtest.h>

#include "physics/BodyType.h"

namespace boltreef::physics {

TEST(BodyTypeTest, MapsEngineCodesBothWaysAndReadsItsName) {
    for (const BodyType* type : {&BodyType::STATIC, &BodyType::DYNAMIC, &BodyType::KINEMATIC}) {
        EXPECT_EQ(&BodyType::fromBoxType(type->boxType()), type);
    }
    EXPECT_EQ(BodyType::DYNAMIC.boxType(), b2_dynamicBody);
    EXPECT_EQ(BodyType::KINEMATIC.toString(), "BodyType[kinematic]");
}

}  // namespace boltreef::physics
