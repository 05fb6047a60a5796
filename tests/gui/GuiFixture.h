/*
 * Gives the window tests a headless stage and windows that record their own life. SetUp goes from
 * the stage reference to the root and then to the window system, and TearDown takes them back in
 * the opposite order, so windows still open are removed while the stage can be reached. Journaled
 * turns the hooks of a window or dialog into journal lines, which lets a test compare a whole
 * sequence at once.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/UI.h"
#include "gui/controls/DialogBase.h"
#include "gui/controls/WindowBase.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/utils/DisplayUtil.h"
#include "platform/utils/KeyboardManager.h"
#include "platform/utils/StageReference.h"

namespace boltreef::gui::testing {

// The window system over a headless stage: a root container filling the 700 x 525 area.
class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::utils::StageReference::initialize(backend.stagePointer());
        backend.stage().addChild(root);
        UI::initialize(root, {0, 0, 700, 525});
    }
    void TearDown() override {
        UI::dispose();
        platform::utils::KeyboardManager::reset();
        platform::utils::StageReference::reset();
    }

    platform::backends::headless::HeadlessBackend backend;
    std::shared_ptr<platform::display::DisplayContainer> root = std::make_shared<platform::display::DisplayContainer>();
};

// Writes what happens to it into a shared journal: "name:add", "name:activate", ...
template <class Base>
class Journaled : public Base {
public:
    // The base is built before the members, so it copies the name before label_ moves it away. The
    // journal is held by plain pointer and must outlive the window, since closing down can still
    // write to it.
    Journaled(std::string name, std::vector<std::string>& journal, double width = 200, double height = 100)
        : Base(name), label_(std::move(name)), journal_(&journal) {
        // Something to measure: a filled rectangle of the given size.
        this->addChild(platform::utils::DisplayUtil::createRectSprite(width, height, 0x336699));
    }
    std::vector<int> keys;
    using Base::closeWindow;

protected:
    void onAdd() override { note("add"); }
    void onActivate() override { note("activate"); }
    void onFirstActivate() override { note("firstActivate"); }
    void onDeactivate() override { note("deactivate"); }
    void onRemove() override { note("remove"); }
    void onKeyPress(const platform::display::KeyEvent& event) override { keys.push_back(event.keyCode()); }

private:
    void note(const char* what) { journal_->push_back(label_ + ":" + what); }
    std::string label_;
    std::vector<std::string>* journal_;
};

using TestWindow = Journaled<controls::WindowBase>;
using TestDialog = Journaled<controls::DialogBase>;

}  // namespace boltreef::gui::testing
