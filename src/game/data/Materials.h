/*
 * Holds the material table that the configuration fills, reachable by field or by name.
 * GameConfig::parse looks up each entry with find and refuses a document that does not define
 * every name in NAMES exactly once.
 */
#pragma once
#include <array>
#include <string_view>

#include "common/reflection/ClassInfo.h"
#include "physics/Material.h"

namespace boltreef::game::data {

// The configuration's named physics materials, one field per <material> entry's name.
struct Materials {
    physics::Material cannon;
    physics::Material rocket;
    physics::Material disappear;
    physics::Material stone;
    physics::Material wood;
    physics::Material player;
    physics::Material bomb;
    physics::Material skate;
    physics::Material bobber;
    physics::Material bubbleWithObject;
    physics::Material crab;

    // A new material needs a field, a name here and a pointer at the same index of FIELDS in
    // Materials.cpp.
    static constexpr std::array<std::string_view, 11> NAMES{
        "cannon", "rocket", "disappear", "stone", "wood", "player", "bomb", "skate", "bobber", "bubbleWithObject", "crab"};

    // The field named `name`, or nullptr.
    physics::Material* find(std::string_view name);
    const physics::Material* find(std::string_view name) const;
};

}  // namespace boltreef::game::data

// Declared here so that code using the template sees the specialization before it could
// instantiate the general one.
template <>
const boltreef::common::reflection::ClassInfo<boltreef::physics::Material>&
boltreef::common::reflection::classInfo<boltreef::physics::Material>();
