#pragma once

#include <string>

#include "physics/NamedTag.h"

namespace boltreef::game::location {

// The tags that mark body shapes for contact dispatch: set on shapes with setShapeTag and
// listened for with getContactListener. The set is closed; each tag is its own identity.
class Tag : public physics::NamedTag {
public:
    static const Tag PLAYER;           // the nut, and a bubble holding it
    static const Tag BASKET;           // the bolt's catching shape
    static const Tag BOMB;
    static const Tag SPRING;           // the spring's sensor shape
    static const Tag WAY_POINT;
    static const Tag AIR_FLOW_BODY;
    static const Tag AIR_FLOW_SENSOR;  // an active air flow
    static const Tag ROCKET;           // sharks
    static const Tag BONUS;
    static const Tag CANNON1;
    static const Tag CANNON2;
    static const Tag TUBE_SENSOR;
    static const Tag DYNAMIC;          // dynamic objects and bobbers, for the air bubbles

private:
    explicit Tag(std::string name) : NamedTag(std::move(name)) {}
};

}  // namespace boltreef::game::location
