#pragma once
#include <memory>
#include <string_view>

#include "game/location/LocationFixture.h"
#include "platform/display/Stage.h"

namespace boltreef::tests {

// A level shown on a stage, so that taps, pointer moves and clicks reach it as they do in play.
class StagedLevelFixture : public LocationFixture {
protected:
    void TearDown() override {
        stage->removeChildren();
        LocationFixture::TearDown();
    }
    // Built, started and shown.
    GameLocation& play(std::string_view content, std::string_view walkthrough = {}) {
        GameLocation& location = start(content, walkthrough);
        stage->addChild(location.content);
        return location;
    }
    // A press and release at one stage point: a click.
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>();
};

}  // namespace boltreef::tests
