// The screen and dialog templates, read the way the shell reads them: the children it looks
// up by name, their kinds and frames, and the rules every drawn control keeps (readable text,
// buttons big enough for a thumb).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/EmbeddedResources.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::platform::symbols {
namespace {

using display::AnimatedClip;
using display::DisplayContainer;
using display::DisplayObject;
using display::Matrix;

// The classes a template's child can be required to have; isKind turns each into a cast and
// kindName into words for the failure message.
enum class Kind { Button, Text, Clip, Container };

// One child a template must have. A frame count of 0 means that the number of frames is not
// checked, as for mcMedalPreview, whose frames are tested by label instead.
struct ChildSpec {
    std::string name;
    Kind kind;
    int frames = 0;  // clips: the frame count the code relies on
};

// One template and what must be found in it. Only direct children count, and only those present on
// the given frame, since a timeline can hold different children on different frames.
struct TemplateSpec {
    const char* symbol;
    int frame;  // the frame of the template the code works on
    std::vector<ChildSpec> children;
};

// Despite the btn prefix these 30 are clips of two frames, not buttons. The button proper is the
// child btn inside McLevelButton.
std::vector<ChildSpec> levelButtons() {
    std::vector<ChildSpec> buttons;
    for (int n = 1; n <= 30; ++n) buttons.push_back({"btnLevel" + std::to_string(n), Kind::Clip, 2});
    return buttons;
}

// Takes the first list by value and appends to that copy, so a braced list and a function result
// can be joined inside a TemplateSpec.
std::vector<ChildSpec> with(std::vector<ChildSpec> a, const std::vector<ChildSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::Button: return "button";
        case Kind::Text: return "text field";
        case Kind::Clip: return "animated clip";
        case Kind::Container: return "container";
    }
    // Not reached for the four enumerators; it gives the function a result on the path after the
    // switch.
    return "";
}

// A dynamic_cast also accepts derived classes, so Container is the loosest kind: whatever derives
// from DisplayContainer passes. Ask for a narrower kind where the code depends on one.
bool isKind(const DisplayObject& object, Kind kind) {
    switch (kind) {
        case Kind::Button: return dynamic_cast<const display::Button*>(&object) != nullptr;
        case Kind::Text: return dynamic_cast<const display::TextField*>(&object) != nullptr;
        case Kind::Clip: return dynamic_cast<const AnimatedClip*>(&object) != nullptr;
        case Kind::Container: return dynamic_cast<const DisplayContainer*>(&object) != nullptr;
    }
    return false;
}

// Builds a new instance and stops it on frame 1, so that a test starts from a known frame. The
// result is null when the symbol is not an animated clip, which some callers assert on. The
// caller's pointer keeps the instance alive, so hold it while using raw pointers to its children.
std::shared_ptr<AnimatedClip> createClip(const std::string& name) {
    auto clip = std::dynamic_pointer_cast<AnimatedClip>(SymbolLibrary::instance().create(name));
    if (clip) clip->gotoAndStop(1);
    return clip;
}

// GoogleTest finds this by the argument's type and uses it to show a parameter. Without it the
// struct would be printed as raw bytes.
void PrintTo(const TemplateSpec& spec, std::ostream* out) { *out << spec.symbol; }

class UiTemplates : public ::testing::TestWithParam<TemplateSpec> {};

TEST_P(UiTemplates, HaveTheChildrenTheCodeLooksUp) {
    const TemplateSpec& spec = GetParam();
    auto clip = createClip(spec.symbol);
    ASSERT_NE(clip, nullptr) << spec.symbol << " must be an animated clip";
    // Has to come before the lookups, because getChildByName sees the children of the current
    // frame.
    clip->gotoAndStop(spec.frame);
    for (const ChildSpec& child : spec.children) {
        auto object = clip->getChildByName(child.name);
        // Asserts, since the next line dereferences the object. That ends the test for this
        // template, so later children are not reported until this one is found.
        ASSERT_NE(object, nullptr) << spec.symbol << " has no direct child " << child.name;
        EXPECT_TRUE(isKind(*object, child.kind)) << spec.symbol << "." << child.name << " is not a " << kindName(child.kind);
        if (child.frames > 0) {
            auto* childClip = dynamic_cast<AnimatedClip*>(object.get());
            ASSERT_NE(childClip, nullptr) << child.name;
            EXPECT_EQ(childClip->totalFrames(), child.frames) << spec.symbol << "." << child.name;
        }
    }
}

