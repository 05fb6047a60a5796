/*
 * Feeds key presses and releases to a stage and checks which keys the keyboard manager counts as
 * held. The manager is a process-wide object that finds its stage through StageReference, so a
 * stage has to be registered before the manager is first used. The fixture sets this up and takes
 * it down around each test, while the plain test covers the unregistered case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/Stage.h"
#include "platform/utils/KeyboardManager.h"
#include "platform/utils/StageReference.h"

using namespace boltreef::platform::display;
using boltreef::platform::utils::KeyboardManager;
using boltreef::platform::utils::StageReference;

namespace {

class KeyboardManagerTest : public ::testing::Test {
protected:
    void SetUp() override { StageReference::initialize(stage); }
    void TearDown() override {
        // The manager goes first, while the stage it listens to is still registered and alive.
        KeyboardManager::reset();
        StageReference::reset();
    }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

}  // namespace

TEST(StageReferenceTest, UnsetSlotThrows) {
    // There is no fixture here, so the slot is emptied by hand in case something is left in it.
    StageReference::reset();
    EXPECT_FALSE(StageReference::isInitialized());
    EXPECT_THROW(StageReference::stage(), boltreef::common::errors::NotInitializedError);
    EXPECT_THROW(KeyboardManager::isKeyPressed(KeyCode::SPACE), boltreef::common::errors::NotInitializedError);
    EXPECT_THROW(StageReference::initialize(nullptr), boltreef::common::errors::NullPointerError);
    {
        auto stage = std::make_shared<Stage>();
        StageReference::initialize(stage);
        EXPECT_EQ(&StageReference::stage(), stage.get());
    }
    // The slot does not own the stage: the only owner was the local pointer in the block, so the
    // slot counts as empty again without a reset.
    EXPECT_FALSE(StageReference::isInitialized());  // the backend's stage is gone
}

TEST_F(KeyboardManagerTest, TracksHeldKeysAndForgetsThemOnDeactivation) {
    // The listeners hold references to these local vectors, so no key may be sent after the test
    // body ends.
    std::vector<int> pressed, released;
    KeyboardManager::pressEvent().addListener(
        [&](KeyboardManager&, const KeyEvent& event) { pressed.push_back(event.keyCode()); });
    KeyboardManager::releaseEvent().addListener(
        [&](KeyboardManager&, const KeyEvent& event) { released.push_back(event.keyCode()); });

    stage->keyDown(KeyCode::SPACE);
    stage->keyDown(KeyCode::R);
    EXPECT_TRUE(KeyboardManager::isKeyPressed(KeyCode::SPACE));
    EXPECT_TRUE(KeyboardManager::isKeyPressed(KeyCode::R));
    stage->keyUp(KeyCode::SPACE);
    EXPECT_FALSE(KeyboardManager::isKeyPressed(KeyCode::SPACE));
    EXPECT_EQ(pressed, (std::vector<int>{KeyCode::SPACE, KeyCode::R}));
    EXPECT_EQ(released, (std::vector<int>{KeyCode::SPACE}));

    stage->setActive(false);  // the key-up for R will never come
    EXPECT_FALSE(KeyboardManager::isKeyPressed(KeyCode::R));

    stage->setActive(true);
    // Clearing works without a key-up and while the stage is active, unlike the loss of focus
    // above.
    stage->keyDown(KeyCode::LEFT);
    KeyboardManager::clearKeys();
    EXPECT_FALSE(KeyboardManager::isKeyPressed(KeyCode::LEFT));
}

TEST_F(KeyboardManagerTest, ResetLetsGoOfTheStage) {
    // Asking for the instance is enough to attach the listeners; no key has to be queried first.
    KeyboardManager::instance();
    EXPECT_TRUE(stage->hasEventListener(Event::KEY_DOWN));
    KeyboardManager::reset();
    EXPECT_FALSE(stage->hasEventListener(Event::KEY_DOWN));
    EXPECT_FALSE(stage->hasEventListener(Event::DEACTIVATE));
}
