/*
 * Checks how level documents are read, cached and named, and that each shipped level has a
 * sensible layout. TextLevelRepo replaces the reading step of the repository base with texts held
 * in a map and counts the reads, so caching and error messages can be tested with small documents,
 * while EmbeddedLevelRepo supplies the real ones. Models come out of getLevel, and item numbers
 * are read through the model so that a bad one can be reported with its resource and line. The
 * last test covers the set of game modes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "common/errors/ContractErrors.h"
#include "game/data/DataFormatError.h"
#include "game/data/EmbeddedLevelRepo.h"
#include "game/data/GameMode.h"

using namespace boltreef::game::data;
using boltreef::common::errors::ItemNotFoundError;

namespace {

// Level documents given as texts, named like the embedded ones.
class TextLevelRepo : public LevelRepoBase {
public:
    // Keyed by level number. Asking for a number without a text makes at() throw
    // std::out_of_range.
    std::map<int, std::string> texts;
    int reads = 0;

protected:
    std::shared_ptr<XmlDocument> readLevel(int number) override {
        // Counted before the parse, so a read that fails is counted too. The check that failures
        // are not cached depends on this.
        ++reads;
        return XmlDocument::parse(EmbeddedLevelRepo::resourcePath(number), texts.at(number));
    }
};

// Gives the message of a DataFormatError, or "no error" when the action completes. Other
// exceptions pass through, so ItemNotFoundError is checked with EXPECT_THROW instead.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataFormatError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(LevelRepoTest, EmbeddedLevelIsParsedOnceAndNamedByItsNumber) {
    EmbeddedLevelRepo repo;
    std::shared_ptr<LevelModel> first = repo.getLevel(5);
    // Shared pointers compare by address, so this holds only if the second call returns the very
    // same model.
    EXPECT_EQ(repo.getLevel(5), first);
    EXPECT_EQ(first->name, "Level 5");
    EXPECT_EQ(first->num, 5);
    EXPECT_STREQ(first->content().first_child().name(), "background");
    // This is the number of levels in the game's own sequence. The repository can hold documents
    // beyond it, which the layout test below reads up to DOCUMENTS_COUNT.
    EXPECT_EQ(repo.levelsCount(), 30);
}

TEST(LevelRepoTest, RepositoryNumberWinsOverTheDocumentsNum) {
    TextLevelRepo repo;
    repo.texts[34] = "<data><num>32</num><content><item id=\"McPlayer\" x=\"1\" y=\"2\"/></content></data>";
    // A model built straight from the document takes its num, 32. Fetched through the repository
    // as level 34, it gets 34 as its number and in its name.
    EXPECT_EQ(LevelModel(XmlDocument::parse("x.xml", repo.texts[34])).num, 32);
    auto model = repo.getLevel(34);
    EXPECT_EQ(model->num, 34);
    EXPECT_EQ(model->name, "Level 34");
    repo.getLevel(34);
    // The second getLevel was answered from the cache.
    EXPECT_EQ(repo.reads, 1);
}

TEST(LevelRepoTest, MissingWalkthroughIsAnEmptyElementAndTheFirstContentCounts) {
    TextLevelRepo repo;
    // The declaration and the comment before the root must not be mistaken for it. There is no num
    // and no walkthrough, so both have to be filled in.
    repo.texts[1] =
        "<?xml version=\"1.0\"?><!-- a comment --><data><content><item id=\"first\"/></content>"
        "<content><item id=\"second\"/></content></data>";
    repo.texts[2] =
        "<data><content/><walkthrough><action tick=\"98\" actionClass=\"a::B\"><params><path>p</path></params>"
        "</action></walkthrough></data>";
    auto level = repo.getLevel(1);
    ASSERT_TRUE(level->walkthrough());
    EXPECT_STREQ(level->walkthrough().name(), "walkthrough");
    // The element exists but is empty, so callers can loop over its actions without a check for
    // null.
    EXPECT_FALSE(level->walkthrough().first_child());
    EXPECT_STREQ(level->content().first_child().attribute("id").value(), "first");
    EXPECT_EQ(level->num, 1);

    auto withActions = repo.getLevel(2);
    EXPECT_STREQ(withActions->walkthrough().child("action").attribute("tick").value(), "98");
    // Puts an element from another level's document in place of the empty one, with its nested
    // children.
    level->setWalkthrough(withActions->walkthrough());
    EXPECT_STREQ(level->walkthrough().child("action").child("params").child_value("path"), "p");
}

TEST(LevelRepoTest, BadDocumentsNameTheResourceAndLine) {
    TextLevelRepo repo;
    repo.texts[3] = "<data>\n  <content>\n    <item id=\"McPlayer\" x=\"1\">\n  </content>\n</data>\n";
    repo.texts[4] = "<data>\n  <num>4</num>\n</data>\n";
    repo.texts[5] = "<data>\n  <num>five</num>\n  <content/>\n</data>\n";
    repo.texts[6] = "<level>\n  <content/>\n</level>\n";
    repo.texts[7] = "";
    EXPECT_EQ(errorOf([&] { repo.getLevel(3); }).rfind("levels/level3.xml:4: not well-formed XML", 0), 0u)
        << errorOf([&] { repo.getLevel(3); });
    EXPECT_EQ(errorOf([&] { repo.getLevel(4); }), "levels/level4.xml:1: the level has no <content> element");
    EXPECT_EQ(errorOf([&] { repo.getLevel(5); }), "levels/level5.xml:2: <num> \"five\" is not a whole number");
    EXPECT_EQ(errorOf([&] { repo.getLevel(6); }), "levels/level6.xml:1: the root element is <level>, not <data>");
    EXPECT_EQ(errorOf([&] { repo.getLevel(7); }).rfind("levels/level7.xml:1: ", 0), 0u);
    // A failed read is not cached.
    int reads = repo.reads;
    // Level 4 has failed before. One more read shows that the repository tried again instead of
    // remembering the failure.
    EXPECT_THROW(repo.getLevel(4), DataFormatError);
    EXPECT_EQ(repo.reads, reads + 1);

    EmbeddedLevelRepo embedded;
    // Numbers outside the range on either side are a missing item, not a malformed document.
    EXPECT_THROW(embedded.getLevel(0), ItemNotFoundError);
    EXPECT_THROW(embedded.getLevel(37), ItemNotFoundError);
}

TEST(LevelRepoTest, ItemNumbersThatDoNotReadNameTheAttribute) {
    // The item covers the cases one by one: x has a unit after the number, y has spaces around it,
    // r is present but empty, and w and h are absent.
    auto doc = XmlDocument::parse("levels/t.xml",
                                  "<data>\n<content>\n<item id=\"McStone1\" x=\"12px\" y=\" 40.5 \" r=\"\"/>\n"
                                  "</content>\n</data>");
    LevelModel model(doc);
    pugi::xml_node item = model.content().first_child();
    EXPECT_EQ(model.realAttribute(item, "y"), 40.5);
    EXPECT_FALSE(model.optionalRealAttribute(item, "w"));
    EXPECT_EQ(errorOf([&] { model.realAttribute(item, "x"); }),
              "levels/t.xml:3: item McStone1 attribute x: \"12px\" is not a number");
    // Optional means that the attribute may be absent. Once present it has to be readable, so an
    // empty one is an error.
    EXPECT_EQ(errorOf([&] { model.optionalRealAttribute(item, "r"); }),
              "levels/t.xml:3: item McStone1 attribute r: \"\" is not a number");
    EXPECT_EQ(errorOf([&] { model.realAttribute(item, "h"); }), "levels/t.xml:3: item McStone1 has no attribute h");
}

TEST(LevelRepoTest, EveryShippedDocumentIsAPlayableLayout) {
    // These two ids are counted as one kind, since a level may mix them to reach its three.
    const std::set<std::string> wayPointIds{"McWayPoint", "McBonus"};
    EmbeddedLevelRepo repo;
    for (int number = 1; number <= EmbeddedLevelRepo::DOCUMENTS_COUNT; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        auto level = repo.getLevel(number);
        std::map<std::string, int> counts;
        int index = 0;
        for (pugi::xml_node item : level->content().children()) {
            std::string id = item.attribute("id").value();
            // The background has to come first. It is skipped afterwards, so it needs no position
            // and is not counted as an item.
            if (index++ == 0) {
                EXPECT_STREQ(item.name(), "background");
                EXPECT_EQ(id.rfind("back", 0), 0u);
                continue;
            }
            ++counts[wayPointIds.contains(id) ? "waypoint" : id];
            double x = level->realAttribute(item, "x");
            double y = level->realAttribute(item, "y");
            EXPECT_TRUE(x > -20 && x < 720 && y > -20 && y < 610) << id << " at " << x << ", " << y;
            // Width and height are given together or not at all. In pugixml a missing attribute is
            // an empty handle.
            EXPECT_EQ(item.attribute("w").empty(), item.attribute("h").empty()) << id;
            // The results are not needed: an unreadable value throws and so fails the test.
            level->optionalRealAttribute(item, "w");
            level->optionalRealAttribute(item, "h");
            level->optionalRealAttribute(item, "r");
        }
        // operator[] adds a zero for an id that never occurred, so absent items compare as 0.
        EXPECT_EQ(counts["McPlayer"], 1);
        // Documents up to levelsCount need a bolt, three way points and at least one of the listed
        // items. The ones after it have no bolt but at least one basket or rocket.
        if (number <= repo.levelsCount()) {
            EXPECT_EQ(counts["McBolt"], 1);
            EXPECT_EQ(counts["waypoint"], 3);
            int fixed = 0;
            for (const char* id : {"McStone1", "McStone2", "McStone3", "McBlock1", "McBlock2", "McBlock3", "McShell"}) fixed += counts[id];
            EXPECT_GE(fixed, 1);
        } else {
            EXPECT_EQ(counts["McBolt"], 0);
            EXPECT_GE(counts["McBasket"] + counts["McRocket"], 1);
        }
    }
}

TEST(GameModeTest, ClosedSetOfThreeNamedValues) {
    EXPECT_EQ(GameMode::OUR_LEVEL.name(), "our");
    EXPECT_EQ(GameMode::USER_LEVEL.name(), "user");
    EXPECT_EQ(GameMode::EDITOR_LEVEL.name(), "editor");
    // The address shows that fromName returns the one shared object and not a copy.
    EXPECT_EQ(&GameMode::fromName("user"), &GameMode::USER_LEVEL);
    EXPECT_FALSE(GameMode::OUR_LEVEL == GameMode::USER_LEVEL);
    EXPECT_EQ(GameMode::values().size(), 3u);
    // Names are matched with their exact case.
    EXPECT_THROW(GameMode::fromName("Our"), ItemNotFoundError);
    // Checked while compiling: no mode can be made from a string or copied, which keeps the set
    // closed.
    static_assert(!std::is_constructible_v<GameMode, std::string>);
    static_assert(!std::is_copy_constructible_v<GameMode>);
}
