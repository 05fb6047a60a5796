/*
 * Checks how SymbolLibrary turns symbol documents into display objects. Timeline, button and
 * naming behaviour is tried on a small inline document whose positions, alphas and angles can be
 * worked out by hand, with a library made anew for each test through timelines(). The shipped
 * symbols come from the shared SymbolLibrary::instance() and go through one parameterized test,
 * which compares each symbol with a TemplateSpec row: size of the outline, shape markers in child
 * order, and the editor mark.
 */
#include "platform/symbols/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"
#include "platform/symbols/SymbolDocumentError.h"

namespace boltreef::platform::symbols {
namespace {

using display::AnimatedClip;
using display::DisplayContainer;
using display::DisplayObject;

// The tests below depend on these numbers. Slide's mover goes from x 0 to 40 and from alpha 1 to 0
// over frames 1 to 5, so each frame adds 10 to x and takes 0.25 off alpha. Spin turns 90 degrees
// over three steps, 30 a frame. Frame 5 has no tween, so the key on frame 6 is a fresh start
// although it repeats the name and the symbol. Ok leaves out its over state on purpose of the
// button test, and the symbols are not declared in alphabetical order, which gives the sorting
// check something to sort.
const char* const TIMELINES = R"(<library>
  <color name="ink" value="#1b2a41"/>
  <symbol name="Dot" kind="graphic"><circle r="2" fill="ink"/></symbol>
  <symbol name="Spin" frames="4"><layer>
    <key frame="1" tween="motion"><use symbol="Dot" rotation="0"/></key>
    <key frame="4"><use symbol="Dot" rotation="90"/></key>
  </layer></symbol>
  <symbol name="Slide" frames="8">
    <label frame="6" name="#-"/>
    <layer name="bottom"><rect w="4" h="4" fill="ink"/></layer>
    <layer name="top">
      <key frame="1" tween="motion"><use name="mover" symbol="Spin" x="0" alpha="1"/></key>
      <key frame="5"><use name="mover" symbol="Spin" x="40" alpha="0"/></key>
      <key frame="6"><use name="mover" symbol="Spin" x="40"/></key>
    </layer>
  </symbol>
  <symbol name="Ok" kind="button">
    <up><rect w="10" h="10" fill="ink"/><text name="label" w="40" h="12" size="10" color="#fff">OK</text></up>
    <down><rect w="10" h="10" fill="ink" alpha="0.5"/></down>
  </symbol>
</library>)";

// Each call parses the document again and hands over a new library. Where a test writes
// timelines()->create(...), that library is destroyed at the end of the statement, so the created
// object has to work without the library that made it.
std::unique_ptr<SymbolLibrary> timelines() { return SymbolLibrary::fromDocuments({{"t.sym", TIMELINES}}); }

TEST(SymbolLibrary, UnknownNameIsAnErrorNamingIt) {
    // A try block rather than EXPECT_THROW, because the message is checked as well as the type.
    // FAIL() is reached only if create returns normally; an exception of another type leaves the
    // test and is reported by the framework.
    try {
        SymbolLibrary::instance().create("McNoSuchThing");
        FAIL();
    } catch (const common::errors::ItemNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Symbol is not found: McNoSuchThing");
    }
    EXPECT_FALSE(SymbolLibrary::instance().has("McNoSuchThing"));
}

TEST(SymbolLibrary, BadDocumentsFailWhenTheLibraryIsMade) {
    // No create follows: the error has to come out of fromDocuments itself, so a bad document is
    // noticed before anyone asks for its symbol.
    EXPECT_THROW(SymbolLibrary::fromDocuments({{"symbols/a.sym", "<library><symbol name=\"A\" colour=\"1\"/></library>"}}),
                 SymbolDocumentError);
}

TEST(SymbolLibrary, NamesAreSortedAndEveryCreateIsFresh) {
    auto library = timelines();
    EXPECT_EQ(library->names(), (std::vector<std::string>{"Dot", "Ok", "Slide", "Spin"}));
    auto a = library->create("Slide");
    auto b = library->create("Slide");
    ASSERT_NE(a, b);
    auto& clipA = dynamic_cast<AnimatedClip&>(*a);
    auto& clipB = dynamic_cast<AnimatedClip&>(*b);
    // Only the first clip is moved. If the two shared a timeline, the second would report frame 5
    // here instead of 1.
    clipA.gotoAndStop(5);
    EXPECT_EQ(clipB.currentFrame(), 1);
    // Child 1 is the mover on the top layer, child 0 the rect below it. The nested instances must
    // be separate too, not just the outer clips.
    EXPECT_NE(clipA.getChildAt(1).get(), clipB.getChildAt(1).get());
}

TEST(SymbolLibrary, MotionTweensPlaceTheSameInstanceInBetween) {
    auto object = timelines()->create("Slide");
    auto& clip = dynamic_cast<AnimatedClip&>(*object);
    EXPECT_EQ(clip.totalFrames(), 8);
    EXPECT_EQ(clip.frameLabelAt(6), "#-");
    ASSERT_EQ(clip.numChildren(), 2);  // the bottom layer's rect, then the mover
    EXPECT_NE(dynamic_cast<display::VectorShape*>(clip.getChildAt(0).get()), nullptr);
    // Kept as a bare address, taken on frame 1 and used only for comparison: the loop expects the
    // same object on every tweened frame, and frame 6 expects a different one.
    const DisplayObject* moverAtStart = clip.getChildByName("mover").get();
    // Linear steps from the key on frame 1 to the key on frame 5, indexed by frame - 1. Frame 3 is
    // two of four steps along: x = 40 * 2/4 = 20, alpha = 1 - 2/4 = 0.5.
    const double expectedX[] = {0, 10, 20, 30, 40};
    const double expectedAlpha[] = {1, 0.75, 0.5, 0.25, 0};
    for (int frame = 1; frame <= 5; ++frame) {
        clip.gotoAndStop(frame);
        auto mover = clip.getChildByName("mover");
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover.get(), moverAtStart) << "frame " << frame;
        EXPECT_NEAR(mover->x(), expectedX[frame - 1], 1e-9) << "frame " << frame;
        EXPECT_NEAR(mover->colorTransform().alphaMultiplier, expectedAlpha[frame - 1], 1e-9);
    }
    // A plain keyframe starts a new instance.
    clip.gotoAndStop(6);
    EXPECT_NE(clip.getChildByName("mover").get(), moverAtStart);

