/*
 * Checks that a tween made through an engine runs on the engine's own time. One tween of a Dial is
 * followed through running, pause, resume and stop, with ManualRuntime supplying the frames so
 * that nothing depends on real time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/errors/ContractErrors.h"
#include "common/reflection/INumericProperties.h"
#include "engine/core/Engine.h"
#include "platform/ManualRuntime.h"

using boltreef::engine::core::Engine;

namespace {

struct Dial : boltreef::common::reflection::INumericProperties {
    double value = 0;
    bool hasNumericProperty(std::string_view name) const override { return name == "value"; }
    double getNumericProperty(std::string_view) const override { return value; }
    void setNumericProperty(std::string_view, double v) override { value = v; }
};

TEST(EngineTweensTest, LevelTweensFreezeWhilePausedAndEndWithTheEngine) {
    boltreef::platform::ManualRuntime runtime;
    auto engine = std::make_shared<Engine>();
    auto dial = std::make_shared<Dial>();
    engine->start();
    bool completed = false;
    engine->tween(dial, 1000).to("value", 100).onComplete([&] { completed = true; });
    runtime.stepFrames(10);
    double beforePause = dial->value;
    EXPECT_GT(beforePause, 0);
    engine->pause();
    // At 30 frames a second these 30 frames last the tween's whole 1000 ms, so a tween that
    // ignored the pause would reach 100.
    runtime.stepFrames(30);
    EXPECT_EQ(dial->value, beforePause);
    engine->resume();
    // Only 10 + 5 of about 30 frames have run here, which keeps the value short of 100.
    runtime.stepFrames(5);
    EXPECT_GT(dial->value, beforePause);
    EXPECT_LT(dial->value, 100);
    engine->stop();
    double atStop = dial->value;
    runtime.stepFrames(60);
    EXPECT_EQ(dial->value, atStop);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine->tweenManager().tweensCount(), 0);
}

}  // namespace
