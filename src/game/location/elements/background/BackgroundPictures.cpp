/*
 * Turns a background template into reusable pictures and keeps them for the rest of the run.
 * Leading still children are merged into one bitmap, and from the first animated child on the
 * parts stay separate. Children that are still, still, animated, still give one bitmap of two and
 * two parts.
 */
#include "game/location/elements/background/BackgroundPictures.h"

#include "engine/cache/BitmapUtil.h"
#include "engine/cache/ClipPrerenderer.h"
#include "game/location/LocationTemplates.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::elements::background {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;

// Entries are not erased and a std::map doesn't move its elements, so the returned reference stays
// valid while others are added. A new output scale gets its own entry.
const BackgroundPictures& BackgroundPictures::of(const std::string& graphic) {
    static std::map<std::pair<std::string, double>, BackgroundPictures> drawn;
    const std::pair<std::string, double> key{graphic, engine::cache::BitmapUtil::outputScale()};
    auto found = drawn.find(key);
    if (found == drawn.end()) found = drawn.emplace(key, draw(graphic)).first;
    return found->second;
}

BackgroundPictures BackgroundPictures::draw(const std::string& graphic) {
    auto back = LocationTemplates::instantiate(graphic);
    // A copy of the list, which keeps the children alive once the container lets go of them.
    std::vector<std::shared_ptr<DisplayObject>> children = back->children();
    back->removeChildren();

    BackgroundPictures pictures;
    auto still = std::make_shared<DisplayContainer>();
    std::size_t next = 0;
    while (next < children.size() && !LocationTemplates::isAnimated(*children[next])) still->addChild(children[next++]);
    const platform::display::Rectangle stage{0, 0, platform::display::Stage::WIDTH, platform::display::Stage::HEIGHT};
    pictures.flattened = engine::cache::BitmapUtil::convertToBitmap(*still, stage, false, 0)->bitmapData();

    // A still child after an animated one is not merged, as it would then be drawn beneath the
    // animation instead of above it.
    for (; next < children.size(); ++next) {
        Part part;
        const std::shared_ptr<DisplayObject>& child = children[next];
        if (LocationTemplates::isAnimated(*child)) {
            // Fractions are cut toward zero: 12.7 becomes 12 and -3.7 becomes -3.
            part.x = std::trunc(child->x());
            part.y = std::trunc(child->y());
            part.frames = engine::cache::ClipPrerenderer(child).renderAllFrames();
        } else {
            part.still = child;
        }
        pictures.parts.push_back(std::move(part));
    }
    return pictures;
}

}  // namespace boltreef::game::location::elements::background
