/*
 * Maps special property names to factories, so that each lookup gives the caller a property object
 * of its own.
 */
#include "motion/PropertyTable.h"

#include <unordered_map>

#include "motion/ScaleProperty.h"
#include "motion/VolumeProperty.h"
#include "motion/filter/FilterProperty.h"

namespace boltreef::motion::motion_internal {

namespace {

template <class Property>
PropertyFactory factoryOf() {
    return [] { return std::make_unique<Property>(); };
}

std::unordered_map<std::string, PropertyFactory>& table() {
    // Built on the first call, so even a registration made during static initialization finds the
    // built-in entries in place.
    static std::unordered_map<std::string, PropertyFactory> specials{
        {"$scale", factoryOf<ScaleProperty>()},
        {"$volume", factoryOf<VolumeProperty>()},
        {"$filter", factoryOf<filter::FilterProperty>()},
    };
    return specials;
}

}  // namespace

// A name already in the table gets the new factory in place of the old one.
void registerSpecialProperty(std::string name, PropertyFactory factory) { table()[std::move(name)] = std::move(factory); }

std::unique_ptr<ITweenProperty> createSpecialProperty(const std::string& name) {
    auto special = table().find(name);
    if (special != table().end()) return special->second();
    return nullptr;
}

}  // namespace boltreef::motion::motion_internal
