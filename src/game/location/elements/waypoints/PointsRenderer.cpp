#include "game/location/elements/waypoints/PointsRenderer.h"

#include <string>

#include "engine/cache/BitmapUtil.h"
#include "game/location/LocationTemplates.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"

namespace boltreef::game::location::elements::waypoints {

PointsRenderer::PointsRenderer(int points) : DisplayObjectRenderer(LocationTemplates::instantiate(GRAPHIC)), points_(points) {
    auto& picture = static_cast<platform::display::DisplayContainer&>(*content());
    picture.setMouseEnabled(false);
    picture.setMouseChildren(false);
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(picture.getChildByName(TEXT_FIELD))) {
        field->setText("+" + std::to_string(points_));
        field->textWidth();  // laid out now rather than in the first frame that draws it
    }
    // It rises and fades for a second: drawn once into a picture, each frame then lays that over
    // the scene instead of compositing live text and a rounded shape. The live parts stay, hidden,
    // as what the picture shows.
    const platform::display::Rectangle bounds = engine::cache::BitmapUtil::calculateIntBounds(picture);
    auto shown = engine::cache::BitmapUtil::convertToBitmap(picture, bounds);
    if (shown) {
        shown->setPosition(bounds.left(), bounds.top());
        for (const auto& part : picture.children()) part->setVisible(false);
        picture.addChild(shown);
    }
    prepareFrameListener(bindOnce(rise_, &PointsRenderer::rise));
}

void PointsRenderer::onInitialize() {
    DisplayObjectRenderer::onInitialize();
    addFrameListener(bindOnce(rise_, &PointsRenderer::rise));
    content()->setAlpha(0);
    tween(content(), FADE_IN).to("alpha", 1).tween(HOLD).tween(FADE_OUT).to("alpha", 0).onComplete(bind(&PointsRenderer::leave));
}

void PointsRenderer::rise() { content()->setY(content()->y() - 1); }

void PointsRenderer::leave() {
    if (parent() != nullptr) removeSelf();
}

}  // namespace boltreef::game::location::elements::waypoints
