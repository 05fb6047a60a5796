/*
 * Checks how level text becomes a running level: which processor an item gets, in what order items
 * are built, how actors are named, scaled and flipped, and how the level then starts, pauses and
 * shows debug drawing. Some tests question the builder directly with small XML documents. The
 * others go through the fixture, where build leaves the level waiting and start also runs its
 * opening ticks, so tests of a started level count on from tick 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "engine/scene/VectorScene.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationBuilder.h"
#include "game/location/LocationFixture.h"
#include "physics/DebugDraw.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

using namespace boltreef;
using game::location::ActorEntity;
using game::location::LocationBuilder;

namespace {

class LocationBuilderTest : public tests::LocationFixture {
protected:
    // Names of the level's actors in the order they were built.
    std::vector<std::string> actorNames() {
        std::vector<std::string> names;
        for (const auto& element : GameLocation::current().engine->getComponentList()) {
            // The cast passes over anything in the engine's list that is not an actor.
            if (dynamic_cast<ActorEntity*>(element.get()) != nullptr) names.push_back(element->name());
        }
        return names;
    }
};

}  // namespace

TEST_F(LocationBuilderTest, TheLongestKeyAnItemsIdBeginsWithFindsItsProcessor) {
    LocationBuilder builder;
    // Finds the registry entry that holds the very processor the builder chose and returns its
    // key, so a test sees which key matched and not merely that one did. A null id leaves the
    // attribute off.
    auto processorOf = [&](const char* id) -> std::string {
        pugi::xml_document document;
        pugi::xml_node item = document.append_child("item");
        if (id != nullptr) item.append_attribute("id").set_value(id);
        for (const auto& entry : builder.registry()) {
            if (entry.processor.get() == builder.findProcessor(item)) return entry.key;
        }
        return "none";
    };
    // This id also begins with McGrass3b, so the longer key has to win.
    EXPECT_EQ(processorOf("McGrass3bb"), "McGrass3bb");
    EXPECT_EQ(processorOf("McGrass3b"), "McGrass3b");
    EXPECT_EQ(processorOf("back5"), "back");
    EXPECT_EQ(processorOf("McStaticTip12"), "McStaticTip");
    // Sharing a few first letters with a key is not enough; the id must begin with the whole key.
    EXPECT_EQ(processorOf("McBasket"), "none");
    EXPECT_EQ(processorOf(nullptr), "none");
    // Registering or dropping a processor means changing this count too.
    EXPECT_EQ(builder.registry().size(), 59u);
}

TEST_F(LocationBuilderTest, StaticSceneryIsBuiltFirstAndUnsortedItemsKeepTheirPlaces) {
    LocationBuilder builder;
    pugi::xml_document document;
    document.load_string(
        "<content><background id='back1'/><item id='McGrass4'/><item id='McBolt'/><item id='McStone1'/>"
        "<item id='McPlayer'/><item id='McCannon'/><item id='McBox3'/><item id='McRocket'/></content>");
    // These nodes are handles into the document, which must outlive them.
    std::vector<pugi::xml_node> items(document.first_child().children().begin(), document.first_child().children().end());
    std::vector<std::string> order;
    // Two items move: McStone1 passes McBolt, and McBox3 passes McCannon. McRocket has no
    // processor, yet it stays in the list.
    for (pugi::xml_node item : builder.getSortedItems(items)) order.push_back(item.attribute("id").value());
    EXPECT_EQ(order, (std::vector<std::string>{"back1", "McGrass4", "McStone1", "McBolt", "McPlayer", "McBox3", "McCannon",
                                               "McRocket"}));
}

TEST_F(LocationBuilderTest, ActorsAreNamedByIdAndDocumentIndexWhateverTheBuildOrder) {
    std::string content = "<item id='McBox1' x='100' y='100'/><item id='McRocket'/><item id='McRocket'/>"
                          "<item id='McStone1' x='300' y='400'/>";
    // Items without a processor build nothing but still use up an index. These nine take 4 to 12,
    // so the last box gets 13.
    for (int i = 4; i < 13; ++i) content += "<item id='McRocket'/>";
    content += "<item id='McBox1' x='200' y='100'/>";
    build(content);
    // A name is the id followed directly by the index: McStone1 at 3 gives McStone13, and McBox1
    // at 0 and 13 gives McBox10 and McBox113.
    EXPECT_EQ(actorNames(), (std::vector<std::string>{"McStone13", "McBox10", "McBox113"}));
    EXPECT_EQ(actor("McBox113")->sourceId(), "McBox1");
    EXPECT_EQ(actor("McBox113")->body()->name(), "McBox1-body");
}

TEST_F(LocationBuilderTest, WidthAndHeightScaleTheTemplateToTheItemsSize) {
    // McBox1's bounds outline, and its body, measure 50 by 50.
    auto& location = build("<item id='McBox1' x='100' y='100' w='100' h='25'/><item id='McBox1' x='300' y='100'/>");
    // Asks the physics world and not the picture, so it is the body's size that is tested.
    auto bodyAt = [&](double x, double y) { return location.world->getBodyAtPoint({x, y}) != nullptr; };
    // The item's position is the centre. A width of 100 reaches from 50 to 150, and a height of 25
    // from 87.5 to 112.5, so 111 hits and 114 misses. The second box keeps 50 by 50 and ends at
    // 325 and 125.
    EXPECT_TRUE(bodyAt(148, 100));
    EXPECT_TRUE(bodyAt(100, 111));
    EXPECT_FALSE(bodyAt(100, 114));
    EXPECT_TRUE(bodyAt(324, 124));
    EXPECT_FALSE(bodyAt(327, 100));
}

TEST_F(LocationBuilderTest, OnlyFEqualToOneFlips) {
    const std::pair<const char*, bool> cases[] = {{"<item f='1'/>", true}, {"<item f='0'/>", false}, {"<item/>", false},
                                                  {"<item f='true'/>", false}};
    // The text 'true' must not flip, so a general reading of the attribute as a boolean would not
    // do.
    for (const auto& [text, flipped] : cases) {
        pugi::xml_document document;
        document.load_string(text);
        EXPECT_EQ(game::location::ProcessorBase::isFlipped(document.first_child()), flipped) << text;
    }
}

TEST_F(LocationBuilderTest, StartingForcesThreeTicksOfWhichTwoRunTheTree) {
    auto& location = build("<item id='McPlayer' x='100' y='100'/>");
    auto nut = actor("McPlayer0");
    // The number is copied before start, because the position object itself changes as the nut
    // falls.
    const double startY = nut->position()->y;
    location.start();
    // These ticks come from start itself; the test has not moved the clock.
    EXPECT_EQ(location.engine->currentTick(), 3u);
    // Two physics steps have moved the falling nut, and its picture with it.
    EXPECT_GT(nut->position()->y, startY);
    EXPECT_EQ(nut->renderer()->content()->y(), nut->position()->y);
    EXPECT_FALSE(location.paused());
}

TEST_F(LocationBuilderTest, AnItemWithoutProcessorIsLoggedAndTheRestBuilds) {
    build("<item id='McRocket' x='1' y='2'/><item id='McBox1' x='100' y='100'/>");
    EXPECT_TRUE(logged("Processor is not found: <item id=\"McRocket\" x=\"1\" y=\"2\""));
    // The skipped rocket held index 0, so the box is number 1.
    EXPECT_NE(actor("McBox11"), nullptr);
}

TEST_F(LocationBuilderTest, DebugDrawingFadesTheLayersAndAddsOneDrawer) {
    auto& location = start("<item id='McBox1' x='100' y='100'/>");
    location.setDebugDrawEnabled(true);
    // Enabling twice must not add a second drawer.
    location.setDebugDrawEnabled(true);
    EXPECT_EQ(location.scene->getComponentsByType<physics::DebugDraw>().size(), 1u);
    EXPECT_DOUBLE_EQ(location.middleLayer->content()->alpha(), 0.2);
    location.setDebugDrawEnabled(false);
    EXPECT_EQ(location.scene->getComponentsByType<physics::DebugDraw>().size(), 0u);
    for (const auto& layer : {location.backLayer, location.middleLayer, location.foreLayer}) EXPECT_EQ(layer->content()->alpha(), 1);
}

TEST_F(LocationBuilderTest, PausingStopsTicksAndTaps) {
    auto& location = start("<item id='McBox1' x='100' y='100'/>");
    location.pause();
    tick(5);
    // The count stays at the three ticks from start, although five frames have passed.
    EXPECT_EQ(location.engine->currentTick(), 3u);
    EXPECT_FALSE(location.content->mouseChildren());
    location.resume();
    tick();
    // The level goes on from where it stopped, without catching up on the paused frames.
    EXPECT_EQ(location.engine->currentTick(), 4u);
    EXPECT_TRUE(location.content->mouseChildren());
}

TEST_F(LocationBuilderTest, OneLevelAtATime) {
    build("");
    EXPECT_THROW(build(""), common::errors::GameError);
    GameLocation::disposeInstance();
    // Disposing with no level is an error, which is why the fixture's TearDown looks for an
    // instance first.
    EXPECT_THROW(GameLocation::disposeInstance(), common::errors::GameError);
}
