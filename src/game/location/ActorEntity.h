#pragma once
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace boltreef::physics {
class PhysicsBody;
}
namespace boltreef::engine::rendering {
class SpriteRenderer;
}

namespace boltreef::game::location {

// One level item in play: at most one body, one renderer and one state, sharing one Position
// and one Rotation. Swapping any of the three disposes the old one at once.
class ActorEntity : public engine::core::Entity {
public:
    using Position = engine::components::Position;
    using Rotation = engine::components::Rotation;

    std::string_view className() const override { return "ActorEntity"; }

    // Plain slots: set them first, so that the body and renderer set afterwards share them.
    const std::shared_ptr<Position>& position() const { return position_; }
    void setPosition(std::shared_ptr<Position> position) { position_ = std::move(position); }
    const std::shared_ptr<Rotation>& rotation() const { return rotation_; }
    void setRotation(std::shared_ptr<Rotation> rotation) { rotation_ = std::move(rotation); }

    const std::shared_ptr<physics::PhysicsBody>& body() const { return body_; }
    // Removes (and so disposes) the present body; the new one shares the actor's position and
    // rotation, joins as a child and takes the dynamic setting.
    void setBody(std::shared_ptr<physics::PhysicsBody> body);

    const std::shared_ptr<engine::rendering::SpriteRenderer>& renderer() const { return renderer_; }
    // The new renderer takes the old one's place in its layer (same layer, same index), then the old
    // one is removed; it shares the actor's position and rotation and takes the dynamic and
    // flipped settings. None removes the renderer.
    void setRenderer(std::shared_ptr<engine::rendering::SpriteRenderer> renderer);

    const std::shared_ptr<engine::core::Component>& state() const { return state_; }
    // Disposes the present state; the new one starts at once when the actor is in a running tree.
    void setState(std::shared_ptr<engine::core::Component> state);

    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic);
    bool flipped() const { return flipped_; }
    void setFlipped(bool flipped);

    const std::string& sourceId() const { return sourceId_; }
    void setSourceId(std::string id) { sourceId_ = std::move(id); }
    pugi::xml_node sourceXML() const { return sourceXML_; }
    void setSourceXML(pugi::xml_node item) { sourceXML_ = item; }

private:
    void applyDynamic();
    void applyFlipped();
    // Removes a slot's component if it is still this actor's child.
    void dropChild(const std::shared_ptr<engine::core::ElementBase>& child);

    std::shared_ptr<Position> position_;
    std::shared_ptr<Rotation> rotation_;
    std::shared_ptr<physics::PhysicsBody> body_;
    std::shared_ptr<engine::rendering::SpriteRenderer> renderer_;
    std::shared_ptr<engine::core::Component> state_;
    bool dynamic_ = false;
    bool flipped_ = false;
    std::string sourceId_;
    pugi::xml_node sourceXML_;
};

}  // namespace boltreef::game::location
