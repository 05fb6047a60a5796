/*
 * Maps material names to the fields of Materials and registers the fields of a single physics
 * material. find walks NAMES and uses the index it stops at to pick a member pointer from FIELDS.
 */
#include "game/data/Materials.h"

namespace boltreef::game::data {

namespace {
using Field = physics::Material Materials::*;
// Must follow the order of NAMES exactly: "stone" is at index 3 in both. Swapped entries would
// still compile, but find would return the wrong material.
constexpr std::array<Field, Materials::NAMES.size()> FIELDS{
    &Materials::cannon, &Materials::rocket, &Materials::disappear, &Materials::stone,
    &Materials::wood,   &Materials::player, &Materials::bomb,      &Materials::skate,
    &Materials::bobber, &Materials::bubbleWithObject, &Materials::crab};
}  // namespace

physics::Material* Materials::find(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return &(this->*FIELDS[i]);
    }
    return nullptr;
}

// The cast only reuses the lookup above, which writes nothing; the result is const again.
const physics::Material* Materials::find(std::string_view name) const {
    return const_cast<Materials*>(this)->find(name);
}

}  // namespace boltreef::game::data

using boltreef::common::reflection::ClassInfo;
using boltreef::physics::Material;

template <>
const ClassInfo<Material>& boltreef::common::reflection::classInfo<Material>() {
    static const auto info = ClassInfo<Material>("boltreef::physics::Material")
                                 .field("name", &Material::name)
                                 .field("density", &Material::density)
                                 .field("friction", &Material::friction)
                                 .field("restitution", &Material::restitution);
    return info;
}
