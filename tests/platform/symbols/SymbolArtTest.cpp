// The shipped symbols: they load, instantiate and draw. With BOLTREEF_SYMBOL_PNG_DIR set,
// each symbol is also written there as NAME.png (frame 1; pieces at four times the stage size) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/display/AnimatedClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::platform::symbols {
namespace {

using display::BitmapData;
using display::DisplayObject;

int opaquePixels(const DisplayObject& object, double scale, const char* pngName, int frame = 0) {
    const display::Rectangle bounds = object.getBounds(&object);
    const int w = static_cast<int>(std::ceil(bounds.width)) + 8;
    const int h = static_cast<int>(std::ceil(bounds.height)) + 8;
    BitmapData bitmap(w, h, true, 0x00000000, scale);
    display::Matrix m;
    m.translate(4 - bounds.x, 4 - bounds.y);
    bitmap.draw(object, m, nullptr, true);
    if (const char* dir = std::getenv("BOLTREEF_SYMBOL_PNG_DIR")) {
        std::filesystem::path path = std::filesystem::path(dir) / pngName;
        if (frame > 0) {
            path += "-";
            path += std::to_string(frame);
        }
        path += ".png";
        bitmap.writePng(path.string());
    }
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((bitmap.getPixel32(x, y) >> 24) > 0) ++count;
    return count;
}

TEST(SymbolArt, EverySymbolLoadsAndDrawsSomething) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    for (const char* name : {"McNut", "McBolt", "McBox1", "McBall1", "McStone1", "McBack1"}) {
        ASSERT_TRUE(library.has(name)) << name;
    }
    for (const std::string& name : library.names()) {
        auto object = library.create(name);
        const double scale = object->width() > 300 ? 1 : 4;
        int drawn = opaquePixels(*object, scale, name.c_str());
        // A clip may rest on an empty frame (bubbles that come and go); then some other frame draws.
        if (auto* clip = dynamic_cast<display::AnimatedClip*>(object.get())) {
            for (int frame = 2; drawn == 0 && frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                drawn = opaquePixels(*object, scale, name.c_str());
            }
        }
        EXPECT_GT(drawn, 0) << name;
    }
}

const char* const SEA_FLOORS[] = {"McBack1", "McBack2", "McBack3", "McBack4", "McBack5", "McBack6", "McBack7", "McBack8"};

bool isAnimated(const DisplayObject& object) {
    auto* clip = dynamic_cast<const display::AnimatedClip*>(&object);
    if (clip && clip->totalFrames() > 1) return true;
    auto* container = dynamic_cast<const display::DisplayContainer*>(&object);
    if (!container) return false;
    for (const auto& child : container->children())
        if (isAnimated(*child)) return true;
    return false;
}

// The child drawn where it stands in its background, cut to `area` (stage units).
std::shared_ptr<BitmapData> drawChild(const DisplayObject& child, const display::Rectangle& area) {
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(area.width), static_cast<int>(area.height), true,
                                               0x00000000);
    display::Matrix m = child.matrix();
    m.translate(-area.x, -area.y);
    bitmap->draw(child, m, nullptr, true);
    return bitmap;
}

bool samePixels(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}

TEST(SymbolArt, EverySeaFloorIsAnOpaqueStagePicture) {
    for (const char* name : SEA_FLOORS) {
        SCOPED_TRACE(name);
        auto back = SymbolLibrary::instance().create(name);
        const display::Rectangle bounds = back->getBounds(back.get());
        // Nothing sticks out of the stage (path extents are exact to 1/256 unit).
        EXPECT_NEAR(bounds.x, 0, 0.01);
        EXPECT_NEAR(bounds.y, 0, 0.01);
        EXPECT_NEAR(bounds.width, 700, 0.01);
        EXPECT_NEAR(bounds.height, 525, 0.01);
        BitmapData stage(700, 525, true, 0x00000000);
        stage.draw(*back, display::Matrix{}, nullptr, true);
        int seeThrough = 0;
        for (int y = 0; y < 525; ++y)
            for (int x = 0; x < 700; ++x)
                if ((stage.getPixel32(x, y) >> 24) != 0xFF) ++seeThrough;
        EXPECT_EQ(seeThrough, 0);
    }
}

