#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "PhysicsTestSupport.h"
#include "common/errors/ContractErrors.h"
#include "physics/ContactListener.h"

namespace boltreef::physics::testing {
namespace {

class ContactDispatchTest : public ::testing::Test, protected PhysicsFixture {
protected:
    ContactDispatchTest() { world->setGravity(Vector2(0, 0)); }

    // Starts the engine and runs the tick that takes listeners in plus one world step.
    void startAndStep(int steps = 1) {
        start();
        engine->doStepsForce(1 + steps);
    }
};

TEST_F(ContactDispatchTest, SingleTagListenerHearsEveryContactOfItsTagOnce) {
    auto bomb1 = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto bomb2 = box(130, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(100, 130, 40, BodyType::STATIC);                    // untagged
    auto loose = box(400, 400, 40, BodyType::DYNAMIC);                   // untagged, touching
    auto crate = box(430, 400, 40, BodyType::DYNAMIC, "sh_crate");       // text tag, nobody listens
    for (auto& b : {bomb1, bomb2, stone, loose, crate}) addToEngine(b);
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> heard;
    world->getContactListener(BOMB)->onBeginContact([&](ContactListener& l) { heard.emplace_back(l.bodyA(), l.bodyB()); });
    int cratesHeard = 0;
    world->getContactListener("sh_crate")->onBeginContact([&] { ++cratesHeard; });
    startAndStep();

    ASSERT_EQ(heard.size(), 3u);  // bomb-bomb once, each bomb with the stone
    int bombPairs = 0;
    for (auto [a, b] : heard) {
        const bool aBomb = a == bomb1.get() || a == bomb2.get();
        EXPECT_TRUE(aBomb);
        if (b == bomb1.get() || b == bomb2.get()) ++bombPairs;
        else EXPECT_EQ(b, stone.get());
    }
    EXPECT_EQ(bombPairs, 1);
    EXPECT_EQ(cratesHeard, 1);  // text tags match by value; the untagged pair reached nobody
}

// Whichever fixture the engine reports first, bodyA carries tag A. Creation order decides the engine's order.
TEST(ContactPairOrderTest, PairListenerResolvesBodyAByTagInBothEngineOrders) {
    std::set<bool> engineReportedPlayerFirst;
    for (bool playerCreatedFirst : {true, false}) {
        SCOPED_TRACE(playerCreatedFirst);
        struct Scene : PhysicsFixture {
            using PhysicsFixture::engine;
            using PhysicsFixture::world;
            void build(bool playerFirst) {
                world->setGravity(Vector2(0, 0));
                if (playerFirst) player = box(100, 100, 40, BodyType::DYNAMIC, PLAYER);
                bolt = box(120, 100, 40, BodyType::STATIC, BOLT);
                if (!playerFirst) player = box(100, 100, 40, BodyType::DYNAMIC, PLAYER);
                addToEngine(player);
                addToEngine(bolt);
                start();
            }
            std::shared_ptr<PhysicsBody> player, bolt;
        } scene;
        scene.build(playerCreatedFirst);
        int playerBolt = 0, boltPlayer = 0;
        auto forward = scene.world->getContactListener(PLAYER, BOLT);
        auto backward = scene.world->getContactListener(BOLT, PLAYER);
        forward->onBeginContact([&](ContactListener& l) {
            ++playerBolt;
            EXPECT_EQ(l.bodyA(), scene.player.get());
            EXPECT_EQ(l.bodyB(), scene.bolt.get());
            EXPECT_EQ(l.getBody(BOLT), scene.bolt.get());
            EXPECT_EQ(l.getBody(BOMB), nullptr);
            engineReportedPlayerFirst.insert(l.contact()->GetFixtureA() == l.fixtureA());
        });
        backward->onBeginContact([&](ContactListener& l) {
            ++boltPlayer;
            EXPECT_EQ(l.bodyA(), scene.bolt.get());
        });
        scene.engine->doStepsForce(2);
        EXPECT_EQ(playerBolt, 1);
        EXPECT_EQ(boltPlayer, 1);
        EXPECT_EQ(forward->toString(), "ContactListener(Tag(player), Tag(bolt))");
    }
    EXPECT_EQ(engineReportedPlayerFirst.size(), 2u);  // both engine orders were exercised
}

TEST_F(ContactDispatchTest, RemoveAfterEventFiresOnceThenTheListenerIsGone) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto a = box(130, 100, 40, BodyType::STATIC);
    auto b = box(70, 100, 40, BodyType::STATIC);
    for (auto& x : {bomb, a, b}) addToEngine(x);
    int fired = 0;
    auto once = world->getContactListener(BOMB);
    once->removeAfterEvent().onBeginContact([&] { ++fired; });
    startAndStep();
    EXPECT_EQ(fired, 1);  // two contacts began, the second found it marked removed
    EXPECT_TRUE(once->removed());
    EXPECT_NE(world->getContactListener(BOMB), once);
}

TEST_F(ContactDispatchTest, HandlerThatEndsTheLevelStopsTheDispatchWalk) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(130, 100, 40, BodyType::STATIC, "sh_stone");
    addToEngine(bomb);
    addToEngine(stone);
    // The first handler ends the level: the world and its listener list are disposed in the middle of the walk.
    world->getContactListener(BOMB)->onBeginContact([&] { engine->removeComponent(*world); });
    int later = 0;
    world->getContactListener(BOMB, "sh_stone")->onBeginContact([&] { ++later; });
    startAndStep();
    EXPECT_TRUE(world->isDisposed());
    EXPECT_EQ(later, 0);
}

TEST_F(ContactDispatchTest, RemovedListenerGetsNoMoreEvents) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(130, 100, 40, BodyType::STATIC);
    addToEngine(bomb);
    addToEngine(stone);
    int ended = 0;
    world->getContactListener(BOMB)->onEndContact([&] { ++ended; });
    startAndStep();
    world->removeContactListener(BOMB);
    bomb->setLinearVelocity(Vector2(-600, 0));
    engine->doStepsForce(5);
    EXPECT_EQ(ended, 0);
}

