#pragma once
#include <memory>

#include "game/app/AppController.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::game::dialogs {

// The medal on the completion dialogs: when this level brought a new medal it shows that medal
// sliding 15 units down into place and fading in during the second half of the first second,
// with the medal sound; otherwise the clip is hidden.
class AchievedMedalView : public app::AppController {
public:
    static constexpr double DROP = 15;
    static constexpr double DELAY = 500;     // milliseconds
    static constexpr double DURATION = 500;  // milliseconds

    explicit AchievedMedalView(const std::shared_ptr<platform::display::AnimatedClip>& medalClip);
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace boltreef::game::dialogs