// The level flattens the still children before the first animated one into one picture and
// plays the animated ones now and then from frame 1, leaving them on their last frame.
TEST(SymbolArt, AnimatedPartsOfTheSeaFloorsMoveAndComeBackToRest) {
    for (const char* name : SEA_FLOORS) {
        auto back = SymbolLibrary::instance().create(name);
        auto* container = dynamic_cast<display::DisplayContainer*>(back.get());
        ASSERT_NE(container, nullptr) << name;
        int animated = 0;
        for (const auto& child : container->children()) {
            SCOPED_TRACE(std::string(name) + "/" + child->name());
            if (!isAnimated(*child)) {
                EXPECT_EQ(animated, 0) << "a still child after an animated one";
                continue;
            }
            ++animated;
            auto* clip = dynamic_cast<display::AnimatedClip*>(child.get());
            ASSERT_NE(clip, nullptr) << "animated children are clips";
            const int total = clip->totalFrames();
            EXPECT_GE(total, 40);
            EXPECT_LE(total, 60);
            display::Rectangle area;
            for (int frame : {1, total / 2, total}) {
                clip->gotoAndStop(frame);
                area = area.unionWith(child->getBounds(back.get()));
            }
            area = display::Rectangle::fromEdges(std::floor(area.left()) - 1, std::floor(area.top()) - 1,
                                                 std::ceil(area.right()) + 1, std::ceil(area.bottom()) + 1);
            clip->gotoAndStop(1);
            auto first = drawChild(*child, area);
            clip->gotoAndStop(total / 2);
            auto middle = drawChild(*child, area);
            opaquePixels(*clip, 1, child->name().c_str(), total / 2);
            clip->gotoAndStop(total);
            auto last = drawChild(*child, area);
            EXPECT_TRUE(samePixels(*first, *last)) << "the last frame is not the resting pose of frame 1";
            EXPECT_FALSE(samePixels(*first, *middle)) << "does not move";
        }
        EXPECT_GE(animated, 2) << name;
    }
}

