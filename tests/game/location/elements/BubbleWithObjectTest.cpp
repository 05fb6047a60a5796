/*
 * Covers a bubble that takes in loose pieces when the level starts, carries them up and puts them
 * back when it bursts. Swallowed pieces leave the engine and are kept as XML items, from which
 * bursting builds new actors. A bubble holding the nut is tagged as the player and loses the level
 * if it drifts out at the top. Actor names depend on an item's index, so the order of the items in
 * the level strings matters.
 */
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/location/LocationFixture.h"
#include "game/location/Tag.h"
#include "game/location/elements/bubble/BubbleWithObjectController.h"
#include "game/location/elements/bubble/OutOfBoundsBubbleWithNutRemover.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "physics/CollisionManager.h"
#include "physics/PhysicsBody.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using game::location::elements::bubble::BubbleWithObjectController;

namespace {

class BubbleWithObjectTest : public tests::LocationFixture {
protected:
    // Null if the bubble is in another state; the actor must exist, as its pointer is used
    // unchecked.
    static std::shared_ptr<BubbleWithObjectController> controllerOf(const std::string& name) {
        return std::dynamic_pointer_cast<BubbleWithObjectController>(actor(name)->state());
    }
    // Reads the ids of the kept XML items in their stored order. They are item ids without the
    // index that actor names carry.
    static std::vector<std::string> heldIds(const BubbleWithObjectController& bubble) {
        std::vector<std::string> ids;
        for (pugi::xml_node item : bubble.contents().children()) ids.emplace_back(item.attribute("id").value());
        return ids;
    }
    // A body may have several fixtures and all must carry the tag, since one with a different tag
    // would collide as something else. A body without fixtures would also give true.
    static bool taggedAsNut(const physics::PhysicsBody& body) {
        for (b2Fixture* f = body.boxBody()->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (!(physics::CollisionManager::tagOf(f) == game::location::Tag::PLAYER)) return false;
        }
        return true;
    }
};

// A bubble 200 across at (350, 300): its outline reaches 100 from the centre.
constexpr const char* BUBBLE = "<item id='McBubbleWithObject' x='350' y='300' w='200' h='200'/>";

}  // namespace

