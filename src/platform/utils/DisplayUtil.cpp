/*
 * Places, measures, starts, stops and samples display objects, keeping no state between calls.
 * Pointer arguments pass through one null check before anything is changed, and that check is what
 * raises the error. Placement works on bounds in the parent's coordinates, while pixel sampling
 * works in the object's own. The clip helpers and the animation test walk the display tree through
 * queries, and the random point search is built on the pixel sampler.
 */
#include "platform/utils/DisplayUtil.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "common/utils/Random.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Button.h"
#include "platform/display/VectorShape.h"
#include "platform/query/DisplaySources.h"

namespace boltreef::platform::utils {

using display::AnimatedClip;
using display::DisplayContainer;
using display::DisplayObject;
using display::Point;
using display::Rectangle;

namespace {

template <class T>
T& require(T* object) {
    if (!object) throw common::errors::NullPointerError();
    return *object;
}

// How far to move an edge pair [low, high] on one axis to bring it inside [min, max].
double claimShift(double low, double high, double min, double max) {
    // The size test makes an oversized range align by its near edge even when only its far edge
    // sticks out: [15, 65] in [10, 40] shifts by -5, where the far-edge rule alone would give -25
    // and push the start to -10.
    if (low < min || high - low > max - min) return min - low;
    if (high > max) return max - high;
    return 0;
}

// Ends the search for objects that are transparent nearly everywhere; each try costs a full draw
// of the object.
constexpr int RANDOM_POINT_TRIES = 100;

}  // namespace

Rectangle DisplayUtil::boundsInParent(const DisplayObject& object) {
    if (object.parent()) return object.getBounds(object.parent());
    std::optional<Rectangle> bounds;
    // Without a parent the object's own matrix stands in for the parent's space. If nothing
    // contributes bounds, the optional stays empty and the result is a zero-sized rectangle at the
    // object's position.
    object.collectBounds(object.matrix(), bounds);
    return bounds.value_or(Rectangle{object.x(), object.y(), 0, 0});
}

Point DisplayUtil::transformCoords(const Point& point, const DisplayObject* from, const DisplayObject* to) {
    return require(to).globalToLocal(require(from).localToGlobal(point));
}

void DisplayUtil::bringToFront(DisplayObject* object) {
    if (DisplayContainer* parent = require(object).parent()) parent->setChildIndex(object, parent->numChildren() - 1);
}

void DisplayUtil::sendToBack(DisplayObject* object) {
    if (DisplayContainer* parent = require(object).parent()) parent->setChildIndex(object, 0);
}

void DisplayUtil::setScale(DisplayObject* object, double scale) { require(object).setScale(scale); }

void DisplayUtil::setPosition(DisplayObject* object, double x, double y) { require(object).setPosition(x, y); }

void DisplayUtil::detachFromDisplay(DisplayObject* object) {
    if (DisplayContainer* parent = require(object).parent()) parent->removeChild(object);
}

void DisplayUtil::adjustScale(DisplayObject* object, double width, double height) {
    DisplayObject& target = require(object);
    const double currentWidth = target.width();
    const double currentHeight = target.height();
    // Nothing drawn yet: there is no factor to find (and no division by zero).
    if (currentWidth <= 0 || currentHeight <= 0) return;
    // The smaller ratio wins so that both sides fit: 200 x 100 into 100 x 100 gives min(0.5, 1),
    // so the result is 100 x 50. Both sizes were read before either setter runs, so the height
    // does not depend on what setWidth changes.
    const double factor = std::min(width / currentWidth, height / currentHeight);
    target.setWidth(currentWidth * factor);
    target.setHeight(currentHeight * factor);
}

void DisplayUtil::claimBounds(DisplayObject* object, const Rectangle& rect) {
    DisplayObject& target = require(object);
    const Rectangle bounds = boundsInParent(target);
    const double dx = claimShift(bounds.left(), bounds.right(), rect.left(), rect.right());
    const double dy = claimShift(bounds.top(), bounds.bottom(), rect.top(), rect.bottom());
    if (dx != 0 || dy != 0) target.setPosition(target.x() + dx, target.y() + dy);
}

std::shared_ptr<DisplayContainer> DisplayUtil::createRectSprite(double width, double height, std::uint32_t color,
                                                                double alpha) {
    auto sprite = std::make_shared<DisplayContainer>();
    auto shape = std::make_shared<display::VectorShape>();
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    sprite->addChild(shape);
    return sprite;
}

void DisplayUtil::stopAllClips(DisplayContainer* container) {
    query::fromDisplayTree(&require(container)).where(query::isAnimation).apply([](const query::DisplayItem& item) {
        // The cast is unchecked, so it relies on isAnimation accepting nothing but AnimatedClip
        // objects.
        static_cast<AnimatedClip&>(*item).stop();
    });
    if (auto* clip = dynamic_cast<AnimatedClip*>(container)) clip->stop();
}

void DisplayUtil::playAllClips(DisplayContainer* container) {
    query::fromDisplayTree(&require(container)).where(query::isAnimation).apply([](const query::DisplayItem& item) {
        static_cast<AnimatedClip&>(*item).play();
    });
    if (auto* clip = dynamic_cast<AnimatedClip*>(container)) clip->play();
}

bool DisplayUtil::hasAnimation(const DisplayObject* object) {
    const DisplayObject& target = require(object);
    // A button is answered from its pictures alone and never reaches the container test below.
    if (const auto* button = dynamic_cast<const display::Button*>(&target)) {
        return query::fromButton(button).where(query::isAnimation).exists();
    }
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&target)) {
        // A clip with a single frame does not count as an animation itself, but its descendants
        // may still make the answer true.
        if (const auto* clip = dynamic_cast<const AnimatedClip*>(container); clip && clip->totalFrames() > 1) {
            return true;
        }
        return query::fromDisplayTree(container).where(query::isAnimation).exists();
    }
    return false;
}

std::uint32_t DisplayUtil::getPixel32(const DisplayObject* object, double x, double y) {
    const DisplayObject& source = require(object);
    // Starts fully transparent, so a point where the object draws nothing reads as 0, which
    // getRandomPoint relies on. For the point (5, 7) the shift is (-4, -6), which puts it on pixel
    // (1, 1).
    display::BitmapData sample(4, 4, true, 0);
    // The object's point (x, y) lands on the sampled pixel (1, 1).
    const display::Matrix shift{1, 0, 0, 1, 1 - x, 1 - y};
    sample.draw(source, shift, &source.colorTransform());
    return sample.getPixel32(1, 1);
}

std::uint32_t DisplayUtil::getPixel(const DisplayObject* object, double x, double y) {
    // Dropping the alpha makes opaque black and an empty spot both 0; use getPixel32 to tell them
    // apart.
    return getPixel32(object, x, y) & 0xFFFFFF;
}

Point DisplayUtil::getRandomPoint(const DisplayObject* object) {
    const DisplayObject& source = require(object);
    // The bounds are taken in the object's own coordinates because getPixel32 expects its point
    // there.
    const Rectangle bounds = source.getBounds(&source);
    auto& random = common::utils::Random::shared();
    Point point;
    for (int attempt = 0; attempt < RANDOM_POINT_TRIES; ++attempt) {
        point = {bounds.x + random.next() * bounds.width, bounds.y + random.next() * bounds.height};
        // Compares alpha and colour together, so opaque black (0xFF000000) counts as a hit.
        if (getPixel32(&source, point.x, point.y) != 0) break;
    }
    return point;
}

}  // namespace boltreef::platform::utils