// The lambda names each case after its symbol, which GoogleTest permits because the names are
// unique and contain only letters. The level select screen lists nine children of its own and adds
// the 30 level buttons, 39 in all. To cover a new child, add it here with the class the code casts
// it to.
INSTANTIATE_TEST_SUITE_P(
    Screens, UiTemplates,
    ::testing::Values(
        TemplateSpec{"McStartScreen", 1,
                     {{"mcBack", Kind::Container},
                      {"btnPlay", Kind::Button},
                      {"mcSound", Kind::Clip, 2},
                      {"mcMusic", Kind::Clip, 2},
                      {"btnMoreGames", Kind::Button},
                      {"btnGame1", Kind::Button},
                      {"btnGame2", Kind::Button}}},
        TemplateSpec{"McLevelSelectScreen", 1,
                     with({{"mcBack", Kind::Container},
                           {"btnMainMenu", Kind::Button},
                           {"btnGold", Kind::Button},
                           {"btnSilver", Kind::Button},
                           {"btnBronze", Kind::Button},
                           {"btnMoreGames", Kind::Button},
                           {"mcMedals", Kind::Container},
                           {"mcMedalPreview", Kind::Clip},
                           {"txtPerfect", Kind::Text}},
                          levelButtons())},
        TemplateSpec{"McLocationScreen", 1,
                     {{"txtLevel", Kind::Text},
                      {"btnBack", Kind::Button},
                      {"btnRestart", Kind::Button},
                      {"mcSound", Kind::Clip, 2},
                      {"mcMusic", Kind::Clip, 2}}},
        TemplateSpec{"McLevelButton", 1,
                     {{"txtNum", Kind::Text},
                      {"mcWaypoint1", Kind::Clip, 2},
                      {"mcWaypoint2", Kind::Clip, 2},
                      {"mcWaypoint3", Kind::Clip, 2},
                      {"btn", Kind::Button}}}),
    [](const auto& info) { return std::string(info.param.symbol); });

// A second set of values for the same test, so it needs its own prefix. The frame counts are part
// of the contract: a mcWaypoints clip must have exactly 4 frames and a mcMedal clip exactly 3, so
// adding a frame to the drawing means changing the number here as well.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, UiTemplates,
    ::testing::Values(TemplateSpec{"McLoadingDialog", 1, {{"mcBack", Kind::Container}}},
                      TemplateSpec{"McOurLevelFail", 1,
                                   {{"mcBack", Kind::Container},
                                    {"btnReplay", Kind::Button},
                                    {"btnLevels", Kind::Button},
                                    {"txtLevelNum", Kind::Text}}},
                      TemplateSpec{"McOurLevelComplete", 1,
                                   {{"mcBack", Kind::Container},
                                    {"btnLevels", Kind::Button},
                                    {"btnNext", Kind::Button},
                                    {"btnReplay", Kind::Button},
                                    {"txtLevelScore", Kind::Text},
                                    {"txtTotalScore", Kind::Text},
                                    {"txtLevelNum", Kind::Text},
                                    {"mcWaypoints", Kind::Clip, 4},
                                    {"mcMedal", Kind::Clip, 3},
                                    {"btnMoreGames", Kind::Button},
                                    {"btnGame1", Kind::Button},
                                    {"btnGame2", Kind::Button}}},
                      TemplateSpec{"McFinishScreen", 1,
                                   {{"mcBack", Kind::Container},
                                    {"btnOurLevels", Kind::Button},
                                    {"btnMainMenu", Kind::Button},
                                    {"txtLevelScore", Kind::Text},
                                    {"txtTotalScore", Kind::Text},
                                    {"mcWaypoints", Kind::Clip, 4},
                                    {"mcMedal", Kind::Clip, 3},
                                    {"mcCurrentMedal", Kind::Clip, 3},
                                    {"mcNoMedal", Kind::Container}}},
                      TemplateSpec{"McQuitDialog", 1,
                                   {{"mcBack", Kind::Container},
                                    {"txtTitle", Kind::Text},
                                    {"txtMessage", Kind::Text},
                                    {"btnNo", Kind::Button},
                                    {"btnYes", Kind::Button}}}),
    [](const auto& info) { return std::string(info.param.symbol); });