TEST_F(BubbleWithObjectTest, ItSwallowsTheLoosePiecesWhollyInsideItsOutlineAndNothingElse) {
    struct Case {
        const char* content;
        std::vector<std::string> held;
        bool nut;
    };
    // With radius 100 around x 350, the pieces at 310 and 390 lie 40 from the centre and fit. The
    // box at 440 is 90 away and sticks out over the edge at 450.
    const Case cases[] = {
        {"<item id='McBox3' x='310' y='300'/><item id='McBall1' x='390' y='300'/>", {"McBox3", "McBall1"}, false},
        {"<item id='McStone1' x='350' y='300'/>", {}, false},  // inside, but rock is not carried
        {"<item id='McBox3' x='440' y='300'/>", {}, false},    // half in
        {"<item id='McPlayer' x='360' y='295'/>", {"McPlayer"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The bubble comes first here, so its index is 0 whatever the case adds after it.
        auto& location = start(BUBBLE + std::string(c.content));
        const std::string bubbleName = "McBubbleWithObject0";
        auto bubble = controllerOf(bubbleName);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(heldIds(*bubble), c.held);
        EXPECT_EQ(bubble->holdsNut(), c.nut);
        EXPECT_EQ(taggedAsNut(*actor(bubbleName)->body()), c.nut) << "a bubble holding the nut counts as the nut";
        for (const std::string& id : c.held) {
            // Searches by source id, because an actor's name would also need the index. The walk
            // covers the engine's direct children, and those that are not actors fail the cast.
            for (auto* child = location.engine->firstChild(); child != nullptr; child = child->nextSibling()) {
                auto* piece = dynamic_cast<game::location::ActorEntity*>(child);
                EXPECT_FALSE(piece != nullptr && piece->sourceId() == id) << id << " is gone from the level";
            }
        }
        // The next case starts a new level, so the current one is disposed of first.
        GameLocation::disposeInstance();
    }
}

TEST_F(BubbleWithObjectTest, ItRisesSteadilyAndAPressBurstsItPuttingEachPieceBackAtItsOffset) {
    // Here the bubble is last and gets index 2; it takes in the pieces although they come before
    // it.
    auto& location = start(std::string("<item id='McBox3' x='310' y='300'/><item id='McPlayer' x='360' y='295'/>") + BUBBLE);
    auto stage = std::make_shared<platform::display::Stage>();
    stage->addChild(location.content);
    // Lets the bubble pick up speed, so that the climb measured next is the steady one.
    tick(10);
    auto bubble = actor("McBubbleWithObject2");
    const double from = bubble->position()->y;
    tick(30);
    // Pushed whenever it rises slower than 60 pixels a second: a steady climb of one to two of those.
    const double speed = (from - bubble->position()->y) / (30 * 0.05);  // simulated seconds
    // 30 ticks are 1.5 simulated seconds, so a climb of 120 pixels, for example, counts as 80 a
    // second.
    EXPECT_GT(speed, 60);
    EXPECT_LT(speed, 120);
    EXPECT_NEAR(bubble->body()->linearVelocity().x, 0, 1e-6);

    stage->pointerDown(bubble->position()->x, bubble->position()->y);
    // Pressing down is enough, without a release, and it records the action without running it.
    // The burst is set off by hand below.
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
    EXPECT_EQ(static_cast<game::location::walkthrough::ActivateComponentAction&>(*location.actionRecorder->records()[0].action).path,
              "McBubbleWithObject2/BubbleWithObjectController1");
    // Read just before the burst: the pieces return relative to where the bubble is now, not to
    // where it swallowed them.
    const double x = bubble->position()->x;
    const double y = bubble->position()->y;
    controllerOf("McBubbleWithObject2")->activate();
    EXPECT_EQ(bubble->parent(), nullptr);
    // Named by their index among what the bubble held.
    auto box = actor("McBox30");
    // The nut is the second piece held, hence index 1. These are new actors, built during the
    // burst.
    auto nut = actor("McPlayer1");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(nut, nullptr);
    // The offsets come from the level: 310 - 350 = -40 for the box, 360 - 350 = 10 and 295 - 300 =
    // -5 for the nut.
    EXPECT_NEAR(box->position()->x, x - 40, 1e-9);
    EXPECT_NEAR(box->position()->y, y, 1e-9);
    EXPECT_NEAR(nut->position()->x, x + 10, 1e-9);
    EXPECT_NEAR(nut->position()->y, y - 5, 1e-9);
    // The actor is made in the middle of a running level and must be ready without waiting for a
    // tick.
    EXPECT_TRUE(nut->isInitialized());
    ASSERT_FALSE(sounds->startLog().empty());
    EXPECT_EQ(sounds->startLog().back(), "item_disappears");
    tick(10);
    EXPECT_GT(nut->position()->y, y) << "a nut again: it falls";
    stage->removeChildren();
}

TEST_F(BubbleWithObjectTest, CarryingTheNutOutAtTheTopLosesTheLevelAtTheFirstCheckAboveTheEdge) {
    auto& location = start("<item id='McPlayer' x='350' y='60'/><item id='McBubbleWithObject' x='350' y='60'/>");
    // Fetched once up front, because the lookup by name gives null once the bubble has been
    // removed.
    auto position = actor("McBubbleWithObject1")->position();
    int firstAbove = 0;
    int failedAt = 0;
    for (int i = 0; i < 120 && failedAt == 0; ++i) {
        tick();
        const int now = static_cast<int>(location.engine->currentTick());
        // Keeps the first tick with the centre above the top edge; later ticks do not overwrite
        // it.
        if (firstAbove == 0 && position->y < 0) firstAbove = now;
        if (location.failed) failedAt = now;
    }
    ASSERT_NE(firstAbove, 0);
    ASSERT_NE(failedAt, 0);
    EXPECT_GE(failedAt, firstAbove);
    // With the edge crossed at tick 40, the check falls on 40, 41 or 42.
    EXPECT_LT(failedAt, firstAbove + 3) << "checked every 3 ticks";
    EXPECT_EQ(actor("McBubbleWithObject1"), nullptr);
}

TEST_F(BubbleWithObjectTest, WithoutTheNutOnlyTheOrdinaryRemoverWatchesIt) {
    start("<item id='McBox3' x='350' y='60'/><item id='McBubbleWithObject' x='350' y='60'/>");
    auto bubble = actor("McBubbleWithObject1");
    EXPECT_EQ(bubble->getComponentByType<game::location::elements::bubble::OutOfBoundsBubbleWithNutRemover>(), nullptr);
    // 90 ticks are 4.5 simulated seconds, time enough at the climb measured earlier to pass the
    // edge 60 pixels above.
    tick(90);
    EXPECT_FALSE(GameLocation::current().failed);
}