    // The nested clip runs its own tweened timeline: 0, 30, 60, 90 degrees.
    auto& spin = dynamic_cast<AnimatedClip&>(*clip.getChildByName("mover"));
    // Stopping the outer clip on frame 6 does not choose the nested clip's frame, so it is set
    // here. Frame 3 is two of three steps: 90 * 2/3 = 60.
    spin.gotoAndStop(3);
    EXPECT_NEAR(spin.getChildAt(0)->rotation(), 60, 1e-9);
}

TEST(SymbolLibrary, ButtonsHaveTheirStatesAndTextFieldsTheirText) {
    auto object = timelines()->create("Ok");
    auto* button = dynamic_cast<display::Button*>(object.get());
    ASSERT_NE(button, nullptr);
    // The casts to references throw std::bad_cast if a state is not a container, which fails the
    // test without a separate check.
    auto& up = dynamic_cast<DisplayContainer&>(*button->upState());
    auto& down = dynamic_cast<DisplayContainer&>(*button->downState());
    auto& over = dynamic_cast<DisplayContainer&>(*button->overState());
    EXPECT_EQ(up.numChildren(), 2);
    EXPECT_EQ(over.numChildren(), 2);  // like up
    // The alpha written on the rect shows up as the multiplier of its colour transform.
    EXPECT_NEAR(down.getChildAt(0)->colorTransform().alphaMultiplier, 0.5, 1e-9);
    auto* label = dynamic_cast<display::TextField*>(up.getChildByName("label").get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    // The document says #fff: each digit of the short form is doubled, giving 0xffffff.
    EXPECT_EQ(label->format().color, 0xffffffu);
    EXPECT_DOUBLE_EQ(label->boxWidth(), 40);
}

// The shipped templates, read the way the body factory and the level builder read them.
struct MarkerSpec {
    const char* name;
    // Any other number is a polygon with that many corners. The number also decides how the points
    // are named: p0 and p1 for a circle, p1 to pN for a polygon.
    int points;  // 2: circle marker
};
// Markers are listed in child order and matched by position, so one name may appear more than
// once, as "sh" does for McMill. An empty list means the symbol must have no marker at all.
struct TemplateSpec {
    const char* symbol;
    double width, height;  // of the bounds outline (child 0)
    std::vector<MarkerSpec> markers;
    bool editorMark;
};

class ShippedTemplates : public ::testing::TestWithParam<TemplateSpec> {};

// Walks the clip's children once, collecting those whose names start with "sh" and checking each
// against the next expected marker. The ASSERT checks end the test for this symbol only; the other
// rows still run.
TEST_P(ShippedTemplates, HaveBoundsFirstAndNamedMarkers) {
    const TemplateSpec& spec = GetParam();
    auto object = SymbolLibrary::instance().create(spec.symbol);
    auto* clip = dynamic_cast<AnimatedClip*>(object.get());
    ASSERT_NE(clip, nullptr);
    auto bounds = clip->getChildAt(0);
    EXPECT_EQ(bounds->name(), "bounds");
    EXPECT_NEAR(bounds->width(), spec.width, 1e-9);
    EXPECT_NEAR(bounds->height(), spec.height, 1e-9);
    // In the clip's coordinates. The marker points below are compared with it by their own x and
    // y, without conversion, so this counts on markers standing at the clip's origin, unscaled and
    // unturned.
    const display::Rectangle outline = bounds->getBounds(clip);

    std::vector<std::string> markers;
    for (const auto& child : clip->children()) {
        // The level builder strips every child named "sh..." from the picture, so only markers
        // may carry such a name; a picture part named "shine" would vanish in the game.
        if (child->name().rfind("sh", 0) != 0) continue;
        auto* marker = dynamic_cast<DisplayContainer*>(child.get());
        ASSERT_NE(marker, nullptr) << child->name() << " is named like a shape marker";
        markers.push_back(child->name());
        // Must come before the at() below: one marker too many then ends in this message, not in
        // an out_of_range exception.
        ASSERT_LE(markers.size(), spec.markers.size()) << child->name() << " is named like a shape marker";
        const auto& expected = spec.markers.at(markers.size() - 1);
        EXPECT_EQ(child->name(), expected.name);
        ASSERT_EQ(marker->numChildren(), expected.points) << child->name();
        for (int i = 0; i < marker->numChildren(); ++i) {
            auto point = marker->getChildAt(i);
            // A circle's points count from 0, a polygon's from 1: a marker with 4 points has p1,
            // p2, p3, p4.
            EXPECT_EQ(point->name(), "p" + std::to_string(expected.points == 2 ? i : i + 1));
            auto* container = dynamic_cast<DisplayContainer*>(point.get());
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->numChildren(), 0);
            EXPECT_DOUBLE_EQ(point->width(), 0);  // invisible, sizeless
            // Every outline point lies on the template's bounds outline or inside it.
            EXPECT_GE(point->x() + 1e-9, outline.x) << child->name();
            // The 1e-9 on each side lets a point lie exactly on the outline despite rounding.
            EXPECT_LE(point->x() - 1e-9, outline.x + outline.width) << child->name();
            EXPECT_GE(point->y() + 1e-9, outline.y) << child->name();
            EXPECT_LE(point->y() - 1e-9, outline.y + outline.height) << child->name();
        }
        if (expected.points == 2) {
            // Radius = half the marker's width; p1 lies on the circle.
            auto p0 = marker->getChildByName("p0");
            auto p1 = marker->getChildByName("p1");
            EXPECT_NEAR(std::hypot(p1->x() - p0->x(), p1->y() - p0->y()), marker->width() / 2, 1e-9);
        } else {
            // The physics engine takes convex outlines of at most 8 points; it would quietly
            // replace anything else by its hull, and the body would no longer match the picture.
            EXPECT_LE(expected.points, 8) << child->name();
            // Adds 1 for each corner that turns one way and takes 1 off for each that turns the
            // other. The sum reaches the number of points only if all corners turn the same way,
            // in either direction: a square gives 4 or -4, four corners with one bent inwards give
            // 2, and a corner on a straight line adds 0 and so fails as well.
            int turns = 0;
            for (int i = 0; i < expected.points; ++i) {
                auto a = marker->getChildAt(i), b = marker->getChildAt((i + 1) % expected.points),
                     c = marker->getChildAt((i + 2) % expected.points);
                // Cross product of the edges a-b and b-c; its sign is the direction of the turn at
                // b. For (0,0), (10,0), (10,10) it is 10 * 10 - 0 * 0 = 100, which counts as +1.
                // The modulo above closes the outline, so the last corners use the first points
                // again.
                const double cross =
                    (b->x() - a->x()) * (c->y() - b->y()) - (b->y() - a->y()) * (c->x() - b->x());
                turns += cross > 1e-9 ? 1 : cross < -1e-9 ? -1 : 0;
            }
            EXPECT_EQ(std::abs(turns), expected.points) << child->name() << " is not convex";
        }
    }
    // The loop stops on a surplus marker; this catches missing ones.
    EXPECT_EQ(markers.size(), spec.markers.size());
    // Compared both ways: a mark that is there but not expected fails just like a missing one.
    EXPECT_EQ(clip->getChildByName("mcEditorMark") != nullptr, spec.editorMark);
}