TEST(UiTemplates, DialogsAndTheSplashAreTheSizeOfTheGameArea) {
    // A dialog is centred by its size and its circle effects open from (350, 262.5) of it:
    // drawn over the whole area from (0, 0), it lands at (0, 0) with the circle in the middle.
    for (const char* name : {"McLoadingDialog", "McOurLevelFail", "McOurLevelComplete", "McFinishScreen", "McQuitDialog",
                             "McSplash"}) {
        auto dialog = SymbolLibrary::instance().create(name);
        // Measured in the dialog's own coordinates, so the placement of the instance plays no
        // part. The checks are for equality: a shape that sticks out by a single unit would
        // enlarge the bounds and shift the centre away from (350, 262.5).
        const display::Rectangle bounds = dialog->getBounds(dialog.get());
        EXPECT_DOUBLE_EQ(bounds.x, 0) << name;
        EXPECT_DOUBLE_EQ(bounds.y, 0) << name;
        EXPECT_DOUBLE_EQ(bounds.width, 700) << name;
        EXPECT_DOUBLE_EQ(bounds.height, 525) << name;
    }
}

TEST(UiTemplates, ScreensCoverTheWholeGameArea) {
    for (const char* name : {"McStartScreen", "McLevelSelectScreen"}) {
        auto screen = createClip(name);
        ASSERT_NE(screen, nullptr) << name;
        auto back = screen->getChildByName("mcBack");
        ASSERT_NE(back, nullptr) << name;
        // Measured in the screen's coordinates, so the position and scale of mcBack inside the
        // screen count. Unlike a dialog, the background may overhang the 700 by 525 area; it only
        // must not leave a gap at an edge.
        const display::Rectangle bounds = back->getBounds(screen.get());
        EXPECT_LE(bounds.x, 0) << name;
        EXPECT_LE(bounds.y, 0) << name;
        EXPECT_GE(bounds.x + bounds.width, 700) << name;
        EXPECT_GE(bounds.y + bounds.height, 525) << name;
    }
}

TEST(UiTemplates, TheLevelOverlayKeepsToTheTopEdge) {
    // The level runs beneath it: nothing may cover the play area below the top strip.
    auto overlay = createClip("McLocationScreen");
    // Covers everything the overlay shows on frame 1. The strip is 56 units high, and no part may
    // stick out above, to the left or to the right of the area either.
    const display::Rectangle bounds = overlay->getBounds(overlay.get());
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.y + bounds.height, 56);
    EXPECT_GE(bounds.x, 0);
    EXPECT_LE(bounds.x + bounds.width, 700);
}

TEST(UiTemplates, ALockedLevelButtonShowsNoNumberOrMarks) {
    auto button = createClip("McLevelButton");
    ASSERT_EQ(button->totalFrames(), 2);
    // Frame 2 is the locked state. The parameterized test requires the same four children on frame
    // 1, so together the two tests say that they exist only while the level is open.
    button->gotoAndStop(2);
    for (const char* name : {"txtNum", "mcWaypoint1", "mcWaypoint2", "mcWaypoint3"})
        EXPECT_EQ(button->getChildByName(name), nullptr) << name;
    // Guards against an empty second frame: a locked button must still draw something of a visible
    // size.
    EXPECT_GT(button->getBounds(button.get()).width, 40);
}

