/*
 * Defines the shared body type objects, each pairing a Box2D code with a name, and maps codes back
 * to them.
 */
#include "physics/BodyType.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::physics {

const BodyType BodyType::STATIC{b2_staticBody, "static"};
const BodyType BodyType::DYNAMIC{b2_dynamicBody, "dynamic"};
const BodyType BodyType::KINEMATIC{b2_kinematicBody, "kinematic"};

// Returns a reference to a shared object, which keeps comparison by identity valid.
const BodyType& BodyType::fromBoxType(b2BodyType code) {
    switch (code) {
        case b2_staticBody: return STATIC;
        case b2_dynamicBody: return DYNAMIC;
        case b2_kinematicBody: return KINEMATIC;
    }
    // Reached when an integer outside the enum's cases was cast to b2BodyType.
    throw common::errors::ItemNotFoundError("Unknown body type code: " + std::to_string(static_cast<int>(code)));
}

std::string BodyType::toString() const { return "BodyType[" + std::string(name_) + "]"; }

}  // namespace boltreef::physics