// Decorations sit on stones and the floor: levels place them by their origin, the middle of
// the bottom edge, and scale them by their bounds outline, so the picture must keep inside it.
TEST(SymbolArt, DecorationsSitOnTheirOriginInsideTheirBounds) {
    enum class Measure { Height, Width };
    struct Case {
        const char* name;
        Measure measure;
        double least, most;
    };
    const Case cases[] = {
        {"McGrass1", Measure::Height, 30, 80},   {"McGrass1b", Measure::Height, 30, 80},
        {"McGrass2", Measure::Height, 30, 80},   {"McGrass2b", Measure::Height, 30, 80},
        {"McGrass3", Measure::Height, 30, 80},   {"McGrass3b", Measure::Height, 30, 80},
        {"McGrass3bb", Measure::Height, 30, 80}, {"McGrass4", Measure::Height, 30, 80},
        {"McGrass4b", Measure::Height, 30, 80},  {"McMoss1", Measure::Width, 40, 100},
        {"McMoss2", Measure::Width, 40, 100},    {"McMoss3", Measure::Width, 40, 100},
        {"McMoss4", Measure::Width, 40, 100},    {"McWood1", Measure::Width, 60, 140},
        {"McWood1b", Measure::Width, 60, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoration = SymbolLibrary::instance().create(c.name);
        auto* container = dynamic_cast<display::DisplayContainer*>(decoration.get());
        ASSERT_NE(container, nullptr);
        ASSERT_GT(container->numChildren(), 1);
        EXPECT_FALSE(isAnimated(*decoration));
        const auto& outline = container->children().front();
        ASSERT_EQ(outline->name(), "bounds");
        const display::Rectangle box = outline->getBounds(decoration.get());
        EXPECT_NEAR(box.bottom(), 0, 0.01) << "the origin is on the bottom edge";
        EXPECT_LE(std::fabs(box.x + box.width / 2), box.width / 4) << "the origin is near the middle";
        const double size = c.measure == Measure::Height ? box.height : box.width;
        EXPECT_GE(size, c.least);
        EXPECT_LE(size, c.most);
        display::Rectangle picture;
        for (const auto& child : container->children()) {
            EXPECT_NE(child->name().rfind("sh", 0), 0u) << "a decoration has no body: " << child->name();
            if (child != outline) picture = picture.unionWith(child->getBounds(decoration.get()));
        }
        // Half an outline width may stick out.
        EXPECT_GE(picture.left(), box.left() - 1);
        EXPECT_GE(picture.top(), box.top() - 1);
        EXPECT_LE(picture.right(), box.right() + 1);
        EXPECT_LE(picture.bottom(), box.bottom() + 1);
    }
}


// The animations level elements play through the frame cache: loops keep showing their element,
// clips played once to make something vanish end on an empty frame, so nothing is left behind
// for the tick before the element is removed.
struct ClipSpec {
    const char* name;
    bool endsEmpty;
};

class ElementClips : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(ElementClips, AnimateAndEndAsTheirRoleNeeds) {
    const ClipSpec& spec = GetParam();
    auto object = SymbolLibrary::instance().create(spec.name);
    auto* clip = dynamic_cast<display::AnimatedClip*>(object.get());
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->totalFrames(), 1);
    clip->gotoAndStop(1);
    EXPECT_GT(opaquePixels(*clip, 2, spec.name, 1), 0) << "frame 1 shows nothing";
    clip->gotoAndStop(clip->totalFrames());
    const int last = clip->getBounds(clip).isEmpty() ? 0 : opaquePixels(*clip, 2, spec.name, clip->totalFrames());
    if (spec.endsEmpty) EXPECT_EQ(last, 0) << "the last frame still shows something";
    else EXPECT_GT(last, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ElementClips,
    ::testing::Values(ClipSpec{"McNutCompleteAnim", false}, ClipSpec{"McBonusAnim", false},
                      ClipSpec{"McBonusHiding", true}, ClipSpec{"McWayPointAnim", false},
                      ClipSpec{"McWayPointHiding", true}, ClipSpec{"McDisSquare1Anim", false},
                      ClipSpec{"McDisSquare1Hiding", true}, ClipSpec{"McDisSquare2Anim", false},
                      ClipSpec{"McDisSquare2Hiding", true}, ClipSpec{"McDisRect1Anim", false},
                      ClipSpec{"McDisRect1Hiding", true}, ClipSpec{"McDisRect2Anim", false},
                      ClipSpec{"McDisRect2Hiding", true}, ClipSpec{"McDisCircle2Anim", false},
                      ClipSpec{"McDisCircle2Hiding", true}, ClipSpec{"McBombIdleAnim", false},
                      ClipSpec{"McBombAnim", true}, ClipSpec{"McContactBang", true},
                      ClipSpec{"McSpringAnim", false}, ClipSpec{"McSpringE", false},
                      ClipSpec{"McTubeFlowAnim", false}, ClipSpec{"McAirFlowIdle", false},
                      ClipSpec{"McAirFlowAnim", false}, ClipSpec{"McTouchBubble", false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MachinesAndCreatures, ElementClips,
    ::testing::Values(ClipSpec{"McSpiderAnim", false}, ClipSpec{"McSpiderIdle", false},
                      ClipSpec{"McCannonIdle", false}, ClipSpec{"McCannonActive", false},
                      ClipSpec{"McCannonReady", false}, ClipSpec{"McCannonFire", false},
                      ClipSpec{"McCrabIdle", false}, ClipSpec{"McCrabMove", false},
                      ClipSpec{"McSharkIdle", false}, ClipSpec{"McSharkReady", false},
                      ClipSpec{"McSharkHiding", false}, ClipSpec{"McSharkStars", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The symbol at `frame` (0: its last), drawn in its own coordinates over `area`.
std::shared_ptr<BitmapData> drawFrame(const std::string& name, int frame, const display::Rectangle& area) {
    auto object = SymbolLibrary::instance().create(name);
    if (auto* clip = dynamic_cast<display::AnimatedClip*>(object.get()))
        clip->gotoAndStop(frame == 0 ? clip->totalFrames() : frame);
    display::Matrix m;
    m.translate(-area.x, -area.y);
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(area.width), static_cast<int>(area.height), true,
                                               0x00000000, 2);
    bitmap->draw(*object, m, nullptr, true);
    return bitmap;
}

// Pictures the game puts in one another's place, or a body template and the picture shown over
// it, must meet without a jump.
TEST(SymbolArt, PicturesThatTakeOverFromEachOtherMatch) {
    struct HandOver {
        const char* from;
        int fromFrame;  // 0: the last frame
        const char* to;
        int toFrame;
    };
    const HandOver cases[] = {
        {"McSpiderOff", 1, "McSpiderAnim", 1},  // a spider that starts off shows the switch's first frame
        {"McSpiderAnim", 0, "McSpiderIdle", 1},  // switched on, the switch hands over to the idle loop
        {"McSpiderOn", 1, "McSpiderIdle", 1},    // the body of a spider that is on
        {"McCannonIdle", 1, "McCannonReady", 1},  // loading
        {"McCannonFire", 0, "McCannonIdle", 1},   // back to waiting after a shot
        {"McShark", 1, "McSharkIdle", 1},         // the body of a waiting shark
        {"McSkate", 1, "McSkateAnim", 1},         // the skate's body and the picture shown over it
    };
    const display::Rectangle area{-100, -100, 200, 200};
    for (const HandOver& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_TRUE(samePixels(*drawFrame(c.from, c.fromFrame, area), *drawFrame(c.to, c.toFrame, area)));
    }
}

// A tube shows its current as tiles laid side by side, each one tile width after the last, all on
// the same frame: a tile that drew outside its bounds outline on some frame would leave gaps or
// double streaks at the joins. The tube's own zone is a whole number of tiles, as tall as one.
TEST(SymbolArt, TheTubeCurrentTilesEdgeToEdge) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    auto tile = library.create("McTubeFlowAnim");
    auto* clip = dynamic_cast<display::AnimatedClip*>(tile.get());
    ASSERT_NE(clip, nullptr);
    auto outline = clip->getChildByName("bounds");
    ASSERT_NE(outline, nullptr);
    const display::Rectangle box = outline->getBounds(clip);
    EXPECT_NEAR(box.x, 0, 1e-9) << "tiles are laid from x 0";
    EXPECT_NEAR(box.y + box.height / 2, 0, 1e-9) << "the current runs along y 0";
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        clip->gotoAndStop(frame);
        const display::Rectangle drawn = clip->getBounds(clip);
        EXPECT_NEAR(drawn.left(), box.left(), 0.01);
        EXPECT_NEAR(drawn.right(), box.right(), 0.01);
        EXPECT_NEAR(drawn.top(), box.top(), 0.01);
        EXPECT_NEAR(drawn.bottom(), box.bottom(), 0.01);
    }

    auto tube = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McTube"));
    ASSERT_NE(tube, nullptr);
    auto zone = tube->getChildByName("sh");
    ASSERT_NE(zone, nullptr);
    const display::Rectangle area = zone->getBounds(tube.get());
    EXPECT_NEAR(area.x, 0, 1e-9);
    EXPECT_NEAR(area.y, box.y, 1e-9);
    EXPECT_NEAR(area.height, box.height, 1e-9);
    const double tiles = area.width / box.width;
    EXPECT_NEAR(tiles, std::round(tiles), 1e-9);
}

// The air flow pushes away from the vent's origin, and its push fades to nothing 200 units from
// there: the origin is the middle of the mouth on top of the vent's body, and the blowing zone
// starts at the mouth and ends within that reach.
TEST(SymbolArt, TheAirFlowBlowsFromTheMiddleOfItsMouth) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    auto vent = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McAirFlow"));
    auto sensor = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McAirFlowSensor"));
    ASSERT_NE(vent, nullptr);
    ASSERT_NE(sensor, nullptr);
    auto body = vent->getChildByName("sh_body");
    auto zone = std::dynamic_pointer_cast<display::DisplayContainer>(sensor->getChildByName("sh_sensor"));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(zone, nullptr);
    const display::Rectangle ventBox = body->getBounds(vent.get());
    EXPECT_NEAR(ventBox.x + ventBox.width / 2, 0, 1e-9);
    EXPECT_LE(ventBox.top(), 0);
    EXPECT_GE(ventBox.top(), -10) << "the origin is not at the mouth";
    const display::Rectangle zoneBox = zone->getBounds(sensor.get());
    EXPECT_NEAR(zoneBox.x + zoneBox.width / 2, 0, 1e-9);
    EXPECT_GE(zoneBox.bottom(), ventBox.top()) << "the zone does not reach down to the mouth";
    EXPECT_LT(zoneBox.bottom(), ventBox.top() + 10) << "the zone reaches into the vent";
    for (const auto& point : zone->children())
        EXPECT_LE(std::hypot(point->x(), point->y()), 200) << point->name() << " is beyond the push's reach";
}

// The level puts what a bubble swallows just below the bubble's topmost child: that child must be
// the picture's front (rim and glints), so the load is seen through the film, not over the bubble.
TEST(SymbolArt, TheBubbleHoldsItsLoadUnderItsFront) {
    auto bubble = std::dynamic_pointer_cast<display::DisplayContainer>(SymbolLibrary::instance().create("McBubbleWithObject"));
    ASSERT_NE(bubble, nullptr);
    ASSERT_GE(bubble->numChildren(), 3);
    const auto& top = bubble->children().back();
    EXPECT_EQ(top->name(), "front");
    auto film = bubble->getChildByName("back");
    ASSERT_NE(film, nullptr);
    EXPECT_LT(bubble->getChildIndex(film), bubble->numChildren() - 1);
    // The front covers the whole bubble, so every load inside lies under its rim.
    const display::Rectangle front = top->getBounds(bubble.get());
    const display::Rectangle outline = bubble->getChildAt(0)->getBounds(bubble.get());
    EXPECT_LE(front.left(), outline.left());
    EXPECT_GE(front.right(), outline.right());
}

// A level draws its fish (and bubbles, and the tiles of its currents) as vectors on every tick. A part
// with its own alpha or colour effect would be drawn through a picture of its own each time, so
// these keep their opacity in their paints, on every frame of every clip in them.
void expectNoLayerEffects(display::DisplayObject& object, const std::string& path) {
    EXPECT_DOUBLE_EQ(object.alpha(), 1) << path;
    EXPECT_TRUE(object.colorTransform().isIdentity()) << path;
    auto* container = dynamic_cast<display::DisplayContainer*>(&object);
    if (!container) return;
    auto* clip = dynamic_cast<display::AnimatedClip*>(&object);
    const int frames = clip ? clip->totalFrames() : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        if (clip) clip->gotoAndStop(frame);
        for (const auto& child : container->children())
            expectNoLayerEffects(*child, path + "/" + child->name() + (clip ? "@" + std::to_string(frame) : ""));
    }
}

TEST(SymbolArt, PicturesDrawnEveryTickHaveNoLayerEffects) {
    for (const char* name : {"McFish1", "McTouchBubble", "McTubeFlowAnim"}) {
        auto picture = SymbolLibrary::instance().create(name);
        expectNoLayerEffects(*picture, name);
    }
}

// The fish swims towards +x at scale 1 and breathes its bubbles half its width ahead of its
// origin; the game drives its tail, the clip "backPaddle", at a speed of its own.
TEST(SymbolArt, TheFishFacesPlusXAndBeatsItsTail) {
    auto fish = std::dynamic_pointer_cast<display::DisplayContainer>(SymbolLibrary::instance().create("McFish1"));
    ASSERT_NE(fish, nullptr);
    auto* tail = dynamic_cast<display::AnimatedClip*>(fish->getChildByName("backPaddle").get());
    ASSERT_NE(tail, nullptr);
    EXPECT_GE(tail->totalFrames(), 12);
    const display::Rectangle whole = fish->getBounds(fish.get());
    EXPECT_NEAR(whole.x + whole.width / 2, 0, 1) << "the origin is not the middle of the fish";
    EXPECT_LT(tail->getBounds(fish.get()).right(), 0) << "the tail is not at the back";
    auto pupil = fish->getChildByName("pupil");
    ASSERT_NE(pupil, nullptr);
    EXPECT_GT(pupil->getBounds(fish.get()).x, whole.x + whole.width / 2) << "the fish does not face +x";
}

// Children that code finds by name.
TEST(SymbolArt, PartsTheGameLooksUpByName) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    auto points = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McPoints"));
    ASSERT_NE(points, nullptr);
    EXPECT_NE(dynamic_cast<display::TextField*>(points->getChildByName("txtPoints").get()), nullptr);

    auto pin = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McDefJoint"));
    ASSERT_NE(pin, nullptr);
    EXPECT_NE(pin->getChildByName("g"), nullptr);
    auto mark = pin->getChildByName("mcEditorMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->x(), 0);  // the pin turns bodies around its centre
    EXPECT_DOUBLE_EQ(mark->y(), 0);

    auto thread = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McDistJoint"));
    ASSERT_NE(thread, nullptr);
    auto p1 = thread->getChildByName("p1"), p2 = thread->getChildByName("p2");
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_LT(p1->x(), p2->x());

    // The thread picture is stretched by length / its width from its origin: it must start there.
    auto cord = library.create("McThread");
    const display::Rectangle bounds = cord->getBounds(cord.get());
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 100);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 1e-9);

    // The mill's hit area goes back into its picture, made transparent: it covers the paddles.
    auto mill = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McMill"));
    ASSERT_NE(mill, nullptr);
    auto hitArea = mill->getChildByName("sensorShape");
    ASSERT_NE(hitArea, nullptr);
    const display::Rectangle hit = hitArea->getBounds(mill.get());
    for (const char* paddle : {"paddleAcross", "paddleDown"}) {
        auto part = mill->getChildByName(paddle);
        ASSERT_NE(part, nullptr) << paddle;
        const display::Rectangle drawn = part->getBounds(mill.get());
        EXPECT_LE(hit.left(), drawn.left() + 1) << paddle;
        EXPECT_LE(hit.top(), drawn.top() + 1) << paddle;
        EXPECT_GE(hit.right(), drawn.right() - 1) << paddle;
        EXPECT_GE(hit.bottom(), drawn.bottom() - 1) << paddle;
    }

    // The cannon holds its load at the muzzle point (0, -25), inside the loading zone, and fires
    // it along -y. Loaded, its solid part must let the biggest ball (r 28) out after one step of
    // the slowest shot (200 units/s for 1/20 s), when the shot starts colliding again.
    auto idleBody = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McCannonIdleBody"));
    auto readyBody = std::dynamic_pointer_cast<display::DisplayContainer>(library.create("McCannonReadyBody"));
    ASSERT_NE(idleBody, nullptr);
    ASSERT_NE(readyBody, nullptr);
    auto loadingZone = std::dynamic_pointer_cast<display::DisplayContainer>(idleBody->getChildByName("sh_sensor2"));
    ASSERT_NE(loadingZone, nullptr);
    const display::Rectangle zone = loadingZone->getBounds(idleBody.get());
    EXPECT_TRUE(zone.contains(0, -25)) << "the muzzle point is outside the loading zone";
    auto solid = std::dynamic_pointer_cast<display::DisplayContainer>(readyBody->getChildByName("sh"));
    ASSERT_NE(solid, nullptr);
    double solidTop = 1e9;
    for (const auto& point : solid->children()) solidTop = std::min(solidTop, point->y());
    EXPECT_GT(solidTop, -25 - 200 * 0.05 + 28);

    // A crab slides on its track from its centre of mass: the track's ends lie on either side of
    // it, on the line through it, so a crab walks half the track first and then all of it.
    for (const char* name : {"McCrabLeft", "McCrabRight"}) {
        SCOPED_TRACE(name);
        auto crab = std::dynamic_pointer_cast<display::DisplayContainer>(library.create(name));
        ASSERT_NE(crab, nullptr);
        auto track = std::dynamic_pointer_cast<display::DisplayContainer>(crab->getChildByName("joint"));
        auto outline = std::dynamic_pointer_cast<display::DisplayContainer>(crab->getChildByName("sh"));
        ASSERT_NE(track, nullptr);
        ASSERT_NE(outline, nullptr);
        auto left = track->getChildByName("p1"), right = track->getChildByName("p2");
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        // Centre of mass of the outline polygon.
        double area = 0, cx = 0, cy = 0;
        const int n = outline->numChildren();
        for (int i = 0; i < n; ++i) {
            auto a = outline->getChildAt(i), b = outline->getChildAt((i + 1) % n);
            const double cross = a->x() * b->y() - b->x() * a->y();
            area += cross / 2;
            cx += (a->x() + b->x()) * cross;
            cy += (a->y() + b->y()) * cross;
        }
        cx /= 6 * area;
        cy /= 6 * area;
        const double trackX = track->x(), trackY = track->y();
        EXPECT_NEAR(trackY + left->y(), cy, 0.01);
        EXPECT_NEAR(trackY + right->y(), cy, 0.01);
        EXPECT_NEAR(trackX + (left->x() + right->x()) / 2, cx, 0.01);
        EXPECT_GE(right->x() - left->x(), 100);
    }
}

}  // namespace
}  // namespace boltreef::platform::symbols
