/*
 * Counts frames on the runtime's ticker and about once a second rewrites a small text panel with
 * the figures. Each tick runs onFrame, which calls update when a second has passed; update keeps
 * the count as a sample, reads the process memory and the stage, then starts counting again. The
 * ticker registration lasts from construction to destruction and onFrame never looks at
 * visibility, so hiding the panel does not stop the count.
 */
#include "game/services/MovieMonitor.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/ProcessMemory.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace boltreef::game::services {

using platform::display::DisplayContainer;

namespace {

constexpr double WIDTH = 150;
constexpr double HEIGHT = 196;

// Three decimals: 1572864 bytes give "1.500".
std::string megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", bytes / MovieMonitor::MEGABYTE);
    return text;
}

}  // namespace

MovieMonitor::MovieMonitor()
    : background_(std::make_shared<platform::display::VectorShape>()), field_(std::make_shared<platform::display::TextField>()) {
    setName("movieMonitor");
    // The panel lies over the game, so neither it nor its children may take the mouse.
    setMouseEnabled(false);
    setMouseChildren(false);
    setAlpha(0.8);
    background_->graphics().beginFill(0x000000);
    background_->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    background_->graphics().endFill();
    addChild(background_);
    platform::display::TextFormat format;
    format.size = 9;
    format.color = 0xffffff;
    field_->setFormat(format);
    field_->setBoxSize(WIDTH, HEIGHT);
    field_->setMultiline(true);
    addChild(field_);
    if (platform::Runtime::isInstalled()) {
        lastUpdate_ = platform::Runtime::instance().now();
        platform::Runtime::instance().frames().addListener(*this);
    }
}

MovieMonitor::~MovieMonitor() {
    // The runtime may be gone by now; if it is not, the ticker must forget this listener before
    // the object dies.
    if (platform::Runtime::isInstalled()) {
        platform::FrameTicker& frames = platform::Runtime::instance().frames();
        if (frames.hasListener(*this)) frames.removeListener(*this);
    }
}

void MovieMonitor::onFrame() {
    const double now = platform::Runtime::instance().now();
    ++frames_;
    // The first tick has no predecessor (-1), so the frame time stays 0 until the second one.
    if (lastFrame_ >= 0) frameMs_ = now - lastFrame_;
    lastFrame_ = now;
    if (lastUpdate_ < 0) lastUpdate_ = now;
    // A second is up once the clock has moved 1000 ms (allowing for the frame period's rounding).
    if (now - lastUpdate_ > 1000 - 1e-6) update(now);
}

// Counts descendants at every depth but not the container itself: one child container holding two
// shapes gives 3.
int MovieMonitor::countDisplayObjects(const DisplayContainer& container) {
    int count = 0;
    for (const auto& child : container.children()) {
        ++count;
        if (auto* inner = dynamic_cast<const DisplayContainer*>(child.get())) count += countDisplayObjects(*inner);
    }
    return count;
}

void MovieMonitor::update(double now) {
    lastUpdate_ = now;
    counts_.push_back(frames_);
    if (counts_.size() > KEPT_SECONDS) counts_.pop_front();
    // A sample was pushed just above, so the divisor is at least 1. Before a full minute has
    // passed the mean covers the seconds so far: 30, 28 and 29 give 29.
    const double average = std::accumulate(counts_.begin(), counts_.end(), 0.0) / static_cast<double>(counts_.size());
    const platform::ProcessMemory memory = platform::ProcessMemory::now();
    // Sampled only here, so a peak between two updates goes unseen.
    maxDirect_ = std::max(maxDirect_, static_cast<double>(memory.resident));
    const int frameRate = platform::Runtime::instance().frameRate();

    std::string text = "FPS MONITOR\n";
    text += "FPS: " + std::to_string(frames_) + " / " + std::to_string(frameRate) + "\n";
    text += "Minute average: " + std::to_string(static_cast<int>(std::lround(average))) + "\n";
    text += "ms per frame: " + std::to_string(static_cast<int>(std::lround(frameMs_))) + "\n";
    text += "MEMORY MONITOR\n";
    text += "Direct: " + megabytes(static_cast<double>(memory.resident)) + "\n";
    text += "Max direct: " + megabytes(maxDirect_) + "\n";
    text += "Total: " + megabytes(static_cast<double>(memory.heap)) + "\n";
    text += "Garbage: " + megabytes(static_cast<double>(memory.heapFree)) + "\n";
    text += "STAGE MONITOR\n";
    // Off the stage this section keeps its heading and nothing more.
    if (const platform::display::Stage* onStage = stage()) {
        const platform::display::Rectangle content = onStage->getBounds(onStage);
        text += "Width: " + std::to_string(static_cast<int>(content.width)) + " / " + std::to_string(platform::display::Stage::WIDTH) + "\n";
        text += "Height: " + std::to_string(static_cast<int>(content.height)) + " / " + std::to_string(platform::display::Stage::HEIGHT) + "\n";
        text += "Children: " + std::to_string(countDisplayObjects(*onStage));
    }
    field_->setText(text);
    // Cleared last, because the text above still reports this second's count.
    frames_ = 0;
}

}  // namespace boltreef::game::services
