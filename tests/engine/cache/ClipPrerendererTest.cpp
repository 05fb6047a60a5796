/*
 * Renders small hand-built clips to bitmap lists and checks which picture ended up in each frame,
 * how big it is and where it lies. Counter clips carry their frame number in the red channel, so
 * one pixel identifies the source frame. Entries in a list are pointers, and comparing them tells
 * a reused frame from one drawn anew. Static statistics and settings of the prerenderer are shared
 * between tests, which is why they are reset around them. The last tests cover the size records
 * and the frame cache alone.
 */
#include <gtest/gtest.h>

#include "engine/ClipFixtures.h"
#include "engine/cache/BitmapCache.h"
#include "engine/cache/ClipPrerenderer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Event.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::engine;
using namespace boltreef::engine::cache;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::DisplayObject;
using boltreef::platform::display::Event;
using fixtures::counterClip;
using fixtures::holder;

namespace {

// The frame number a counter clip showed in each rendered frame, read at the clip's point
// (x, y); 0 for an empty entry or where nothing was drawn.
std::vector<int> shownFrames(const BitmapFrameList& frames, int x = 1, int y = 1) {
    std::vector<int> shown;
    for (const auto& frame : frames) {
        // A frame's x and y give the bitmap's corner relative to the clip, so subtracting them
        // turns a clip point into a bitmap pixel: with x = -2, clip point 1 is pixel 3. A red
        // value of 60 there reads as frame 3.
        shown.push_back(frame ? fixtures::frameOfColour(frame->data->getPixel32(x - frame->x, y - frame->y)) : 0);
    }
    return shown;
}

class ClipPrerendererTest : public ::testing::Test {
protected:
    // The records are static and keyed by clip, so counts from an earlier test with unnamed clips
    // would otherwise add to this one's.
    void SetUp() override { ClipPrerenderer::resetStatistics(); }
};

}  // namespace

