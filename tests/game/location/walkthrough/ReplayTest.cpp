/*
 * Drives a level's action recorder and player with two switches that log what happens to them and
 * in which tick. Live actions enter through recordAction and run at the start of the next tick,
 * while stored ones enter through playWalkthrough and run as their ticks come up. Both switches
 * write to one shared list, so its order is the order of events across the level, and the tests
 * compare it whole or reduced to activations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "game/location/LocationFixture.h"
#include "game/location/walkthrough/ActionPlayer.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "game/location/walkthrough/ICanBeActivated.h"

using namespace boltreef;
using game::location::walkthrough::ActivateComponentAction;
using game::location::walkthrough::ICanBeActivated;

namespace {

// A switch the walkthrough can press: writes "NAME@TICK" when activated and "tick NAME@TICK" in
// each of its frame callbacks.
class Switch : public engine::core::Component, public ICanBeActivated {
public:
    // Keeps a reference to the caller's list, which must outlive the switch. The name becomes the
    // last part of its path, as in Panel/A.
    Switch(std::vector<std::string>& log, std::string name) : log_(log) { setName(std::move(name)); }
    std::string_view className() const override { return "Switch"; }
    void activate() override { log_.push_back(name() + "@" + std::to_string(engine()->currentTick())); }

protected:
    void onInitialize() override {
        Component::onInitialize();
        addFrameListener(bind(&Switch::tick));
    }

private:
    void tick() { log_.push_back("tick " + name() + "@" + std::to_string(engine()->currentTick())); }
    std::vector<std::string>& log_;
};

// The path goes into the markup unescaped, so it must hold no characters special to XML.
std::string activation(int tick, const std::string& path) {
    return "<action tick='" + std::to_string(tick) +
           "' actionClass='project.location.actions::ActivateComponentAction'><params><path>" + path + "</path></params></action>";
}

class ReplayTest : public tests::LocationFixture {
protected:
    // A level with an entity "Panel" holding the switches "A" and "B"; started (tick 3).
    game::location::GameLocation& level(const std::string& walkthrough = {}) {
        // The level is built without items and started only after the panel is in, so the switches
        // are there from its first tick.
        game::location::GameLocation& location = build("", walkthrough);
        auto panel = std::make_shared<engine::core::Entity>();
        panel->setName("Panel");
        a = std::make_shared<Switch>(events, "A");
        b = std::make_shared<Switch>(events, "B");
        panel->addComponent(a);
        panel->addComponent(b);
        location.engine->addComponent(panel);
        location.start();
        return location;
    }
    // Ticks of the level until it reads `tick`.
    void tickTo(unsigned tick) {
        while (GameLocation::current().engine->currentTick() < tick) this->tick();
    }
    std::vector<std::string> activations() const {
        std::vector<std::string> result;
        for (const std::string& e : events) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test that drops the frame entries.
            if (e.rfind("tick ", 0) != 0) result.push_back(e);
        }
        return result;
    }

    // Declared ahead of the switches, which refer to it, so it is destroyed after them.
    std::vector<std::string> events;
    std::shared_ptr<Switch> a, b;
};

}  // namespace

TEST_F(ReplayTest, ATapRunsAtTheVeryStartOfTheNextTick) {
    auto& location = level();
    tickTo(40);
    location.recordAction(std::make_shared<ActivateComponentAction>(*a));
    location.recordAction(std::make_shared<ActivateComponentAction>(*b));
    location.recordAction(std::make_shared<ActivateComponentAction>(*a));
    ASSERT_EQ(location.actionRecorder->records().size(), 3u);
    // The record carries the tick in which the action will run, one after the current 40.
    EXPECT_EQ(location.actionRecorder->records()[0].tick, 41u);
    // Drops the frame entries of the ticks up to 40, so the comparison below sees tick 41 alone.
    events.clear();
    tick();
    // All three in tick 41, in tap order, before any other processor of the tick.
    EXPECT_EQ(events, (std::vector<std::string>{"A@41", "B@41", "A@41", "tick A@41", "tick B@41"}));
}

TEST_F(ReplayTest, RecordedDataHasTheWalkthroughForm) {
    auto& location = level();
    auto empty = location.actionRecorder->getRecordedData();
    EXPECT_STREQ(empty->root().name(), "actions");
    // With nothing recorded there is still a root element, just without children.
    EXPECT_FALSE(empty->root().first_child());

    tickTo(9);
    location.recordAction(std::make_shared<ActivateComponentAction>(*b));
    tick();
    auto recorded = location.actionRecorder->getRecordedData();
    pugi::xml_node action = recorded->root().child("action");
    // Recorded during tick 9 and stored as 10, the tick it runs in.
    EXPECT_STREQ(action.attribute("tick").value(), "10");
    EXPECT_STREQ(action.attribute("actionClass").value(), "project.location.actions::ActivateComponentAction");
    EXPECT_STREQ(action.child("params").child("path").text().get(), "Panel/B");
    EXPECT_FALSE(action.next_sibling());
}

TEST_F(ReplayTest, RecordsSharingATickPlayOnePerTickAndThePlayerLeavesAfterTheLast) {
    auto& location = level();
    // Held here because the player takes itself out of the level when it is done.
    auto player = location.actionPlayer;
    pugi::xml_document walkthrough;
    walkthrough.load_string((std::string("<walkthrough>") + activation(5, "Panel/A") + activation(5, "Panel/B") +
                             activation(9, "Panel/A") + "</walkthrough>")
                                .c_str());
    location.playWalkthrough(walkthrough.document_element());
    EXPECT_TRUE(location.walkthroughMode);
    tickTo(12);
    // One record is played per tick, so the second one for tick 5 slips to 6. The delay does not
    // spread: the third is still ahead and keeps its tick 9.
    EXPECT_EQ(activations(), (std::vector<std::string>{"A@5", "B@6", "A@9"}));
    EXPECT_EQ(player->parent(), nullptr);
    EXPECT_TRUE(player->isDisposed());
}

TEST_F(ReplayTest, ARecordWhoseTickHasPassedRunsInTheNextTick) {
    auto& location = level();
    tickTo(20);
    pugi::xml_document walkthrough;
    // The root is called actions here and walkthrough in the other tests; the player accepts both.
    walkthrough.load_string((std::string("<actions>") + activation(6, "Panel/B") + "</actions>").c_str());
    location.playWalkthrough(walkthrough.document_element());
    tick();
    // Tick 6 is long gone at tick 20, so the record is neither dropped nor waited for but runs at
    // 21.
    EXPECT_EQ(activations(), (std::vector<std::string>{"B@21"}));
}

TEST_F(ReplayTest, BadRecordsAreReportedWithTheirTickAndTheRestPlays) {
    auto& location = level();
    pugi::xml_document walkthrough;
    walkthrough.load_string((std::string("<walkthrough>") + activation(5, "Panel/A") + activation(6, "Nowhere/C") +
                             "<action tick='7' actionClass='project.location.actions::Teleport'><params/></action>" +
                             activation(8, "Panel/B") + "</walkthrough>")
                                .c_str());
    location.playWalkthrough(walkthrough.document_element());
    tickTo(10);
    EXPECT_EQ(activations(), (std::vector<std::string>{"A@5", "B@8"}));
    // Tick 6 has a path leading nowhere and tick 7 a class that cannot be made. Both are counted,
    // and neither keeps B from running at 8.
    EXPECT_EQ(location.actionPlayer->failedCount(), 2);
    EXPECT_TRUE(logged("record of tick 7 skipped: Unknown action class \"project.location.actions::Teleport\""));
    EXPECT_TRUE(logged("record of tick 6 skipped: Target component by path not found: Nowhere/C"));
}

TEST_F(ReplayTest, AnActionForAReplacedComponentFindsNothingByItsPath) {
    auto& location = level();
    // Created while the switch is still in the panel, so that its path can be worked out as
    // Panel/A.
    auto recorded = std::make_shared<ActivateComponentAction>(*a);
    std::static_pointer_cast<engine::core::Entity>(location.engine->getComponentByName("Panel"))->removeComponent(*a);
    ActivateComponentAction reread;
    // Only the path is carried over, which is all a stored record would hold.
    reread.path = recorded->path;
    EXPECT_THROW(
        {
            try {
                reread.execute();
            } catch (const common::errors::GameError& error) {
                EXPECT_STREQ(error.what(), "Target component by path not found: Panel/A");
                // Thrown on after the message check, so that the surrounding EXPECT_THROW can
                // check the type.
                throw;
            }
        },
        common::errors::GameError);
    // Through the recorder the failure is logged once and not tried again.
    location.recordAction(recorded);
    // The first tick carries the action out; the two after it would reveal a second attempt.
    tick(3);
    EXPECT_EQ(activations(), std::vector<std::string>{});
    // The action made from the live switch fails in the same way as the reread one, by its path.
    EXPECT_TRUE(logged("not carried out: Target component by path not found: Panel/A"));
}