TEST_F(ContactDispatchTest, BodyDisposedInACallbackIsOnlyQueuedAndHeardNoMore) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(130, 100, 40, BodyType::STATIC);
    auto bombEntity = addToEngine(bomb);
    addToEngine(stone);
    int begun = 0, ended = 0;
    std::size_t foundAfterDisposal = 99;
    Vector2 point;
    world->getContactListener(BOMB)
        ->onBeginContact([&](ContactListener& l) {
            ++begun;
            point = l.contactPoint();
            bombEntity->removeComponent(*l.bodyA());  // inside the engine's step: only queued
            foundAfterDisposal = world->getBodiesAtPoint(Vector2(100, 100)).size();
        })
        .onEndContact([&] { ++ended; });
    startAndStep();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(foundAfterDisposal, 0u);
    EXPECT_TRUE(world->getBodiesAtPoint(Vector2(100, 100)).empty());
    EXPECT_GT(point.x, 105);  // in the overlap of the two boxes (110..120)
    EXPECT_LT(point.x, 125);
    engine->doStepsForce(2);  // the engine body goes, ending its contact: nobody hears it
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(world->queuedBodyCount(), 0u);
}

// A bomb-like component that listens for its own contacts; its handler reads its members, so a call
// after it was freed is reported by the sanitizer.
class ContactWatcher : public engine::core::Component {
public:
    ContactWatcher(std::shared_ptr<PhysicsWorld> world, std::vector<std::string>& heard, std::string name)
        : world_(std::move(world)), heard_(&heard) {
        setName(std::move(name));
    }

protected:
    void onInitialize() override {
        Component::onInitialize();
        events().registerEvent(world_->getContactListener(BOMB)->beginContactEvent(), bind(&ContactWatcher::onTouch));
    }

private:
    void onTouch(ContactListener&) { heard_->push_back(name()); }
    std::shared_ptr<PhysicsWorld> world_;
    std::vector<std::string>* heard_;
};

// The listener outlives a removed watcher; at the level's end the world (first in the tree) drops its
// listeners before the watcher is disposed.
TEST_F(ContactDispatchTest, ComponentContactSubscriptionsEndWithTheComponentAndSurviveTheWorldGoingFirst) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(300, 100, 40, BodyType::STATIC);
    addToEngine(bomb);
    addToEngine(stone);
    std::vector<std::string> heard;
    auto gone = std::make_shared<ContactWatcher>(world, heard, "gone");
    engine->addComponent(gone);
    engine->addComponent(std::make_shared<ContactWatcher>(world, heard, "kept"));
    startAndStep();
    engine->removeComponent(*gone);
    gone.reset();
    EXPECT_EQ(world->getContactListener(BOMB)->beginContactEvent().listenerCount(), 1u);
    bomb->setLinearVelocity(Vector2(600, 0));
    engine->doStepsForce(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
    EXPECT_NO_THROW(engine->stop());
}

// The engine refuses to move, retype or switch bodies inside its step (it aborts the program); the wrapper
// applies such changes right after the step and turns creations there into an error raised after the tick.
TEST_F(ContactDispatchTest, ChangesInsideAHandlerWaitForTheEndOfTheStepAndErrorsSurfaceAfterTheTick) {
    auto bomb = box(100, 100, 40, BodyType::DYNAMIC, BOMB);
    auto stone = box(130, 100, 40, BodyType::STATIC);
    addToEngine(bomb);
    addToEngine(stone);
    bool handled = false;
    world->getContactListener(BOMB)->onBeginContact([&](ContactListener& l) {
        l.bodyA()->setPosition(Vector2(400, 300));
        l.bodyA()->setType(BodyType::KINEMATIC);
        l.bodyB()->setActive(false);
        EXPECT_NEAR(l.bodyA()->getPosition().x, 100, 1);  // not yet
        handled = true;
        auto born = std::make_shared<PhysicsBody>(world);  // refused: raised after the tick
    });
    start();
    try {
        engine->doStepsForce(2);
        FAIL() << "expected the handler's error";
    } catch (const common::errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Creating a body cannot be done during the world step");
    }
    EXPECT_TRUE(handled);
    EXPECT_FALSE(world->isLocked());
    EXPECT_NEAR(bomb->getPosition().x, 400, 1e-3);
    EXPECT_EQ(bomb->boxBody()->GetType(), b2_kinematicBody);
    EXPECT_FALSE(stone->isActive());
    engine->doStepsForce(2);  // the world goes on stepping
}

}  // namespace
}  // namespace boltreef::physics::testing
