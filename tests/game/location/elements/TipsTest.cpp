/*
 * Checks the hints laid over a level: built hidden, faded in after a delay, faded away by a press
 * and dropped when a walkthrough is replayed. Timing tests take the list from tips() before the
 * press, because the controller lets its children go later while their alpha and disposal still
 * have to be read. Presses travel through the stage, so a level has to be shown on it before
 * press() can reach anything. Other tests examine the pictures themselves: mirroring, text layout
 * and bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/LocationTemplates.h"
#include "game/location/elements/StagedLevelFixture.h"
#include "game/location/elements/tips/StaticTipProcessor.h"
#include "game/location/elements/tips/TextTip.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/elements/tips/TipsController.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"

using namespace boltreef;
using engine::rendering::BitmapSpriteRenderer;
using engine::rendering::DisplayObjectRenderer;
using game::location::LocationTemplates;
using game::location::elements::tips::StaticTipProcessor;
using game::location::elements::tips::TextTip;
using platform::display::Rectangle;

namespace {

// Two tips over open water, and a stone to press on.
constexpr const char* TWO_TIPS = "<item id='McStone1' x='350' y='450'/>"
                                 "<item id='McStaticTip1' x='200' y='150'/>"
                                 "<item id='McArrow' x='500' y='150'/>";

class TipsTest : public tests::StagedLevelFixture {
protected:
    // Reads the controller's present children, so a later call gives fewer once tips are removed.
    // The shared pointers already handed out keep their renderers alive for checking.
    std::vector<std::shared_ptr<DisplayObjectRenderer>> tips() const {
        return GameLocation::current().tips->getComponentsByType<DisplayObjectRenderer>();
    }
    // Compares by identity with the layer's own container, so it turns false as soon as the
    // picture is taken off that layer.
    bool inMiddleLayer(const DisplayObjectRenderer& tip) const {
        return tip.content()->parent() == GameLocation::current().middleLayer->content().get();
    }
    // Frames of play for `milliseconds` of the runtime's clock.
    void wait(double milliseconds) { tick(static_cast<int>(std::lround(milliseconds * 30 / 1000))); }
    // The point is where the test levels put their stone, well away from both tips of TWO_TIPS.
    void press() { tap(350, 450); }
};

}  // namespace

TEST_F(TipsTest, TipsAreBuiltHiddenThenWaitASecondAndFadeIn) {
    // Uses build rather than play, since play also starts the level and the hidden state could not
    // be seen.
    auto& location = build(TWO_TIPS);
    auto built = tips();
    ASSERT_EQ(built.size(), 2u);
    for (const auto& tip : built) {
        EXPECT_FALSE(tip->visible());
        EXPECT_TRUE(inMiddleLayer(*tip));
        EXPECT_EQ(tip->name(), "StaticTip");
    }
    location.start();
    stage->addChild(location.content);
    for (const auto& tip : built) {
        EXPECT_TRUE(tip->visible());
        // From the start on the tips count as visible, and it is the zero alpha that keeps them
        // unseen during the delay.
        EXPECT_EQ(tip->content()->alpha(), 0);
    }
    wait(1000);
    EXPECT_EQ(built[0]->content()->alpha(), 0) << "still waiting";
    // 250 ms is 7.5 frames, which lround takes up to 8. The wide range from 0.2 to 0.8 asks for
    // the middle of the fade without fixing its exact frame.
    wait(250);
    EXPECT_GT(built[0]->content()->alpha(), 0.2);
    EXPECT_LT(built[0]->content()->alpha(), 0.8);
    // 10.5 frames become 11, which makes 49 since the start, or about 1633 ms.
    wait(350);
    for (const auto& tip : built) EXPECT_EQ(tip->content()->alpha(), 1);
}

TEST_F(TipsTest, APressFadesEveryTipOutOnceAndTakesItAway) {
    auto& location = play(TWO_TIPS);
    // 60 frames are past both the delay and the fade-in, so the press meets fully opaque tips.
    wait(2000);
    auto shown = tips();
    press();
    wait(300);
    EXPECT_GT(shown[0]->content()->alpha(), 0);
    EXPECT_LT(shown[0]->content()->alpha(), 1);
    // Nine frames left the tips half faded; nine more, about 600 ms in all, see them removed.
    wait(300);
    EXPECT_TRUE(tips().empty());
    for (const auto& tip : shown) {
        EXPECT_TRUE(tip->isDisposed());
        EXPECT_FALSE(inMiddleLayer(*tip));
    }
    press();  // a later press finds nothing to hide
    wait(600);
    EXPECT_EQ(location.tips->childCount(), 0u);
}

TEST_F(TipsTest, AnEarlyPressKeepsTheTipsFromEverShowing) {
    play(TWO_TIPS);
    // Six frames are well inside the first second, so the fade-in is still pending when the press
    // comes.
    wait(200);
    auto built = tips();
    press();
    // Alpha is checked after each of 14 frames, about 467 ms, so that even a single frame of a
    // visible tip is caught. Checking at the end alone would miss a flash.
    for (int frame = 0; frame < 14; ++frame) {
        tick();
        for (const auto& tip : built) ASSERT_EQ(tip->content()->alpha(), 0) << "frame " << frame;
    }
    // Tips that never showed are still removed, 20 frames after the press.
    wait(200);
    EXPECT_TRUE(tips().empty());
    wait(1500);  // the fade-in that was waiting never comes back
    for (const auto& tip : built) EXPECT_EQ(tip->content()->alpha(), 0);
}

TEST_F(TipsTest, TwoQuickPressesRemoveEachTipOnceAfterTheSecondFade) {
    play(TWO_TIPS);
    wait(2000);
    auto shown = tips();
    press();
    wait(100);
    press();
    // 13.5 frames round up to 14, so this is 17 frames after the first press and 14 after the
    // second. Both tips must still be there, because the second press starts the fade anew; the
    // five frames below then finish it.
    wait(450);  // past the first fade's end, before the second's
    EXPECT_EQ(tips().size(), 2u);
    wait(150);
    EXPECT_TRUE(tips().empty());
}

TEST_F(TipsTest, ALevelWithoutTipsIgnoresPresses) {
    auto& location = play("<item id='McStone1' x='350' y='450'/>");
    press();
    wait(600);
    // Counts children of every type, where tips() would list renderers alone.
    EXPECT_EQ(location.tips->childCount(), 0u);
}

TEST_F(TipsTest, AReplayedWalkthroughShowsNoTips) {
    auto& location = play(TWO_TIPS);
    auto built = tips();
    location.playWalkthrough(location.levelModel->walkthrough());
    // No tick runs after playWalkthrough, so the tips have to be gone by the time that call
    // returns.
    EXPECT_TRUE(location.tips->isDisposed());
    for (const auto& tip : built) EXPECT_FALSE(inMiddleLayer(*tip));
}

TEST_F(TipsTest, TheArrowTurnsByItsAngleAndAFlippedOneIsMirrored) {
    build("<item id='McArrow' x='100' y='200' r='-1.701'/><item id='McArrow' x='300' y='200'/>"
          "<item id='McArrow' x='500' y='200' f='1'/>");
    auto arrows = tips();
    ASSERT_EQ(arrows.size(), 3u);
    // The angle is given in radians and shown in degrees: -1.701 becomes about -97.46.
    EXPECT_NEAR(arrows[0]->content()->rotation(), -1.701 * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(arrows[0]->content()->x(), 100);
    EXPECT_EQ(arrows[1]->content()->rotation(), 0);

    auto pixels = [](const std::shared_ptr<DisplayObjectRenderer>& arrow) {
        auto sprite = std::dynamic_pointer_cast<BitmapSpriteRenderer>(arrow);
        EXPECT_TRUE(sprite);
        return sprite->bitmap();
    };
    const auto plain = pixels(arrows[1]);
    const auto mirrored = pixels(arrows[2]);
    const auto& a = *plain->bitmapData();
    const auto& b = *mirrored->bitmapData();
    ASSERT_EQ(a.height(), b.height());
    // Pixels are matched about the arrow's origin, where each bitmap's own offset puts it.
    const int aLeft = static_cast<int>(std::lround(plain->x())), bLeft = static_cast<int>(std::lround(mirrored->x()));
    int differing = 0, unlikeItsMirror = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Column x of the plain arrow covers aLeft + x to aLeft + x + 1 about the origin, so
            // its reflection begins at -(aLeft + x) - 1; taking off bLeft turns that into a column
            // of the other bitmap. With aLeft -10 and bLeft -12, column 0 maps to 10 - 1 + 12 =
            // 21.
            const int mirrorX = -(aLeft + x) - 1 - bLeft;
            // A column beyond the other bitmap counts as fully transparent, so artwork missing
            // there still shows up as a difference.
            const std::uint32_t seen = mirrorX >= 0 && mirrorX < b.width() ? b.getPixel32(mirrorX, y) : 0;
            // The top byte is the alpha, so outlines are compared and colours are not. A gap of up
            // to 40 out of 255 is let through.
            if (std::abs(int(a.getPixel32(x, y) >> 24) - int(seen >> 24)) > 40) ++differing;
            // The same reflection, but looked up in the plain arrow itself, to measure how
            // lopsided it is.
            const int selfX = -(aLeft + x) - 1 - aLeft;
            const std::uint32_t own = selfX >= 0 && selfX < a.width() ? a.getPixel32(selfX, y) : 0;
            if (std::abs(int(a.getPixel32(x, y) >> 24) - int(own >> 24)) > 40) ++unlikeItsMirror;
        }
    }
    // One percent of the pixels is the limit for both counts, 80 for a 100 by 80 bitmap. Without
    // this check a symmetric arrow would pass the next one even if flipping did nothing.
    EXPECT_GT(unlikeItsMirror, a.width() * a.height() / 100) << "the arrow is symmetric: a mirror would not show";
    EXPECT_LT(differing, a.width() * a.height() / 100);
}

TEST_F(TipsTest, ATextTipLaysItsWordsOutInsideItsBox) {
    build("<item id='McTextTip' x='40' y='300' w='200' h='80' text='  Wait for the skate!\n'/>");
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_FALSE(tips()[0]->visible());

    TextTip tip;
    // The field's offset in the fresh picture is the margin, read before any resizing and expected
    // on both sides: an offset of 10 in a 200 wide tip leaves a field of 180.
    const double fieldX = tip.field().x(), fieldY = tip.field().y();
    tip.setWidth(200);
    tip.setHeight(80);
    tip.setText("  Wait for the skate!\n");
    EXPECT_DOUBLE_EQ(tip.field().boxWidth(), 200 - 2 * fieldX);
    EXPECT_DOUBLE_EQ(tip.field().boxHeight(), 80 - 2 * fieldY);
    EXPECT_TRUE(tip.field().multiline());
    EXPECT_TRUE(tip.field().wordWrap());
    // The two leading spaces and the closing line break are trimmed, and the configuration gives
    // back the trimmed text too.
    EXPECT_EQ(tip.text(), "Wait for the skate!");
    EXPECT_EQ(tip.getConfig(), (TextTip::Config{{"text", "Wait for the skate!"}}));

    tip.setWidth(320);
    const auto back = tip.picture()->getChildByName(TextTip::BACK);
    EXPECT_NEAR(back->width(), 320, 1e-9);
    // Resizing after the text is set lays the field out again with the same margin; the margin
    // does not stretch with the back.
    EXPECT_DOUBLE_EQ(tip.field().boxWidth(), 320 - 2 * fieldX);
    tip.applyConfig({{"text", "Tap the crab"}});
    EXPECT_EQ(tip.text(), "Tap the crab");
}

TEST_F(TipsTest, AnItemWithNoDrawnTipIsLeftOut) {
    build("<item id='McStaticTip16' x='100' y='100'/><item id='McStaticTip15' x='400' y='100'/>");
    EXPECT_EQ(tips().size(), 1u);
    // The id without a picture is logged and the rest of the level is still built.
    EXPECT_TRUE(logged("McStaticTip16"));
}

TEST(TipPictures, HaveTheirBoundsFirstAndThePartsTheGameLooksUp) {
    // What a picture draws, its bounds outline left out.
    auto drawn = [](const platform::display::DisplayContainer& picture) {
        Rectangle all;
        bool first = true;
        for (int i = 1; i < picture.numChildren(); ++i) {
            const Rectangle part = picture.getChildAt(i)->getBounds(&picture);
            // The first part replaces the default rectangle, so that the default's own coordinates
            // never enter the union. Parts from 10 to 30 and 20 to 50 then give a left of 10 and a
            // width of 50 - 10 = 40.
            if (first) all = part;
            const double left = std::min(all.x, part.x), top = std::min(all.y, part.y);
            all = {left, top, std::max(all.right(), part.right()) - left, std::max(all.bottom(), part.bottom()) - top};
            first = false;
        }
        return all;
    };
    const StaticTipProcessor processor;
    EXPECT_EQ(processor.graphics().size(), 16u);
    for (const auto& [id, graphic] : processor.graphics()) {
        // Each item id must name its own template, with no renaming between them.
        EXPECT_EQ(id, graphic);
        auto picture = LocationTemplates::instantiate(graphic);
        ASSERT_GT(picture->numChildren(), 1) << graphic;
        const Rectangle bounds = picture->getChildAt(0)->getBounds(picture.get());
        const Rectangle art = drawn(*picture);
        // The outline has to enclose the artwork on all four sides, with 2 pixels of slack on
        // each.
        EXPECT_LE(bounds.x, art.x + 2) << graphic << ": the bounds leave part of the picture out";
        EXPECT_LE(bounds.y, art.y + 2) << graphic;
        EXPECT_GE(bounds.right(), art.right() - 2) << graphic;
        EXPECT_GE(bounds.bottom(), art.bottom() - 2) << graphic;
        if (graphic == "McArrow") {
            // It points down at its origin, where a level puts the thing to tap.
            EXPECT_NEAR(art.bottom(), 0, 2) << "the arrow's point is not at its origin";
            EXPECT_NEAR(art.x + art.width / 2, 0, 2);
            // The arrow skips the outline name and back checks, which are meant for the other
            // pictures.
            continue;
        }
        EXPECT_EQ(picture->getChildAt(0)->name(), "mcBounds") << graphic;
        const bool hasBack = graphic == "McStaticTip12" || graphic == "McStaticTip14" || graphic == "McStaticTip15";
        EXPECT_EQ(picture->getChildByName("mcBack") != nullptr, hasBack) << graphic;
    }

    auto box = LocationTemplates::instantiate(TextTip::GRAPHIC);
    EXPECT_EQ(box->getChildAt(0)->name(), TextTip::BOUNDS);
    EXPECT_NE(box->getChildByName(TextTip::BACK), nullptr);
    // The cast also gives null for a child of that name which is not a text field, so name and
    // type are checked together.
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::TextField>(box->getChildByName(TextTip::FIELD)), nullptr);
}

TEST_F(TipsTest, APressOnATipStillReachesThePieceUnderIt) {
    // Whatever the level's author did, a drawn tip never stands between the player and a piece.
    auto& location = play("<item id='McDisSquare1' x='350' y='300'/><item id='McStaticTip1' x='350' y='300'/>"
                          "<item id='McArrow' x='350' y='320'/>");
    // The tips must be fully shown before the tap; while still at zero alpha they would prove
    // little.
    wait(2000);
    tap(350, 300);
    // The single record is the piece's own action, so the tap passed through both pictures above
    // it.
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
}
