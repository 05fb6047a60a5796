#pragma once
#include <memory>

#include "media/IMuteable.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::media {

// Turns a two-frame clip into the on/off switch of the music or the effects:
// frame 1 while sounding, frame 2 while muted; a click toggles. Made once per
// switch and kept by its screen; the switch stops working when it is destroyed.
class MuteButton {
public:
    static constexpr int SOUNDING_FRAME = 1;
    static constexpr int MUTED_FRAME = 2;

    MuteButton(std::shared_ptr<platform::display::AnimatedClip> clip, IMuteable& target);
    ~MuteButton();
    MuteButton(const MuteButton&) = delete;
    MuteButton& operator=(const MuteButton&) = delete;

private:
    void onClick(platform::display::Event& event);
    void showState();

    std::shared_ptr<platform::display::AnimatedClip> clip_;
    IMuteable* target_;
    platform::display::EventListener clickListener_ = platform::display::EventListener::bind(this, &MuteButton::onClick);
};

}  // namespace boltreef::media
