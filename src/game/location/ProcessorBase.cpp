/*
 * Holds the steps that item processors share for turning a level element into an actor: an entity
 * placed from the item's attributes, a template sized to it, a body made from the template and a
 * renderer captured from it. The order matters for one graphic: createRenderer removes the
 * outlines that describe the body, so createBody has to come first. Whatever depends on the level
 * goes through location(), which throws when no location is bound.
 */
#include "game/location/ProcessorBase.h"

#include "common/errors/ContractErrors.h"
#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/core/Engine.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/ActorEntity.h"
#include "game/location/components/OutOfBoundsRemover.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationTemplates.h"
#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"
#include "physics/TemplateBodyFactory.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

using platform::display::DisplayObject;

void ProcessorBase::runOnce(const common::events::Callback<>& callback) {
    // The key is recorded before the call, so a callback that passes itself in again does not
    // recurse, and one that throws is not run a second time.
    if (!ranOnce_.insert(callback.key()).second) return;
    callback();
}

// An item without the attribute counts as not flipped.
bool ProcessorBase::isFlipped(pugi::xml_node item) { return std::string_view(item.attribute("f").value()) == "1"; }

// Counts only the elements before the item, from 0, so comments and text between items do not
// shift the names.
std::string ProcessorBase::entityName(pugi::xml_node item) {
    int index = 0;
    for (pugi::xml_node sibling = item.previous_sibling(); sibling; sibling = sibling.previous_sibling()) {
        if (sibling.type() == pugi::node_element) ++index;
    }
    return std::string(item.attribute("id").value()) + std::to_string(index);
}

bool ProcessorBase::canBeJoined(const physics::PhysicsBody& body) {
    if (body.type() == physics::BodyType::DYNAMIC) return true;
    for (std::string_view name : JOINABLE_STATIC) {
        // Body names carry a suffix after the id, such as McStone1-body, so the test is for a
        // prefix and not for equality.
        if (body.name().starts_with(name)) return true;
    }
    return false;
}

GameLocation& ProcessorBase::location() const {
    if (loc == nullptr) throw common::errors::NotInitializedError("The processor has no location");
    return *loc;
}

const data::Materials& ProcessorBase::materials() const { return appData().materials(); }
const data::GameplayConfig& ProcessorBase::gameplayConfig() const { return appData().gameplayConfig(); }
physics::PhysicsWorld& ProcessorBase::world() const { return *location().world; }

std::shared_ptr<ActorEntity> ProcessorBase::createEntity(pugi::xml_node item) {
    auto entity = std::make_shared<ActorEntity>();
    entity->setPosition(createPosition(item));
    entity->setRotation(createRotation(item));
    entity->setName(entityName(item));
    entity->setSourceId(item.attribute("id").value());
    entity->setSourceXML(item);
    // Added last, so the engine receives an entity that already has its place, names and source.
    location().engine->addComponent(entity);
    return entity;
}

std::shared_ptr<ProcessorBase::DisplayContainer> ProcessorBase::createTemplate(const std::string& graphic,
                                                                               pugi::xml_node item) {
    auto picture = LocationTemplates::instantiate(graphic);
    // The first child of a template is its bounds outline; the sizes below are measured against
    // it, so a template without children cannot be used.
    if (picture->numChildren() == 0) throw common::errors::GameError("Template has no bounds outline: " + graphic);
    const std::shared_ptr<DisplayObject> outline = picture->getChildAt(0);
    // Measured before anything is hidden.
    const auto outlineBounds = outline->getBounds(picture.get());
    // An outline that is the only child is also the whole picture, and hiding it would leave
    // nothing to show.
    outline->setVisible(picture->numChildren() == 1);
    for (const auto& child : picture->children()) {
        if (child->name() == EDITOR_MARK) child->setVisible(false);
    }
    LocationTemplates::stopAll(*picture);
    const GameLocation& level = location();
    if (auto w = level.levelModel->optionalRealAttribute(item, "w")) {
        // An outline 40 wide and a w of 60 give a scale of 1.5. The h attribute is read only when
        // w is present.
        picture->setScaleX(*w / outlineBounds.width);
        if (auto h = level.levelModel->optionalRealAttribute(item, "h")) picture->setScaleY(*h / outlineBounds.height);
    }
    // Mirrors after sizing, so 1.5 becomes -1.5; done earlier, the sign would be overwritten by
    // the width scale.
    if (isFlipped(item)) picture->setScaleX(-picture->scaleX());
    return picture;
}

std::shared_ptr<physics::PhysicsBody> ProcessorBase::createBody(const DisplayContainer& graphic,
                                                                const physics::Material* material, pugi::xml_node item) {
    auto body = location().bodyFactory->createBody(graphic, material);
    // Uses the id without the index, so items with the same id have bodies of the same name.
    body->setName(std::string(item.attribute("id").value()) + "-body");
    return body;
}

std::shared_ptr<engine::rendering::BitmapSpriteRenderer> ProcessorBase::createRenderer(
    DisplayContainer& graphic, std::shared_ptr<engine::scene::VectorLayer> layer) {
    // Only the body outlines go: a drawn part may well be called "shaft" or "shine".
    for (int i = graphic.numChildren() - 1; i >= 0; --i) {
        if (physics::TemplateBodyFactory::isShapeMarker(*graphic.getChildAt(i))) graphic.removeChildAt(i);
    }
    auto renderer = engine::rendering::BitmapSpriteRenderer::captureSprite(graphic);
    renderer->setLayer(layer ? std::move(layer) : location().middleLayer);
    return renderer;
}

void ProcessorBase::autoRemove(ActorEntity& entity) { entity.addComponent(std::make_shared<components::OutOfBoundsRemover>()); }

// A missing coordinate is taken as 0, as is a missing rotation below.
std::shared_ptr<ProcessorBase::Position> ProcessorBase::createPosition(pugi::xml_node item) const {
    const auto& model = *location().levelModel;
    return std::make_shared<Position>(model.optionalRealAttribute(item, "x").value_or(0),
                                      model.optionalRealAttribute(item, "y").value_or(0));
}

std::shared_ptr<ProcessorBase::Rotation> ProcessorBase::createRotation(pugi::xml_node item) const {
    return std::make_shared<Rotation>(location().levelModel->optionalRealAttribute(item, "r").value_or(0));
}

}  // namespace boltreef::game::location
