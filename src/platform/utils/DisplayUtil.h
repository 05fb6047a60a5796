#pragma once
#include <cstdint>
#include <memory>

#include "common/geometry/PointLike.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace boltreef::platform::utils {

// Placement, bounds, clip control and pixel sampling over the display tree.
// Null objects: NullPointerError.
class DisplayUtil {
public:
    DisplayUtil() = delete;

    // A point in `from`'s coordinates expressed in `to`'s (through stage coordinates).
    static display::Point transformCoords(const display::Point& point, const display::DisplayObject* from,
                                          const display::DisplayObject* to);

    // To the last (first) child index of its parent; nothing without a parent.
    static void bringToFront(display::DisplayObject* object);
    static void sendToBack(display::DisplayObject* object);
    static void setScale(display::DisplayObject* object, double scale);
    template <common::geometry::PointLike P>
    static void setPosition(display::DisplayObject* object, const P& point) {
        setPosition(object, common::geometry::pointX(point), common::geometry::pointY(point));
    }
    static void setPosition(display::DisplayObject* object, double x, double y);
    // Removes the object from its parent, if it has one.
    static void detachFromDisplay(display::DisplayObject* object);
    // Scales uniformly so that the object fits `width` x `height` (its larger side touching).
    // An object with no width or height is left alone.
    static void adjustScale(display::DisplayObject* object, double width, double height);
    // Shifts the object so that its bounds in the parent lie inside `rect`. On an axis
    // where it is larger than `rect` the left (top) edge is aligned.
    static void claimBounds(display::DisplayObject* object, const display::Rectangle& rect);

    // A container holding one filled rectangle at (0, 0); colour 0xRRGGBB, alpha 0..1.
    static std::shared_ptr<display::DisplayContainer> createRectSprite(double width = 100, double height = 100,
                                                                       std::uint32_t color = 0, double alpha = 1);

    // Every animation of the subtree, then the container itself when it is a clip.
    static void stopAllClips(display::DisplayContainer* container);
    static void playAllClips(display::DisplayContainer* container);
    // Button: an animation among its pictures; container: itself or a descendant is one.
    static bool hasAnimation(const display::DisplayObject* object);

    // The colour (0xRRGGBB) or the colour with alpha (0xAARRGGBB) the object shows at
    // its own point (x, y), with its colour transform.
    static std::uint32_t getPixel(const display::DisplayObject* object, double x, double y);
    static std::uint32_t getPixel32(const display::DisplayObject* object, double x, double y);
    // A random point of the object's own bounds where it is not fully transparent
    // black; after 100 misses, the last point tried.
    static display::Point getRandomPoint(const display::DisplayObject* object);

    // Bounds in the parent's coordinates (under the object's own transform when it has no parent).
    static display::Rectangle boundsInParent(const display::DisplayObject& object);
};

}  // namespace boltreef::platform::utils
