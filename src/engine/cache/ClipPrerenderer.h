#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/commands/IProcessable.h"
#include "common/events/EventManager.h"
#include "engine/cache/BitmapFrame.h"
#include "engine/cache/RenderStats.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::cache {

// Renders one clip, with every animated clip nested in it, into a frame list, one
// frame per process() call. Every nested clip loops at its own length, so the whole
// runs as long as the longest. A frame label "#-" makes the frames after it repeat
// the picture drawn last (nothing is drawn) until a frame labelled "#" is passed. A frame that
// looks exactly like one drawn before (a pose held, a loop come round) is that frame again.
class ClipPrerenderer : public common::commands::IProcessable {
public:
    static constexpr std::string_view LABEL_PREFIX = "#";
    static constexpr std::string_view STATE_NORMAL = "#";
    static constexpr std::string_view STATE_REPEAT = "#-";

    // Renders into `frames` when given, else into a new list. The clip moves into a
    // wrapper container of the prerenderer's own.
    explicit ClipPrerenderer(std::shared_ptr<platform::display::DisplayObject> content,
                             std::shared_ptr<BitmapFrameList> frames = nullptr);
    ClipPrerenderer(const ClipPrerenderer&) = delete;
    ClipPrerenderer& operator=(const ClipPrerenderer&) = delete;

    void process() override;
    bool completed() const override { return static_cast<int>(frames_->size()) >= totalFrames_; }
    const std::shared_ptr<BitmapFrameList>& frames() const { return frames_; }
    // Processes until completed; for renderers that capture a clip on the spot.
    std::shared_ptr<BitmapFrameList> renderAllFrames();

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return currentFrame_; }
    const std::string& state() const { return state_; }
    double pixelScale() const { return pixelScale_; }
    const StatRecord& statRecord() const { return *record_; }

    // Settings of every prerenderer. With a bounds clip name, a clip of that name in the
    // content's tree gives every frame's rectangle. The fill is every frame's background.
    static const std::string& boundsClipName();
    static void setBoundsClipName(std::string name);
    static std::uint32_t defaultFillColor();
    static void setDefaultFillColor(std::uint32_t argb);

    // The statistics all prerenderers add to; reset replaces them.
    static RenderStats& statistics();
    static void resetStatistics();
    static std::string getTotalStats() { return statistics().getTotalStats(); }
    static std::string getDetailedStats() { return statistics().getDetailedStats(); }

private:
    void registerClip(const std::shared_ptr<platform::display::AnimatedClip>& clip, bool counts);
    void registerTree(bool counts);
    void readLabel(const platform::display::AnimatedClip& clip);
    void onAdded(platform::display::Event& event);
    std::shared_ptr<const BitmapFrame> renderFrame();
    platform::display::Rectangle frameRect() const;
    void goToNextFrame();

    std::shared_ptr<platform::display::DisplayObject> content_;
    std::shared_ptr<platform::display::DisplayContainer> wrapper_;
    std::shared_ptr<BitmapFrameList> frames_;
    std::shared_ptr<StatRecord> record_;
    std::vector<std::shared_ptr<platform::display::AnimatedClip>> subClips_;
    std::unordered_set<const platform::display::AnimatedClip*> registered_;
    // The frames drawn so far by the digest of what they show.
    std::unordered_map<std::uint64_t, std::shared_ptr<const BitmapFrame>> drawnLooks_;
    std::string state_{STATE_NORMAL};
    double pixelScale_;
    int totalFrames_ = 1;
    int currentFrame_ = 1;
    // The wrapper's additions until the last frame is drawn; last, so that it ends first.
    common::events::EventManager events_;
};

}  // namespace boltreef::engine::cache
