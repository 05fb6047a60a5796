// The mill, the spider and the bobber.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/elements/StagedLevelFixture.h"
#include "game/location/elements/mill/MillIdleState.h"
#include "game/location/elements/spider/SpiderController.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/joints/RevoluteJoint.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using engine::rendering::BitmapClipRenderer;
using game::location::elements::spider::SpiderController;

namespace {

class MachinesTest : public tests::StagedLevelFixture {
protected:
    static std::shared_ptr<BitmapClipRenderer> clip(const std::string& name) {
        return std::dynamic_pointer_cast<BitmapClipRenderer>(actor(name)->renderer());
    }
    // Whether a solid body of the level covers the point.
    static bool solidAt(double x, double y) {
        return !GameLocation::current().world->getBodiesAtPoint({x, y}).empty();
    }
};

}  // namespace

TEST_F(MachinesTest, AMillHitOffCentreTurnsAboutItsCentreAndStaysPut) {
    play("<item id='McMill' x='300' y='300'/><item id='McBox1' x='345' y='200'/>");
    auto mill = actor("McMill0");
    EXPECT_TRUE(mill->isDynamic());
    EXPECT_EQ(mill->getComponentsByType<physics::joints::RevoluteJoint>().size(), 1u);
    EXPECT_FLOAT_EQ(mill->body()->angularDamping(), 0.98);
    // The hit area rides inside the picture, fully transparent.
    auto picture = std::dynamic_pointer_cast<engine::rendering::BitmapSpriteRenderer>(mill->renderer());
    ASSERT_TRUE(picture);
    auto hitArea = picture->sprite()->getChildByName("sensorShape");
    ASSERT_TRUE(hitArea);
    EXPECT_EQ(hitArea->alpha(), 0);

    double fastest = 0;
    for (int i = 0; i < 30; ++i) {
        tick();
        fastest = std::max(fastest, mill->body()->angularVelocity());
    }
    EXPECT_GT(fastest, 0.3);                       // the box on the right paddle turns it clockwise
    EXPECT_GT(mill->rotation()->value, 0.1);
    EXPECT_NEAR(mill->position()->x, 300, 0.01);   // about its centre, which stays where it was
    EXPECT_NEAR(mill->position()->y, 300, 0.01);
    tick(60);
    EXPECT_LT(std::abs(mill->body()->angularVelocity()), fastest / 3);  // and it slows down
}

TEST_F(MachinesTest, ASpiderStartsInTheLookAndShapeItIsPlacedIn) {
    play("<item id='McSpiderOn' x='200' y='300'/><item id='McSpiderOff' x='500' y='300'/>");
    auto on = clip("McSpiderOn0");
    auto off = clip("McSpiderOff1");
    EXPECT_EQ(on->frames()->size(), GameLocation::current().createAnimation("McSpiderIdle")->frames()->size());
    EXPECT_TRUE(on->isPlaying());
    EXPECT_EQ(off->frames()->size(), GameLocation::current().createAnimation("McSpiderAnim")->frames()->size());
    EXPECT_FALSE(off->isPlaying());
    EXPECT_EQ(off->currentFrame(), 1);
    // Awake, the legs reach 50 to the side; asleep they are tucked in.
    EXPECT_TRUE(solidAt(250, 300));
    EXPECT_FALSE(solidAt(550, 300));
    EXPECT_TRUE(solidAt(500, 300));
    EXPECT_EQ(actor("McSpiderOn0")->body()->type(), physics::BodyType::STATIC);
}

TEST_F(MachinesTest, ATappedSpiderSwitchesInTheNextTickAndIgnoresTapsWhileItSwitches) {
    auto& location = play("<item id='McSpiderOff' x='300' y='300'/>");
    auto spider = actor("McSpiderOff0");
    auto& controller = dynamic_cast<SpiderController&>(*spider->state());
    const auto oldBody = spider->body();

    tap(300, 300);
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
    EXPECT_FALSE(controller.isOn());
    tick();
    EXPECT_TRUE(controller.isOn());
    EXPECT_NE(spider->body(), oldBody);  // the new shape at once
    EXPECT_TRUE(oldBody->isDisposed());
    EXPECT_TRUE(solidAt(350, 300));
    auto switching = clip("McSpiderOff0");
    EXPECT_TRUE(switching->isPlaying());

    tap(300, 300);  // while it wakes up
    EXPECT_EQ(location.actionRecorder->records().size(), 1u);
    tick(static_cast<int>(switching->totalFrames()) + 2);
    EXPECT_EQ(clip("McSpiderOff0")->frames()->size(), location.createAnimation("McSpiderIdle")->frames()->size());

    tap(300, 300);  // awake now: it goes back to sleep, the switch played backwards
    ASSERT_EQ(location.actionRecorder->records().size(), 2u);
    tick();
    EXPECT_FALSE(controller.isOn());
    EXPECT_FALSE(solidAt(350, 300));
    auto fallingAsleep = clip("McSpiderOff0");
    EXPECT_EQ(fallingAsleep->currentFrame(), fallingAsleep->totalFrames());  // the awake end first
    tick(fallingAsleep->totalFrames() + 2);
    EXPECT_EQ(fallingAsleep->currentFrame(), 1);
    tap(300, 300);
    EXPECT_EQ(location.actionRecorder->records().size(), 3u);
}

TEST_F(MachinesTest, ARecordedSpiderSwitchReplaysInTheSameTick) {
    auto& recorded = play("<item id='McSpiderOff' x='300' y='300'/>");
    tick(5);
    tap(300, 300);
    tick(2);
    const unsigned switchedAt = recorded.actionRecorder->records().front().tick;
    auto data = recorded.actionRecorder->getRecordedData();
    stage->removeChildren();
    GameLocation::disposeInstance();

    auto& replayed = start("<item id='McSpiderOff' x='300' y='300'/>");
    replayed.playWalkthrough(data->root());
    auto& controller = dynamic_cast<SpiderController&>(*actor("McSpiderOff0")->state());
    while (replayed.engine->currentTick() < switchedAt - 1) tick();
    EXPECT_FALSE(controller.isOn());
    tick();
    EXPECT_TRUE(controller.isOn());
}

TEST_F(MachinesTest, ABobberRisesAtAboutSixtyPixelsASecondWhateverItsSize) {
    for (const char* kind : {"McBobber1", "McBobber2"}) {
        SCOPED_TRACE(kind);
        play(std::string("<item id='") + kind + "' x='300' y='400'/>");
        auto bobber = actor(std::string(kind) + "0");
        EXPECT_TRUE(bobber->isDynamic());
        tick();
        const double before = bobber->body()->linearVelocity().y;
        tick();
        // Lift 500 against gravity 200, per unit of mass: 300 pixels/s^2 upwards, 15 per tick.
        EXPECT_NEAR(bobber->body()->linearVelocity().y - before, -15, 0.5);
        tick(10);
        double slowest = -1e9, fastest = 1e9;  // y grows downwards: the fastest rise is the lowest
        for (int i = 0; i < 30; ++i) {
            tick();
            slowest = std::max(slowest, bobber->body()->linearVelocity().y);
            fastest = std::min(fastest, bobber->body()->linearVelocity().y);
        }
        // Once it rises faster than 60 pixels a second only gravity acts, until it is slower again.
        EXPECT_GT(fastest, -60 - 15.5);
        EXPECT_LT(slowest, -60 + 10.5);
        stage->removeChildren();
        GameLocation::disposeInstance();
    }
}
