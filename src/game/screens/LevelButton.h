#pragma once
#include <memory>

#include "common/events/EventSender.h"
#include "game/data/LevelInfo.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Event.h"

namespace boltreef::game::screens {

// One level button of the level select screen (a McLevelButton): frame 1 shows an open level
// with its number and a mark per way point taken, frame 2 a locked one, which takes no taps.
class LevelButton {
public:
    using ButtonEvent = common::events::EventSender<LevelButton>;

    LevelButton(std::shared_ptr<platform::display::AnimatedClip> clip, data::LevelInfo levelInfo);
    ~LevelButton();
    LevelButton(const LevelButton&) = delete;
    LevelButton& operator=(const LevelButton&) = delete;

    const data::LevelInfo& levelInfo() const { return levelInfo_; }
    const std::shared_ptr<platform::display::AnimatedClip>& clip() const { return clip_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);

    ButtonEvent& clickEvent() { return clickEvent_; }
    ButtonEvent& overEvent() { return overEvent_; }

    static constexpr int OPEN_FRAME = 1;
    static constexpr int LOCKED_FRAME = 2;

private:
    void refresh();
    void onClick(platform::display::Event&) { clickEvent_.dispatch(); }
    void onOver(platform::display::Event&) { overEvent_.dispatch(); }

    std::shared_ptr<platform::display::AnimatedClip> clip_;
    data::LevelInfo levelInfo_;
    bool enabled_ = true;
    ButtonEvent clickEvent_{*this};
    ButtonEvent overEvent_{*this};
    platform::display::EventListener clickListener_ = platform::display::EventListener::bind(this, &LevelButton::onClick);
    platform::display::EventListener overListener_ = platform::display::EventListener::bind(this, &LevelButton::onOver);
};

}  // namespace boltreef::game::screens