TEST(UiTemplates, MedalsAreNumberedAndThePreviewHasAFramePerMedalButton) {
    auto screen = createClip("McLevelSelectScreen");
    auto medals = std::dynamic_pointer_cast<DisplayContainer>(screen->getChildByName("mcMedals"));
    ASSERT_NE(medals, nullptr);
    std::vector<std::string> names;
    for (const auto& child : medals->children()) {
        // Tests for a name that starts with mcMedal. Other children of the container, such as
        // decoration, are skipped.
        if (child->name().rfind("mcMedal", 0) != 0) continue;
        names.push_back(child->name());
        auto* medal = dynamic_cast<AnimatedClip*>(child.get());
        ASSERT_NE(medal, nullptr) << child->name();
        EXPECT_EQ(medal->totalFrames(), 2) << child->name() << ": lit, then dark";
    }
    // Sorted because the drawing order of the medals is free. The comparison then fails on a
    // missing, an extra or a misnumbered medal.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"mcMedal1", "mcMedal2", "mcMedal3"}));

    auto* preview = dynamic_cast<AnimatedClip*>(screen->getChildByName("mcMedalPreview").get());
    ASSERT_NE(preview, nullptr);
    for (const char* button : {"btnGold", "btnSilver", "btnBronze"}) {
        // The preview's frames are labelled with the names of the buttons, so renaming a medal
        // button means renaming its label too.
        const int frame = preview->frameOfLabel(button);
        EXPECT_GT(frame, 1) << button << ": frame 1 is the preview's resting frame";
    }
}

// The link buttons are found by the keys of the configuration's links map.
std::vector<std::string> linkNames() {
    // A missing resource or XML that cannot be parsed gives an empty list, and so do missing data
    // or links elements, because pugixml returns null nodes that can be searched further. The
    // caller's check of the count turns all of these into a failure. The names are copied into
    // strings, so they outlive the document.
    const EmbeddedResource* config = findEmbeddedResource("config/config.xml");
    std::vector<std::string> names;
    if (!config) return names;
    pugi::xml_document document;
    if (!document.load_buffer(config->text.data(), config->text.size())) return names;
    for (pugi::xml_node link : document.child("data").child("links").children("link"))
        names.push_back(link.attribute("name").value());
    return names;
}

TEST(UiTemplates, EveryLinkOfTheConfigurationHasAButton) {
    const std::vector<std::string> links = linkNames();
    // The fixed count keeps the loops below from passing without checking anything when the list
    // is empty. It has to change when a link is added to or removed from the configuration.
    ASSERT_EQ(links.size(), 3u);
    for (const char* name : {"McStartScreen", "McOurLevelComplete"}) {
        auto screen = createClip(name);
        for (const std::string& link : links) {
            auto button = screen->getChildByName(link);
            ASSERT_NE(button, nullptr) << name << " has no link button " << link;
            EXPECT_NE(dynamic_cast<display::Button*>(button.get()), nullptr) << link;
        }
    }
}