// A row gives symbol, outline width and height, markers and editor mark; McBolt is 60 by 76 with
// two four-point markers. The symbol becomes part of the test's name, so it may appear only once
// within a suite.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ShippedTemplates,
    ::testing::Values(TemplateSpec{"McNut", 42, 42, {{"sh_mainShape", 2}}, false},
                      TemplateSpec{"McBolt", 60, 76, {{"sh", 4}, {"sh_nut_sensor", 4}}, false},
                      TemplateSpec{"McBox1", 50, 50, {{"sh_static", 4}}, true},
                      TemplateSpec{"McBox2", 80, 40, {{"sh_static", 4}}, true},
                      TemplateSpec{"McBox3", 34, 34, {{"sh_static", 4}}, true},
                      TemplateSpec{"McMatch", 120, 14, {{"sh_static", 7}}, true},
                      TemplateSpec{"McBall1", 40, 40, {{"sh_dynamic", 2}}, true},
                      TemplateSpec{"McBall2", 56, 56, {{"sh_dynamic", 2}}, true},
                      TemplateSpec{"McBall3", 28, 28, {{"sh_dynamic", 2}}, true},
                      TemplateSpec{"McStone1", 120, 64, {{"sh_static", 8}}, false},
                      TemplateSpec{"McStone2", 80, 80, {{"sh_static", 8}}, false},
                      TemplateSpec{"McStone3", 240, 36, {{"sh_static", 8}}, false},
                      TemplateSpec{"McBlock1", 80, 40, {{"sh_static", 4}}, false},
                      TemplateSpec{"McBlock2", 40, 40, {{"sh_static", 4}}, false},
                      TemplateSpec{"McBlock3", 40, 120, {{"sh_static", 4}}, false},
                      TemplateSpec{"McShell", 94, 63, {{"sh_static", 8}}, false},
                      TemplateSpec{"McDefJoint", 16, 16, {}, true},
                      TemplateSpec{"McDisSquare1", 44, 44, {{"sh_disRect", 4}}, false},
                      TemplateSpec{"McDisSquare2", 64, 64, {{"sh_disRect", 4}}, false},
                      TemplateSpec{"McDisRect1", 100, 32, {{"sh_disRect", 4}}, false},
                      TemplateSpec{"McDisRect2", 150, 32, {{"sh_disRect", 4}}, false},
                      TemplateSpec{"McDisCircle2", 48, 48, {{"sh_disCircle", 2}}, false},
                      TemplateSpec{"McBomb", 52, 65, {{"sh_dynamic", 2}}, false},
                      TemplateSpec{"McSpring", 52, 52, {{"sh", 6}, {"sh_sensor", 4}}, false},
                      TemplateSpec{"McWayPoint", 34, 34, {{"sh_rect", 4}}, false},
                      TemplateSpec{"McBonus", 40, 40, {{"sh_rect", 4}}, false},
                      TemplateSpec{"McTube", 200, 60, {{"sh", 4}}, false},
                      TemplateSpec{"McAirFlow", 56, 48, {{"sh_body", 8}}, false},
                      TemplateSpec{"McAirFlowSensor", 112, 166, {{"sh_sensor", 6}}, false},
                      TemplateSpec{"McBubbleWithObject", 90, 90, {{"sh_mainShape", 2}}, false}),
    [](const auto& info) { return std::string(info.param.symbol); });

