// The shipped symbols: they load, instantiate and draw. With BOLTREEF_SYMBOL_PNG_DIR set,
// each symbol is also written there as NAME.png (frame 1; pieces at four times the stage size) for a look.
#include <gtest/gtest.h>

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
        EXPECT_GT(opaquePixels(*object, scale, name.c_str()), 0) << name;
    }
}

TEST(SymbolArt, AnimatedPartsOfTheBackgroundMove) {
    auto back = SymbolLibrary::instance().create("McBack1");
    auto* container = dynamic_cast<display::DisplayContainer*>(back.get());
    ASSERT_NE(container, nullptr);
    EXPECT_NEAR(back->getBounds(back.get()).width, 700, 1e-6);
    EXPECT_NEAR(back->getBounds(back.get()).height, 525, 1e-6);
    int animated = 0;
    for (const auto& child : container->children()) {
        auto* clip = dynamic_cast<display::AnimatedClip*>(child.get());
        if (!clip || clip->totalFrames() <= 1) continue;
        ++animated;
        // Frames 1 and last are the resting pose; the middle differs.
        const display::Rectangle first = clip->getBounds(clip);
        clip->gotoAndStop(clip->totalFrames() / 2);
        const display::Rectangle middle = clip->getBounds(clip);
        opaquePixels(*clip, 1, child->name().c_str(), clip->totalFrames() / 2);
        clip->gotoAndStop(clip->totalFrames());
        const display::Rectangle last = clip->getBounds(clip);
        EXPECT_NEAR(first.x, last.x, 1e-6) << child->name();
        EXPECT_NEAR(first.width, last.width, 1e-6) << child->name();
        EXPECT_FALSE(std::fabs(first.x - middle.x) < 1e-3 && std::fabs(first.width - middle.width) < 1e-3)
            << child->name() << " does not move";
    }
    EXPECT_GE(animated, 2);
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
                      ClipSpec{"McSpringAnim", false}, ClipSpec{"McSpringE", false}),
    [](const auto& info) { return std::string(info.param.name); });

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
}

}  // namespace
}  // namespace boltreef::platform::symbols
