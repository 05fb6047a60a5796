#pragma once
#include "platform/FrameTicker.h"

namespace boltreef::platform::display {

class Stage;

// Moves the stage's playing clips on every frame tick of the installed runtime.
// Made by a backend before anything else listens, so timelines step first in a tick.
class StageTicker : public IFrameListener {
public:
    explicit StageTicker(Stage& stage);
    ~StageTicker() override;
    StageTicker(const StageTicker&) = delete;
    StageTicker& operator=(const StageTicker&) = delete;

    void onFrame() override;

private:
    Stage& stage_;
    FrameTicker& frames_;
};

}  // namespace boltreef::platform::display
