/*
 * Sends click events to a clip and checks that the player's mute state and the clip's frame change
 * together: frame 1 with sound on, frame 2 when muted. The fixture owns the clip and the player,
 * and both outlive the switch built on them, so a switch has to stop reacting to the clip once it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "MediaTestClock.h"
#include "media/EffectsPlayer.h"
#include "media/MuteButton.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/display/Event.h"

using namespace boltreef::media;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::Event;

namespace {

class MuteButtonTest : public ::testing::Test {
protected:
    MuteButtonTest() {
        clip->setTotalFrames(2);
        sounds.define(std::string(Sounds::button), 500);
    }
    void click() {
        Event event(Event::CLICK, true);
        clip->dispatchEvent(event);
    }

    test::MediaTestClock clock;
    boltreef::platform::audio::HeadlessSoundSystem sounds{"/nonexistent"};
    EffectsPlayer effects{sounds};
    std::shared_ptr<AnimatedClip> clip = std::make_shared<AnimatedClip>();
};

TEST_F(MuteButtonTest, ClicksToggleTheTargetAndTheFrameFollows) {
    MuteButton button(clip, effects);
    EXPECT_EQ(clip->currentFrame(), 1);
    effects.play(Sounds::button);

    click();
    EXPECT_TRUE(effects.muted());
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(sounds.playingCount(), 0u);  // muting silenced the playing effect

    click();
    EXPECT_FALSE(effects.muted());
    EXPECT_EQ(clip->currentFrame(), 1);
    effects.play(Sounds::button);  // unmuted: sounds again
    EXPECT_EQ(sounds.playingCount(), 1u);
}

TEST_F(MuteButtonTest, ANewSwitchShowsTheCurrentStateAndAGoneOneNoLongerToggles) {
    // Muted before the switch exists, so its constructor has to read the state from the player.
    effects.setMuted(true);
    {
        MuteButton button(clip, effects);
        EXPECT_EQ(clip->currentFrame(), 2);
    }
    // A listener left on the clip would unmute the player here.
    click();
    EXPECT_TRUE(effects.muted());
}

}  // namespace