// Marker order matters most here: McShark expects three markers called "sh" with 8, 6 and 4
// points, so swapping two of them in the symbol fails on the number of points, even though the
// names still match.
INSTANTIATE_TEST_SUITE_P(
    MachinesAndCreatures, ShippedTemplates,
    ::testing::Values(TemplateSpec{"McMill", 120, 120, {{"sh", 4}, {"sh", 4}}, false},
                      TemplateSpec{"McBobber1", 40, 64, {{"sh_dynamic", 2}}, true},
                      TemplateSpec{"McBobber2", 96, 30, {{"sh_static", 8}}, true},
                      TemplateSpec{"McSpiderOff", 56, 48, {{"sh", 8}}, false},
                      TemplateSpec{"McSpiderOn", 124, 98, {{"sh", 8}}, false},
                      TemplateSpec{"McCannonIdleBody", 120, 120,
                                   {{"sh", 8}, {"sh_sensor1", 2}, {"sh_sensor2", 4}}, false},
                      TemplateSpec{"McCannonReadyBody", 48, 65, {{"sh", 8}}, false},
                      TemplateSpec{"McCrabLeft", 82, 50, {{"sh", 8}}, false},
                      TemplateSpec{"McCrabRight", 82, 50, {{"sh", 8}}, false},
                      TemplateSpec{"McShark", 63, 37, {{"sh", 8}, {"sh", 6}, {"sh", 4}}, false},
                      TemplateSpec{"McSkate", 116, 32, {{"sh", 8}}, false}),
    [](const auto& info) { return std::string(info.param.symbol); });

}  // namespace
}  // namespace boltreef::platform::symbols
