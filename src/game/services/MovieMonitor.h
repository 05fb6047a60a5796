#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/IFrameListener.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

namespace boltreef::game::services {

// The debug performance overlay: frames per second (now and over the last minute), the time of
// the last frame, the memory in use and what is on the stage, refreshed once a second.
class MovieMonitor : public platform::display::DisplayContainer, private platform::IFrameListener {
public:
    static constexpr std::size_t KEPT_SECONDS = 60;
    static constexpr double MEGABYTE = 1048576;

    MovieMonitor();
    ~MovieMonitor() override;

    const std::string& text() const { return field_->text(); }
    // The frame counts of the seconds kept, oldest first.
    const std::deque<int>& secondCounts() const { return counts_; }

private:
    void onFrame() override;
    void update(double now);
    static int countDisplayObjects(const platform::display::DisplayContainer& container);

    std::shared_ptr<platform::display::VectorShape> background_;
    std::shared_ptr<platform::display::TextField> field_;
    std::deque<int> counts_;
    int frames_ = 0;
    double lastFrame_ = -1;
    double lastUpdate_ = -1;
    double frameMs_ = 0;
    double maxDirect_ = 0;
};

}  // namespace boltreef::game::services
