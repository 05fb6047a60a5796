/*
 * Builds a bubble and moves the loose pieces already in the engine that lie inside it into an XML
 * document owned by the bubble's controller. Each swallowed piece loses its body and leaves the
 * engine, while its picture is hung inside the bubble's graphic. What remains of it is a copy of
 * its source item, with x and y made relative to the bubble. The controller is made last, from the
 * finished document.
 */
#include "game/location/elements/bubble/BubbleWithObjectProcessor.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Engine.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/Tag.h"
#include "game/location/elements/bubble/BubbleWithObjectController.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::bubble {

namespace {

// The outline is the union of the bubble's fixtures, so a point inside one of them is enough.
bool insideOutline(const b2Body& bubble, const b2Vec2& point) {
    for (const b2Fixture* fixture = bubble.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

}  // namespace

bool BubbleWithObjectProcessor::isSwallowable(std::string_view id) {
    return std::find(SWALLOWABLE.begin(), SWALLOWABLE.end(), id) != SWALLOWABLE.end();
}

bool BubbleWithObjectProcessor::liesInside(const physics::PhysicsBody& candidate, const physics::PhysicsBody& bubble) {
    const b2Body* body = candidate.boxBody();
    const b2Body* outline = bubble.boxBody();
    // A body without fixtures would pass the loop below untested and count as inside, so it is
    // refused here.
    if (body == nullptr || outline == nullptr || body->GetFixtureList() == nullptr) return false;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        const b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const float r = shape->m_radius;
            const b2Vec2 c = body->GetWorldCenter();
            const b2Vec2 extremes[] = {{c.x - r, c.y}, {c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}};
            for (const b2Vec2& point : extremes) {
                if (!insideOutline(*outline, point)) return false;
            }
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i) {
                // Box2D keeps polygon corners in body coordinates, while TestPoint wants world
                // ones.
                if (!insideOutline(*outline, body->GetWorldPoint(polygon->m_vertices[i]))) return false;
            }
        } else {
            // Edges and chains have no inside to measure, so one such shape keeps the whole body
            // out.
            return false;
        }
    }
    return true;
}

// The material is looked up by the name given to the constructor at each call; no pointer is kept.
const physics::Material* BubbleWithObjectProcessor::material() const {
    const data::Materials& all = materials();
    return all.find(material_);
}

void BubbleWithObjectProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(graphic_, item);
    auto bubble = createEntity(item);
    auto body = createBody(*graphic, material(), item);
    bubble->setBody(body);
    bubble->setDynamic(true);
    autoRemove(*bubble);

    auto holder = std::make_shared<platform::display::DisplayContainer>();
    auto contents = std::make_shared<pugi::xml_document>();
    pugi::xml_node content = contents->append_child("content");
    const double bubbleX = bubble->position()->x;
    const double bubbleY = bubble->position()->y;
    engine::core::Engine& engine = *location().engine;
    for (const auto& element : engine.getComponentList()) {
        auto candidate = std::dynamic_pointer_cast<ActorEntity>(element);
        // The cheap tests come first, so the geometry is checked just for other actors with a body
        // and a listed id.
        if (!candidate || candidate == bubble || !candidate->body() || !isSwallowable(candidate->sourceId())) continue;
        if (!liesInside(*candidate->body(), *body)) continue;
        // Not initialized yet: taking it out leaves no trace in the running level.
        engine.removeComponent(*candidate);
        auto picture = candidate->renderer();
        candidate->setRenderer(nullptr);
        if (picture) picture->setLayer(nullptr);
        auto swallowed = candidate->body();
        swallowed->setAsSensor(true);
        candidate->setBody(nullptr);
        swallowed.reset();  // the last hold on it: its engine body goes
        const double dx = candidate->position()->x - bubbleX;
        const double dy = candidate->position()->y - bubbleY;
        if (picture) {
            // The picture moves from level to bubble coordinates: a piece at x 190 in a bubble at
            // 200 goes to -10.
            picture->content()->setPosition(dx, dy);
            holder->addChild(picture->content());
        }
        // The whole source item is copied, so its id stays readable for holdsNut and the rest is
        // there for the rebuild.
        pugi::xml_node copy = content.append_copy(candidate->sourceXML());
        for (const char* name : {"x", "y"}) {
            // In pugixml, setting the value of a missing attribute does nothing, so x and y must
            // exist before they are set.
            if (!copy.attribute(name)) copy.append_attribute(name);
        }
        copy.attribute("x").set_value(dx);
        copy.attribute("y").set_value(dy);
        // The nut's own body is gone, so the bubble's shapes carry the PLAYER tag in its place.
        if (candidate->sourceId() == NUT_ID) body->setShapeTag(Tag::PLAYER);
    }

    // The swallowed pictures keep their own size inside the scaled template, under its top layer.
    holder->setScaleX(1 / graphic->scaleX());
    // With the template at scale 0.5 the holder gets 2, and 0.5 * 2 = 1, so both the pictures and
    // their offsets come out in level units.
    holder->setScaleY(1 / graphic->scaleY());
    // With three children the holder goes in at index 2, just below the top one; with none, max
    // keeps the index at 0 instead of -1.
    graphic->addChildAt(holder, std::max(0, graphic->numChildren() - 1));
    auto renderer = createRenderer(*graphic);
    renderer->sprite()->setMouseEnabled(true);
    bubble->setRenderer(renderer);
    // The controller's constructor makes its builder only if the document already has items, so
    // this must come after the loop. The renderer is set before it too, as the controller takes
    // the press event from there.
    bubble->setState(std::make_shared<BubbleWithObjectController>(contents));
}

}  // namespace boltreef::game::location::elements::bubble
