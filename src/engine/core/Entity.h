#pragma once
#include <memory>

#include "engine/core/GroupBase.h"

namespace boltreef::engine::core {

// A plain named group of components, without hooks or callbacks.
class Entity : public GroupBase {
public:
    std::string_view className() const override { return "Entity"; }

    template <class... Elements>
    static std::shared_ptr<Entity> fromComponents(std::shared_ptr<Elements>... components) {
        auto entity = std::make_shared<Entity>();
        (entity->addComponent(std::move(components)), ...);
        return entity;
    }
};

}  // namespace boltreef::engine::core