TEST_F(ClipPrerendererTest, AStillPictureGivesOneFrameAtItsOffset) {
    auto picture = std::make_shared<DisplayContainer>();
    picture->addChild(fixtures::square(-7.5, 3, 10, 0xFF00FF00));
    picture->setPosition(20.8, 0);
    ClipPrerenderer prerenderer(picture);
    EXPECT_EQ(prerenderer.totalFrames(), 1);
    const BitmapFrameList& frames = *prerenderer.renderAllFrames();
    ASSERT_EQ(frames.size(), 1u);
    // Bounds 13.3 .. 23.3 in the wrapper become 13 .. 24; the offset is from the clip's whole x.
    EXPECT_EQ(frames[0]->x, 13 - 20);
    EXPECT_EQ(frames[0]->y, 3);
    // Both edges are rounded outwards, so a square 10 wide takes 24 - 13 = 11 pixels.
    EXPECT_EQ(frames[0]->data->width(), 11);
    // Read well inside the square, away from edge pixels that are covered in part.
    EXPECT_EQ(frames[0]->data->getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_TRUE(prerenderer.completed());
}

// The holder's 10 frames set the length and the inner clip starts over after 4, so frame 5 shows
// picture 1 and frame 10 shows picture 10 - 8 = 2.
TEST_F(ClipPrerendererTest, NestedClipsLoopAtTheirOwnLengthForTheLengthOfTheLongest) {
    auto inner = counterClip(4);
    ClipPrerenderer prerenderer(holder(10, inner));
    EXPECT_EQ(prerenderer.totalFrames(), 10);
    EXPECT_EQ(shownFrames(*prerenderer.renderAllFrames()), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
}

TEST_F(ClipPrerendererTest, ALookShownBeforeIsThatFrameAgainAndAnythingChangedIsDrawnAnew) {
    // Frames 5 .. 10 show the looks of frames 1 .. 4 again, and no two of those are alike.
    ClipPrerenderer looping(holder(10, counterClip(4)));
    const BitmapFrameList& loop = *looping.renderAllFrames();
    EXPECT_EQ(shownFrames(loop), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    // Equality of the pointers means the very same frame object, not a bitmap that merely looks
    // alike.
    EXPECT_EQ(loop[4], loop[0]);
    EXPECT_EQ(loop[9], loop[1]);
    EXPECT_NE(loop[1], loop[0]);
    // Four drawn and six reused make up the ten frames.
    EXPECT_EQ(looping.statRecord().framesRendered(), 4u);
    EXPECT_EQ(looping.statRecord().framesReused(), 6u);

    // The same pose moved by a fraction, or drawn again by code, is a new look.
    auto inner = counterClip(2);
    auto outer = holder(4, inner);
    // Without this reset the four frames drawn for the looping clip would count as well, and the
    // last check would find 8 instead of 4.
    ClipPrerenderer::resetStatistics();  // the clips share a record: both are unnamed
    ClipPrerenderer changing(outer);
    changing.process();
    changing.process();
    // The third frame would repeat the look of the first, as the inner clip has two frames; a
    // shift of a quarter unit is enough to prevent the reuse.
    inner->setX(0.25);
    changing.process();
    // The unchecked cast holds because a counter clip contains nothing but the squares placed by
    // the fixture. The green pixel read below shows that this square is the one the fourth frame
    // draws.
    auto square = std::static_pointer_cast<boltreef::platform::display::VectorShape>(inner->getChildAt(0));
    square->graphics().clear();
    square->graphics().beginFill(0x00FF00);
    square->graphics().drawRect(0, 0, 10, 10);
    changing.process();
    const BitmapFrameList& frames = *changing.frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NE(frames[2], frames[0]);
    EXPECT_NE(frames[3], frames[1]);
    EXPECT_EQ(frames[3]->data->getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(changing.statRecord().framesRendered(), 4u);
}

TEST_F(ClipPrerendererTest, ARepeatLabelReusesTheLastPictureUntilANormalLabelIsPassed) {
    // Frame 3 bears the repeat label and is still drawn itself; 4, 5 and 6 reuse it. The frame
    // bearing "#" is the last to repeat, so drawing resumes at 7.
    ClipPrerenderer prerenderer(counterClip(10, {{3, "#-"}, {6, "#"}}));
    const BitmapFrameList& frames = *prerenderer.renderAllFrames();
    EXPECT_EQ(shownFrames(frames), (std::vector<int>{1, 2, 3, 3, 3, 3, 7, 8, 9, 10}));
    EXPECT_EQ(frames[3], frames[2]);  // the same frame, not a copy
    EXPECT_EQ(frames[5], frames[2]);
    EXPECT_EQ(prerenderer.statRecord().framesRendered(), 7u);
    EXPECT_EQ(prerenderer.statRecord().framesReused(), 3u);
    // All pictures are the same size, so one stands for the seven drawn; the three reused frames
    // add no bytes.
    EXPECT_EQ(prerenderer.statRecord().totalBytes(), 7u * frames[0]->dataSize());
}

TEST_F(ClipPrerendererTest, LabelRulesAtTheEdges) {
    struct Case {
        const char* what;
        std::map<int, std::string> labels;
        std::vector<int> shown;
    };
    // A zero in the expected list is an empty entry. With the repeat label on frame 1 there is no
    // earlier picture to keep, so frame 1 is empty, frame 2 still repeats that emptiness, and
    // drawing starts at 3.
    const std::vector<Case> cases = {
        {"repeat on frame 1 empties frame 1 and repeats nothing", {{1, "#-"}, {2, "#"}}, {0, 0, 3, 4}},
        {"a label of its own beginning with # counts as normal", {{1, "#-"}, {2, "#idle"}}, {0, 0, 3, 4}},
        {"labels without # change nothing", {{2, "open"}}, {1, 2, 3, 4}},
        {"repeat to the end", {{2, "#-"}}, {1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary prerenderer lives until the end of this full expression, long enough for
        // its list to be read.
        EXPECT_EQ(shownFrames(*ClipPrerenderer(counterClip(4, c.labels)).renderAllFrames()), c.shown);
    }
}

TEST_F(ClipPrerendererTest, AClipThatAppearsLaterStartsAtItsFrameOneWithoutLengtheningTheWhole) {
    auto late = counterClip(12, {}, 20, 0);  // longer than its holder, on from frame 5 only
    auto clip = holder(10, late, 5);
    clip->place(1, clip->addInstance(fixtures::square(0, 0, 4, 0xFF000000)));  // keeps the frames' corner at 0
    // Id 1 is the black square, the second instance after the late clip; it stays on show in all
    // frames.
    for (int f = 2; f <= 10; ++f) clip->place(f, 1);
    ClipPrerenderer prerenderer(clip);
    EXPECT_EQ(prerenderer.totalFrames(), 10);
    // The late clip lies at x = 20 and the black square ends at 4, so a point at x = 21 sees the
    // late clip alone. It shows its frame 1 on frame 5 and has reached 6 when the holder ends.
    EXPECT_EQ(shownFrames(*prerenderer.renderAllFrames(), 21, 1), (std::vector<int>{0, 0, 0, 0, 1, 2, 3, 4, 5, 6}));
}

// Whoever holds the clip can reach the wrapper, which so outlives the prerenderer: additions to
// the clip bubble up to it and must then reach nothing.
TEST_F(ClipPrerendererTest, ListensForAdditionsOnlyUntilCompleteOrDestroyed) {
    for (bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "completed" : "destroyed");
        auto clip = counterClip(3);
        auto prerenderer = std::make_unique<ClipPrerenderer>(clip);
        // This owning pointer keeps the wrapper alive after the prerenderer is destroyed, so that
        // its listeners can still be asked about.
        std::shared_ptr<DisplayObject> wrapper = clip->parent()->shared_from_this();
        ASSERT_TRUE(wrapper->hasEventListener(Event::ADDED));
        if (completes) {
            prerenderer->renderAllFrames();
        } else {
            prerenderer.reset();
        }
        EXPECT_FALSE(wrapper->hasEventListener(Event::ADDED));
        // In the destroyed round a listener left behind would be called here for an object that no
        // longer exists.
        clip->addChild(counterClip(2));
        if (prerenderer) {
            EXPECT_EQ(prerenderer->totalFrames(), 3);
        }
    }
}

TEST_F(ClipPrerendererTest, EmptyPicturesGiveEmptyFrames) {
    auto empty = std::make_shared<AnimatedClip>();
    empty->setTotalFrames(3);
    // The list is copied because the prerenderer is a temporary that is gone after this statement.
    const BitmapFrameList frames = *ClipPrerenderer(empty).renderAllFrames();
    // Frames without a picture still take their place in the list, so positions keep matching
    // frame numbers.
    EXPECT_EQ(frames, (BitmapFrameList{nullptr, nullptr, nullptr}));
}

TEST_F(ClipPrerendererTest, TheBoundsClipGivesEveryFramesRectangleAndTheFillItsBackground) {
    auto clip = counterClip(2, {}, 0, 0, 4);
    // The area spans -2 to 18 on both axes, while the counter square covers just 0 to 4.
    auto area = fixtures::square(-2, -2, 20, 0x01000000);  // all but invisible
    area->setName("area");
    clip->addChild(area);
    ClipPrerenderer::setBoundsClipName("area");
    ClipPrerenderer::setDefaultFillColor(0xFF102030);
    const BitmapFrameList frames = *ClipPrerenderer(clip).renderAllFrames();
    // Both settings are static and the fixture resets statistics alone, so they are put back here
    // for the tests that follow.
    ClipPrerenderer::setBoundsClipName("");
    ClipPrerenderer::setDefaultFillColor(0);
    EXPECT_EQ(frames[1]->x, -2);
    EXPECT_EQ(frames[1]->data->width(), 20);
    // Pixel (19, 19) lies outside the counter square, so the fill shows there. The alpha is masked
    // off and only the colour compared.
    EXPECT_EQ(frames[1]->data->getPixel32(19, 19) & 0xFFFFFF, 0x102030u);
}

TEST_F(ClipPrerendererTest, StatisticsAreKeyedByClipAndSortedLargestFirst) {
    auto small = counterClip(2, {}, 0, 0, 5), large = counterClip(2, {}, 0, 0, 20);
    small->setName("McSmall");
    large->setName("McLarge");
    ClipPrerenderer(small).renderAllFrames();
    ClipPrerenderer(large).renderAllFrames();
    // Two 20 by 20 pictures at four bytes a pixel are 3200 bytes, shown as 0.003 MB; two of 5 by 5
    // are 200 bytes, which round to 0. The small clip was rendered first, so the order comes from
    // size, not from time.
    EXPECT_EQ(ClipPrerenderer::getDetailedStats(),
              "0.003 MB, 2 frames - AnimatedClip McLarge\n"
              "0 MB, 2 frames - AnimatedClip McSmall\n"
              "0.003 MB, 4 frames - total");
    ClipPrerenderer::resetStatistics();
    EXPECT_EQ(ClipPrerenderer::getTotalStats(), "0 MB, 0 frames - total");
}

TEST(StatRecordTest, SizesAndTextForms) {
    struct Case {
        std::size_t bytes;
        unsigned reused;
        double sizeMB;
        const char* text;
    };
    // A megabyte is 1,000,000 bytes here, rounded to three decimals: 1499 bytes give 0.001 and 499
    // give 0. The reused count is left out of the text when it is zero.
    const Case cases[] = {
        {2500000, 0, 2.5, "2.5 MB, 1 frames - McKind"},
        {1499, 0, 0.001, "0.001 MB, 1 frames - McKind"},
        {499, 2, 0, "0 MB, 1 frames (2 reused) - McKind"},
        {64000000, 30, 64, "64 MB, 1 frames (30 reused) - McKind"},
    };
    StatRecord sum("total");
    for (const Case& c : cases) {
        StatRecord record("McKind");
        record.addRenderedFrame(c.bytes);
        for (unsigned i = 0; i < c.reused; ++i) record.addReusedFrame();
        EXPECT_DOUBLE_EQ(record.sizeMB(), c.sizeMB) << c.text;
        EXPECT_EQ(record.toString(), c.text);
        sum.add(record);
    }
    // Sums are taken over bytes, not over rounded sizes: 66,501,998 bytes give 66.502, whereas
    // adding the rounded values would give 66.501.
    EXPECT_EQ(sum.toString(), "66.502 MB, 4 frames (32 reused) - total");

    StatRecord fromFrame;
    // The final 2 is a scale that doubles both sides, so 10 by 5 is stored as 20 by 10, or 600
    // bytes.
    fromFrame.addRenderedFrame(BitmapFrame(0, 0, std::make_shared<boltreef::platform::display::BitmapData>(10, 5, false, 0, 2)));
    EXPECT_EQ(fromFrame.totalBytes(), 20u * 10u * 3u);  // stored pixels, 3 bytes each without transparency
}

TEST(BitmapCacheTest, AKeyNeverSeenGivesAnEmptyListThatStays) {
    BitmapCache cache;
    // Asking whether a key is there must not create it; fetching its frames does.
    EXPECT_FALSE(cache.contains("McNew"));
    auto list = cache.getFrames("McNew");
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(cache.contains("McNew"));
    // The same list object comes back, so a caller that took it early holds the list later callers
    // get.
    EXPECT_EQ(cache.getFrames("McNew"), list);
}
