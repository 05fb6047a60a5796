#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "common/events/Callback.h"
#include "game/app/AppController.h"
#include "game/location/SortOrders.h"

namespace boltreef::engine::components {
class Position;
class Rotation;
}  // namespace boltreef::engine::components
namespace boltreef::platform::display {
class DisplayContainer;
}
namespace boltreef::physics {
class PhysicsBody;
class PhysicsWorld;
struct Material;
}  // namespace boltreef::physics
namespace boltreef::game::data {
struct GameplayConfig;
struct Materials;
}  // namespace boltreef::game::data
namespace boltreef::engine::rendering {
class BitmapSpriteRenderer;
}
namespace boltreef::engine::scene {
class VectorLayer;
}

namespace boltreef::game::location {

class ActorEntity;
class GameLocation;

// Base of the level item processors: one instance per registry key and level build, given every
// item whose id the key is the longest prefix of. initialize (all) -> process (each item) ->
// finalize (only those that received an item).
class ProcessorBase : public app::AppController {
public:
    using Position = engine::components::Position;
    using Rotation = engine::components::Rotation;
    using DisplayContainer = platform::display::DisplayContainer;

    // Template bodies a pin may hold although they are static.
    static constexpr std::string_view JOINABLE_STATIC[] = {"McStone1",   "McStone2", "McStone3", "McDisRect1", "McDisRect2",
                                                           "McBlock1",   "McBlock2", "McBlock3", "McShell"};
    static constexpr std::string_view SHAPE_PREFIX = "sh";
    static constexpr const char* EDITOR_MARK = "mcEditorMark";

    virtual ~ProcessorBase() = default;

    // The location being built; set by the builder before initialize.
    GameLocation* loc = nullptr;
    // Set by the builder when the processor is given its first item.
    bool used = false;
    int sortOrder = SortOrders::NONE;

    virtual void initialize() {}
    virtual void process(pugi::xml_node /*item*/) {}
    // Contact handlers are registered here.
    virtual void finalize() {}

    // Runs `callback` the first time it is passed to this processor, never again.
    void runOnce(const common::events::Callback<>& callback);

    // True exactly when the item's attribute f is "1".
    static bool isFlipped(pugi::xml_node item);
    // The item's id followed by its index among its parent's children: McDisSquare2 at 8 is McDisSquare28.
    static std::string entityName(pugi::xml_node item);

    // A dynamic body, or one of the joinable static templates.
    static bool canBeJoined(const physics::PhysicsBody& body);

protected:
    // A new actor placed and named from the item, added to the location's engine at once.
    std::shared_ptr<ActorEntity> createEntity(pugi::xml_node item);
    // A fresh instance of `graphic` with its animations stopped, its editor marks hidden, scaled to
    // the item's w and h and mirrored when the item is flipped.
    std::shared_ptr<DisplayContainer> createTemplate(const std::string& graphic, pugi::xml_node item);
    // A body of the template, named after the item's id and "-body"; without a material all sensor.
    std::shared_ptr<physics::PhysicsBody> createBody(const DisplayContainer& graphic, const physics::Material* material,
                                                     pugi::xml_node item);
    // Takes the template's body outlines (shape markers: "sh..." containers) away and captures the rest into a bitmap
    // renderer on `layer` (the middle one by default).
    std::shared_ptr<engine::rendering::BitmapSpriteRenderer> createRenderer(
        DisplayContainer& graphic, std::shared_ptr<engine::scene::VectorLayer> layer = nullptr);
    // The actor is removed once it has left the play area.
    void autoRemove(ActorEntity& entity);
    std::shared_ptr<Position> createPosition(pugi::xml_node item) const;
    std::shared_ptr<Rotation> createRotation(pugi::xml_node item) const;

    const data::Materials& materials() const;
    const data::GameplayConfig& gameplayConfig() const;
    physics::PhysicsWorld& world() const;
    GameLocation& location() const;

private:
    std::set<common::events::CallbackKey> ranOnce_;
};

}  // namespace boltreef::game::location