// Walks a built symbol: every frame of short clips (state clips, previews), the current frame
// of long ones, and every picture of a button; `visit` sees each object with its transform to
// the symbol's root.
void walk(const std::shared_ptr<DisplayObject>& object, const Matrix& toRoot,
          const std::function<void(const DisplayObject&, const Matrix&)>& visit) {
    // An object is visited before what it contains. The root is passed with the identity matrix,
    // so its own placement does not count.
    visit(*object, toRoot);
    if (auto* button = dynamic_cast<display::Button*>(object.get())) {
        // A button's pictures are walked here as states of the button. The hit area is left out
        // because it is not drawn; the thumb test reads it separately. A state may be null and is
        // then skipped.
        for (const auto& state : {button->upState(), button->overState(), button->downState()})
            if (state) walk(state, Matrix::product(state->matrix(), toRoot), visit);
        return;
    }
    auto* container = dynamic_cast<DisplayContainer*>(object.get());
    if (!container) return;
    auto* clip = dynamic_cast<AnimatedClip*>(object.get());
    // A clip of up to 8 frames is walked frame by frame, a longer one only where it stands. A
    // child that appears on two frames of a clip is therefore visited twice, so counters in the
    // visitors count visits, not distinct objects.
    const int frames = clip && clip->totalFrames() <= 8 ? clip->totalFrames() : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        // More than one frame here implies that clip is not null. The clip is left on its last
        // frame afterwards, so callers should not rely on its state after a walk.
        if (frames > 1) clip->gotoAndStop(frame);
        // Loops over a copy that shares ownership of the children, so the loop stays valid even if
        // the container's list changes while the walk moves clips between frames. The list is read
        // after gotoAndStop, so it belongs to the frame just chosen.
        for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>(container->children()))
            walk(child, Matrix::product(child->matrix(), toRoot), visit);
    }
}

// The lengths of (a, b) and (c, d) are the scales along the two axes, and rotation does not alter
// them. A matrix with a = 2 and d = 0.5 and no rotation gives 0.5, the direction in which the
// object shrinks most.
double smallerScale(const Matrix& m) {
    return std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

TEST(UiTemplates, NoTextIsSmallerThan14Units) {
    // Readable on a phone: one unit is 1.5 to 3 pixels there.
    const SymbolLibrary& library = SymbolLibrary::instance();
    int fields = 0;
    // Goes through every symbol of the library, not just the screens. A symbol used inside another
    // is thus checked by itself at full size and again at the scale it has there.
    for (const std::string& name : library.names()) {
        walk(library.create(name), Matrix{}, [&](const DisplayObject& object, const Matrix& toRoot) {
            auto* field = dynamic_cast<const display::TextField*>(&object);
            if (!field) return;
            ++fields;
            // The size as seen is the font size times the smaller scale: size 28 drawn at 0.5
            // gives 14 and just passes. The small tolerance absorbs rounding in the multiplied
            // matrices. At 1.5 pixels a unit, 14 units are 21 pixels.
            EXPECT_GE(field->format().size * smallerScale(toRoot), 14 - 1e-9)
                << name << ": \"" << field->text() << "\" is drawn too small";
        });
    }
    // Without this the test would pass if the walk came across no text field at all.
    EXPECT_GT(fields, 0);
}

TEST(UiTemplates, EveryButtonIsBigEnoughForAThumb) {
    for (const char* name : {"McStartScreen", "McLevelSelectScreen", "McLocationScreen", "McLevelButton",
                             "McOurLevelFail", "McOurLevelComplete", "McFinishScreen", "McQuitDialog"}) {
        auto screen = createClip(name);
        int buttons = 0;
        walk(screen, Matrix{}, [&](const DisplayObject& object, const Matrix& toRoot) {
            auto* button = dynamic_cast<const display::Button*>(&object);
            if (!button) return;
            ++buttons;
            // Touches are taken by the hit state where there is one, so an invisible, larger hit
            // area can make a small drawing acceptable. Without it the up picture is measured.
            const auto& hit = button->hitTestState() ? button->hitTestState() : button->upState();
            const display::Rectangle area = hit->getBounds(hit.get());
            // The area is in the hit object's own units, so the scale down to the root is applied
            // here. A button 80 wide placed at half size measures 40 and just passes. Both sides
            // use the smaller scale, which is the stricter choice when a button is stretched
            // unevenly.
            EXPECT_GE(area.width * smallerScale(toRoot), 40) << name << "." << object.name();
            EXPECT_GE(area.height * smallerScale(toRoot), 40) << name << "." << object.name();
        });
        // Each of the listed symbols must contain a button, so one that loses its buttons cannot
        // pass by having nothing to measure.
        EXPECT_GT(buttons, 0) << name;
    }
}

}  // namespace
}  // namespace boltreef::platform::symbols
