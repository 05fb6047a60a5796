/*
 * Checks the helpers that prepare a finished screen for play: choosing its frame, connecting link
 * buttons, marking still parts for caching, and giving buttons a sound and a handler. The tests
 * build small display trees, run a helper on them, then read the objects back or click through the
 * backend as a player would. The default frame label and the default link map are static and
 * outlive a test, so the tests that set them clear them at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ShellFixture.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/ScreenOptimizer.h"
#include "game/ui/UICustomizer.h"
#include "game/ui/UIUtil.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/utils/DisplayUtil.h"

using namespace boltreef::game::ui;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::Button;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::DisplayObject;
using boltreef::platform::utils::DisplayUtil;

namespace {

// The box is 40 by 40 with its origin at the corner, which is what click relies on to find the
// centre.
std::shared_ptr<DisplayContainer> box(const std::string& name, double x = 0, double y = 0) {
    auto made = DisplayUtil::createRectSprite(40, 40, 0x3377aa);
    made->setName(name);
    made->setPosition(x, y);
    return made;
}

// A clip of `frames` frames, each showing a box, the given labels on the given frames.
std::shared_ptr<AnimatedClip> clip(int frames, const std::vector<std::pair<int, std::string>>& labels = {}) {
    auto made = std::make_shared<AnimatedClip>();
    // One instance is placed on each of the frames, counted from 1. The frame is refreshed last,
    // so that the clip shows what was placed after its creation.
    const int id = made->addInstance(DisplayUtil::createRectSprite(10, 10));
    for (int frame = 1; frame <= frames; ++frame) made->place(frame, id);
    for (const auto& [frame, label] : labels) made->addFrameLabel(frame, label);
    made->refreshFrame();
    return made;
}

class ScreenHelpersTest : public boltreef::tests::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        backend.stage().addChild(screen);
    }
    void click(const std::shared_ptr<DisplayObject>& object) {
        // The point is taken through the object's parents, so nested objects work too: a box at
        // (0, 0) in a holder at (300, 0) is clicked at (320, 20).
        const auto centre = object->localToGlobal({20, 20});
        backend.click(centre.x, centre.y);
    }
    std::shared_ptr<DisplayContainer> screen = std::make_shared<DisplayContainer>();
};

}  // namespace

TEST_F(ScreenHelpersTest, TheCustomizerShowsTheDeploymentsFrameOrElseTheFirst) {
    struct Case {
        std::optional<std::string> label;
        int frame;
    };
    // Only the first label exists in the clip, on frame 3. A label the clip lacks and no label at
    // all both lead to frame 1.
    for (const Case& c : {Case{"default", 3}, Case{"kiosk", 1}, Case{std::nullopt, 1}}) {
        UICustomizer::defaultFrameLabel = c.label;
        auto template_ = clip(4, {{3, "default"}});
        // The clip starts out playing on frame 2, so neither the expected frame nor the stop can
        // be left over from its initial state.
        template_->gotoAndPlay(2);
        UICustomizer(template_).execute();
        EXPECT_EQ(template_->currentFrame(), c.frame) << c.label.value_or("none");
        EXPECT_FALSE(template_->isPlaying());
    }
    auto other = clip(4, {{2, "web"}});
    // The loop has left the default label unset, so frame 2 can only come from the customizer's
    // own label.
    UICustomizer customizer(other);
    customizer.setFrameLabel("web");
    customizer.execute();
    EXPECT_EQ(other->currentFrame(), 2);
    UICustomizer::defaultFrameLabel.reset();
}

TEST_F(ScreenHelpersTest, LinkButtonsOpenTheirPagesOnceAClickAndOnlyDirectChildrenAreConnected) {
    auto game1 = box("btnGame1", 0, 0);
    auto moreGames = box("btnMoreGames", 100, 0);
    auto bad = box("btnBad", 200, 0);
    // btnGame2 is in the link map but lies one level down, inside the holder, so its click must
    // open nothing and make no sound.
    auto holder = box("mcHolder", 300, 0);
    auto nested = box("btnGame2");
    holder->addChild(nested);
    for (const auto& child : {game1, moreGames, bad, holder}) screen->addChild(child);
    LinkScanner::defaultLinksMap = {{"btnGame1", "https://boltreef.example/one/"},
                                    {"btnGame2", "https://boltreef.example/two/"},
                                    {"btnMoreGames", "https://boltreef.example/games/"},
                                    {"btnBad", "javascript:alert(1)"}};
    LinkScanner scanner(screen, true);
    scanner.execute();
    scanner.execute();  // a second scan connects nothing twice

    click(game1);
    click(nested);
    click(moreGames);
    click(bad);
    const auto pages = openedPages();
    // Four clicks give two pages: the nested button is not connected and the javascript address is
    // refused. The refused button still plays the link sound, which makes three sounds below.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], "https://boltreef.example/one/");
    EXPECT_EQ(pages[1].rfind("https://play.google.com/store/apps/developer?id=", 0), 0u) << "the store, not the listed page";
    EXPECT_EQ(countLogged("Link refused"), 1);
    EXPECT_EQ(played("link_button"), 3);
    EXPECT_EQ(played("button"), 0);
    LinkScanner::defaultLinksMap.clear();
}

TEST_F(ScreenHelpersTest, OnlyWebAddressesAreLinks) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme may be in capitals, but something must follow it, and leading spaces are not
    // trimmed away.
    for (const Case& c : {Case{"https://boltreef.example/", true}, Case{"HTTP://boltreef.example", true}, Case{"http://", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:void(0)", false}, Case{"mailto:a@b.c", false},
                          Case{"  https://x.example", false}, Case{"", false}}) {
        EXPECT_EQ(LinkScanner::isWebAddress(c.url), c.web) << c.url;
    }
}

TEST_F(ScreenHelpersTest, TheOptimizerSilencesUnnamedPartsAndKeepsTheirAnimationsRunning) {
    // A name made of "instance" and a number counts as no name, so these two boxes are treated as
    // decoration and not as parts the game addresses.
    auto unnamedStatic = box("instance3");
    auto unnamedAnimated = box("instance7");
    auto innerGroup = box("");
    auto deepClip = clip(5);
    deepClip->setName("mcBubbles");
    innerGroup->addChild(deepClip);
    auto sibling = box("mcStatic");
    unnamedAnimated->addChild(innerGroup);
    unnamedAnimated->addChild(sibling);
    auto named = box("btnPlay");
    auto up = box("up");
    auto over = std::make_shared<DisplayContainer>();
    over->addChild(clip(3));
    auto button = std::make_shared<Button>(up, over, box("down"));
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>{unnamedStatic, unnamedAnimated, named, button}) {
        screen->addChild(child);
    }
    ScreenOptimizer(screen).execute();

    EXPECT_FALSE(unnamedStatic->mouseEnabled());
    EXPECT_FALSE(unnamedStatic->mouseChildren());
    EXPECT_TRUE(ScreenOptimizer::isMarkedForCaching(*unnamedStatic));
    // A clip anywhere below keeps a container from being marked, since a cached picture of it
    // would go stale with the next frame. The marking then goes down to the parts, so the still
    // sibling is marked although its parent is not.
    EXPECT_FALSE(unnamedAnimated->mouseChildren());
    EXPECT_FALSE(ScreenOptimizer::isMarkedForCaching(*unnamedAnimated));
    EXPECT_FALSE(ScreenOptimizer::isMarkedForCaching(*innerGroup)) << "it holds the clip";
    EXPECT_TRUE(ScreenOptimizer::isMarkedForCaching(*deepClip)) << "named, inside an unnamed animated part";
    EXPECT_TRUE(ScreenOptimizer::isMarkedForCaching(*sibling));
    EXPECT_TRUE(deepClip->isPlaying());
    EXPECT_TRUE(named->mouseEnabled());
    EXPECT_TRUE(ScreenOptimizer::isMarkedForCaching(*named));
    EXPECT_TRUE(ScreenOptimizer::isMarkedForCaching(*up));
    EXPECT_FALSE(ScreenOptimizer::isMarkedForCaching(*over)) << "its picture animates";
    // testCache makes the marking visible: marked parts fade to 0.15, the others keep their alpha.
    ScreenOptimizer(screen).testCache();
    EXPECT_EQ(sibling->alpha(), 0.15);
    EXPECT_EQ(unnamedAnimated->alpha(), 1);
}

TEST_F(ScreenHelpersTest, PreparedButtonsSoundOnPressAndCallTheirHandlerOnClick) {
    auto play = box("btnPlay", 10, 10);
    screen->addChild(play);
    int clicks = 0;
    std::string clickedName;
    // The handler is tied to this object without keeping it alive. Once the last reference is
    // reset below, the click still arrives but no longer counts.
    auto owner = std::make_shared<int>(0);
    UIUtil::initButton(*play, [&] { ++clicks; }, owner);
    // The explicit ButtonHandler picks the form that receives the clicked button. It adds to the
    // first handler and does not replace it, so one click runs both.
    UIUtil::initButton(*play, UIUtil::ButtonHandler([&](DisplayObject& button) { clickedName = button.name(); }));
    click(play);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedName, "btnPlay");
    EXPECT_EQ(played("button"), 2);  // two presses were prepared, so two sounds
    owner.reset();                   // the handler's owner has gone: it stays silent
    click(play);
    EXPECT_EQ(clicks, 1);

    auto field = std::make_shared<boltreef::platform::display::TextField>();
    UIUtil::initTextField(*field, 12);
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->mouseEnabled());
    UIUtil::setEnabled(*play, false);
    EXPECT_FALSE(play->mouseChildren());
    EXPECT_EQ(play->alpha(), 0.5);
}
