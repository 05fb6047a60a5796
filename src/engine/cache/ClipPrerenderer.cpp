/*
 * Steps a clip and its nested clips through their frames and collects a picture of each step. The
 * constructor finds the clips, rewinds them and takes the longest length as the total; process()
 * then draws the current frame, appends it and moves the clips on. Progress is the length of the
 * frame list itself, so an empty entry counts as a frame too. Clips that appear later are picked
 * up through the wrapper's ADDED event until the last frame is in.
 */
#include "engine/cache/ClipPrerenderer.h"

#include <algorithm>
#include <cmath>

#include "common/errors/ContractErrors.h"
#include "engine/cache/BitmapUtil.h"
#include "platform/display/Event.h"
#include "platform/display/PictureDigest.h"
#include "platform/query/Conditions.h"
#include "platform/query/DisplaySources.h"

namespace boltreef::engine::cache {

using platform::display::AnimatedClip;
using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Rectangle;

namespace {

struct Settings {
    std::string boundsClipName;
    std::uint32_t defaultFillColor = 0;
    std::shared_ptr<RenderStats> statistics = std::make_shared<RenderStats>();
};

Settings& settings() {
    static Settings shared;
    return shared;
}

// The kind of display object, as the statistics name it.
std::string_view typeName(const DisplayObject& object) {
    // Tested first, so that a clip which is also a container gets the narrower name.
    if (dynamic_cast<const AnimatedClip*>(&object)) return "AnimatedClip";
    if (dynamic_cast<const DisplayContainer*>(&object)) return "DisplayContainer";
    return "DisplayObject";
}

// The object and everything below it.
std::vector<platform::query::DisplayItem> subtree(const std::shared_ptr<DisplayObject>& object) {
    std::vector<platform::query::DisplayItem> items{object};
    if (auto* container = dynamic_cast<const DisplayContainer*>(object.get())) {
        std::vector<platform::query::DisplayItem> below = platform::query::descendantsOf(*container);
        items.insert(items.end(), below.begin(), below.end());
    }
    return items;
}

}  // namespace

const std::string& ClipPrerenderer::boundsClipName() { return settings().boundsClipName; }
void ClipPrerenderer::setBoundsClipName(std::string name) { settings().boundsClipName = std::move(name); }
std::uint32_t ClipPrerenderer::defaultFillColor() { return settings().defaultFillColor; }
void ClipPrerenderer::setDefaultFillColor(std::uint32_t argb) { settings().defaultFillColor = argb; }
RenderStats& ClipPrerenderer::statistics() { return *settings().statistics; }
// Prerenderers already built share ownership of their old record and go on adding to it; those
// figures do not show up in the new statistics.
void ClipPrerenderer::resetStatistics() { settings().statistics = std::make_shared<RenderStats>(); }

ClipPrerenderer::ClipPrerenderer(std::shared_ptr<DisplayObject> content, std::shared_ptr<BitmapFrameList> frames)
    : content_(std::move(content)),
      wrapper_(std::make_shared<DisplayContainer>()),
      frames_(frames ? std::move(frames) : std::make_shared<BitmapFrameList>()),
      pixelScale_(BitmapUtil::outputScale()) {
    if (!content_) throw common::errors::NullPointerError();
    wrapper_->addChild(content_);
    record_ = settings().statistics->sharedRecord(std::string(typeName(*content_)) + " " + content_->name());
    registerTree(true);
    // From now on clips that timelines bring in join the stepping, without lengthening the whole.
    events_.registerNativeEvent(*wrapper_, platform::display::Event::ADDED,
                                platform::display::EventListener::bind(this, &ClipPrerenderer::onAdded));
    // A list handed in with enough frames leaves nothing to draw, so the listener is dropped at
    // once.
    if (completed()) events_.clearEvents();
}

void ClipPrerenderer::registerClip(const std::shared_ptr<AnimatedClip>& clip, bool counts) {
    // The set makes a second registration harmless, which the repeated tree walks rely on. Its raw
    // pointers stay unique because subClips_ keeps every registered clip alive.
    if (!registered_.insert(clip.get()).second) return;
    clip->gotoAndStop(1);
    subClips_.push_back(clip);
    if (counts) {
        totalFrames_ = std::max(totalFrames_, clip->totalFrames());
        readLabel(*clip);
    }
}

void ClipPrerenderer::registerTree(bool counts) {
    // Showing frame 1 of one clip can bring in others: look again until nothing new turns up.
    for (std::size_t known = std::size_t(-1); known != subClips_.size();) {
        known = subClips_.size();
        for (const platform::query::DisplayItem& item : subtree(content_)) {
            if (platform::query::isAnimation(item)) registerClip(std::static_pointer_cast<AnimatedClip>(item), counts);
        }
    }
}

void ClipPrerenderer::readLabel(const AnimatedClip& clip) {
    std::string label = clip.currentFrameLabel();
    // Other labels leave the state alone. A label such as "#x" is stored as well, but frames are
    // drawn as usual, because renderFrame tests only for "#-".
    if (std::string_view(label).starts_with(LABEL_PREFIX)) state_ = std::move(label);
}

void ClipPrerenderer::onAdded(platform::display::Event& event) {
    DisplayObject* target = event.target();
    if (!target) return;
    std::shared_ptr<DisplayObject> added = target->shared_from_this();
    // The whole added subtree is searched, as the new object may itself hold clips. Passing false
    // keeps the total fixed while frames are being drawn.
    for (const platform::query::DisplayItem& item : subtree(added)) {
        if (platform::query::isAnimation(item)) registerClip(std::static_pointer_cast<AnimatedClip>(item), false);
    }
}

void ClipPrerenderer::process() {
    // The frame is drawn before the clips move, so the first entry shows frame 1, and after the
    // last one no further step is taken.
    if (!completed()) frames_->push_back(renderFrame());
    if (completed()) {
        events_.clearEvents();
    } else {
        goToNextFrame();
    }
}

std::shared_ptr<BitmapFrameList> ClipPrerenderer::renderAllFrames() {
    while (!completed()) process();
    return frames_;
}

Rectangle ClipPrerenderer::frameRect() const {
    if (const std::string& name = boundsClipName(); !name.empty()) {
        // The first match in the tree wins, measured in wrapper coordinates like the fallback
        // below. Without a match the wrapper's own bounds serve.
        for (const platform::query::DisplayItem& item : subtree(content_)) {
            if (item->name() == name) {
                const Rectangle b = item->getBounds(wrapper_.get());
                return Rectangle::fromEdges(std::floor(b.left()), std::floor(b.top()), std::ceil(b.right()),
                                            std::ceil(b.bottom()));
            }
        }
    }
    return BitmapUtil::calculateIntBounds(*wrapper_);
}

std::shared_ptr<const BitmapFrame> ClipPrerenderer::renderFrame() {
    if (state_ == STATE_REPEAT) {
        record_->addReusedFrame();
        // With "#-" already on frame 1 there is no earlier picture to repeat, so the entry is
        // empty.
        return currentFrame_ > 1 && !frames_->empty() ? frames_->back() : nullptr;
    }
    platform::display::PictureDigest look;
    look.add(wrapper_->pictureDigest());
    // The fill is part of the look: after a change of the default fill, a frame drawn on the old
    // background must not be reused.
    look.add(std::uint64_t{defaultFillColor()});
    if (auto seen = drawnLooks_.find(look.value()); seen != drawnLooks_.end()) {
        record_->addReusedFrame();
        return seen->second;
    }
    const Rectangle rect = frameRect();
    // An empty result is neither counted in the statistics nor remembered as a look.
    if (rect.isEmpty()) return nullptr;
    // Subtracting the content's position makes the offset relative to the clip's origin: a left
    // edge of -12 with the content at x 5.7 gives -12 - 5 = -17.
    auto frame = std::make_shared<BitmapFrame>(
        static_cast<int>(rect.left() - std::trunc(content_->x())), static_cast<int>(rect.top() - std::trunc(content_->y())),
        BitmapUtil::getBitmapPixels(*wrapper_, rect, true, defaultFillColor(), pixelScale_));
    record_->addRenderedFrame(*frame);
    drawnLooks_.emplace(look.value(), frame);
    return frame;
}

void ClipPrerenderer::goToNextFrame() {
    ++currentFrame_;
    // Clips that join while these move show their frame 1 first.
    const std::size_t count = subClips_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held by value, because moving a clip can add others to subClips_ and reallocate it.
        const std::shared_ptr<AnimatedClip> clip = subClips_[i];
        if (clip != content_ && !clip->isDescendantOf(content_.get())) continue;
        // This reads the label of the frame being left. In a single clip with "#-" on frame 3 and
        // "#" on frame 6, frames 4 to 6 repeat frame 3 and drawing resumes at 7.
        readLabel(*clip);
        // A shorter clip starts over: 4 frames inside a whole of 10 show 1 2 3 4 1 2 3 4 1 2.
        if (clip->currentFrame() >= clip->totalFrames()) {
            clip->gotoAndStop(1);
        } else {
            clip->nextFrame();
        }
    }
}

}  // namespace boltreef::engine::cache
