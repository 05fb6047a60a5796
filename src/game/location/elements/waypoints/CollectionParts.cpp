/*
 * Takes over the ready-made label and remover by moving the shared pointers in, where they stay
 * until a take call moves them out.
 */
#include "game/location/elements/waypoints/CollectionParts.h"

#include "game/location/components/EntityRemover.h"
#include "game/location/elements/waypoints/PointsRenderer.h"

namespace boltreef::game::location::elements::waypoints {

CollectionParts::CollectionParts(std::shared_ptr<PointsRenderer> label, std::shared_ptr<components::EntityRemover> remover)
    : label_(std::move(label)), remover_(std::move(remover)) {}

CollectionParts::~CollectionParts() = default;

}  // namespace boltreef::game::location::elements::waypoints
