#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace boltreef::game::location::components {
class EntityRemover;
}

namespace boltreef::game::location::elements::waypoints {

class PointsRenderer;

// What a collectible shows when it is taken, made with the collectible so that the pick-up makes
// no new pictures: the rising label (not yet on a layer) and the vanishing state. A child of the
// collectible's actor; each part is handed out once.
class CollectionParts : public engine::core::Component {
public:
    CollectionParts(std::shared_ptr<PointsRenderer> label, std::shared_ptr<components::EntityRemover> remover);
    ~CollectionParts() override;

    std::string_view className() const override { return "CollectionParts"; }

    // None once taken.
    std::shared_ptr<PointsRenderer> takeLabel() { return std::move(label_); }
    std::shared_ptr<components::EntityRemover> takeRemover() { return std::move(remover_); }

private:
    std::shared_ptr<PointsRenderer> label_;
    std::shared_ptr<components::EntityRemover> remover_;
};

}  // namespace boltreef::game::location::elements::waypoints
