#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "game/app/Application.h"
#include "game/services/ChartboostUtil.h"
#include "game/services/DeviceKeyboardManager.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "gui/UI.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/KeyboardManager.h"
#include "platform/utils/LoggingBrowser.h"
#include "platform/utils/StageReference.h"

namespace boltreef::tests {

// The game's shell on a headless stage: a fresh application (progress in memory, silent
// sounds with their real lengths), a browser that only logs, the window system over a root
// container and the device services back at their defaults. Everything is taken down after.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        common::logging::Log::setDefaultAdapter(log);
        platform::utils::StageReference::initialize(backend.stagePointer());
        platform::utils::BrowserUtil::setBrowser(browser);
        platform::storage::Storage::install(storage);
        // Lengths of their own, so that nothing depends on the generated sound files.
        for (const std::string& name : media::Sounds::all()) sounds->define(name, 300);
        for (const std::string& name : media::Sounds::music()) sounds->define(name, 60000);
        game::app::Application::destroyInstance();
        game::app::Application::configure({"localhost", storage, sounds});
        resetServices();
    }

    void TearDown() override {
        gui::UI::dispose();
        resetServices();
        game::app::Application::destroyInstance();
        platform::utils::KeyboardManager::reset();
        platform::utils::StageReference::reset();
        platform::storage::Storage::reset();
        platform::utils::BrowserUtil::setBrowser(std::make_shared<platform::utils::LoggingBrowser>());
        common::logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>());
    }

    static void resetServices() {
        game::services::DeviceKeyboardManager::instance().dispose();
        game::services::LibConsts::reset();
        game::services::ChartboostUtil::reset();
        game::services::GameFlurry::reset();
    }

    // The window system over a root on the stage, as start-up makes it.
    void initializeUI() {
        backend.stage().addChild(root);
        gui::UI::initialize(root, {0, 0, 700, 525});
    }

    bool logged(std::string_view fragment) const { return countLogged(fragment) > 0; }
    int countLogged(std::string_view fragment) const {
        int count = 0;
        for (const std::string& line : log->lines) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    int played(std::string_view sound) const {
        int count = 0;
        for (const std::string& name : sounds->startLog()) count += name == sound ? 1 : 0;
        return count;
    }
    std::vector<std::string> openedPages() const {
        std::vector<std::string> urls;
        for (const auto& opened : browser->opened()) urls.push_back(opened.url);
        return urls;
    }
    // Ticks until `ms` of the virtual clock have passed.
    void wait(double ms) { backend.step(static_cast<int>(ms * 30 / 1000 + 0.999)); }

    platform::backends::headless::HeadlessBackend backend;
    std::shared_ptr<platform::display::DisplayContainer> root = std::make_shared<platform::display::DisplayContainer>();
    std::shared_ptr<CapturingLogAdapter> log = std::make_shared<CapturingLogAdapter>();
    std::shared_ptr<platform::utils::LoggingBrowser> browser = std::make_shared<platform::utils::LoggingBrowser>();
    std::shared_ptr<platform::storage::MemoryRecordStorage> storage = std::make_shared<platform::storage::MemoryRecordStorage>();
    std::shared_ptr<platform::audio::HeadlessSoundSystem> sounds = std::make_shared<platform::audio::HeadlessSoundSystem>();
};

}  // namespace boltreef::tests
