#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "game/app/Application.h"
#include "game/data/LevelModel.h"
#include "game/data/XmlDocument.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "media/Sounds.h"
#include "platform/ManualRuntime.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/storage/MemoryRecordStorage.h"

namespace boltreef::tests {

// A fresh application (progress in memory, silent sounds) and a runtime on a manual clock; builds
// levels from document text and drops the level and the application afterwards.
class LocationFixture : public ::testing::Test {
protected:
    using GameLocation = game::location::GameLocation;

    void SetUp() override {
        common::logging::Log::setDefaultAdapter(log);
        // Real lengths do not matter here; every sound "plays" for half a second.
        for (const std::string& name : media::Sounds::all()) sounds->define(name, 500);
        game::app::Application::destroyInstance();
        game::app::Application::configure({"localhost", storage, sounds});
    }

    void TearDown() override {
        if (GameLocation::instance() != nullptr) GameLocation::disposeInstance();
        game::app::Application::destroyInstance();
        common::logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>());
    }

    static std::shared_ptr<game::data::LevelModel> model(std::string_view content, std::string_view walkthrough = {}) {
        std::string text = "<data><num>1</num><content>" + std::string(content) + "</content><walkthrough>" +
                           std::string(walkthrough) + "</walkthrough></data>";
        return std::make_shared<game::data::LevelModel>(game::data::XmlDocument::parse("test level", text));
    }

    // Builds the level and makes it current; not started.
    GameLocation& build(std::string_view content, std::string_view walkthrough = {}) {
        return GameLocation::createInstance(model(content, walkthrough));
    }
    GameLocation& start(std::string_view content, std::string_view walkthrough = {}) {
        GameLocation& location = build(content, walkthrough);
        location.start();
        return location;
    }

    // The current level's actor of that name, or none.
    static std::shared_ptr<game::location::ActorEntity> actor(const std::string& name) {
        return std::dynamic_pointer_cast<game::location::ActorEntity>(GameLocation::current().engine->getComponentByName(name));
    }

    // One frame tick of the running level.
    void tick(int count = 1) { runtime.stepFrames(count); }

    bool logged(std::string_view fragment) const {
        for (const std::string& line : log->lines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    platform::ManualRuntime runtime;
    std::shared_ptr<CapturingLogAdapter> log = std::make_shared<CapturingLogAdapter>();
    std::shared_ptr<platform::storage::MemoryRecordStorage> storage = std::make_shared<platform::storage::MemoryRecordStorage>();
    std::shared_ptr<platform::audio::HeadlessSoundSystem> sounds = std::make_shared<platform::audio::HeadlessSoundSystem>();
};

}  // namespace boltreef::tests
