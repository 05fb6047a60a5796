/*
 * Checks the rules for finding and removing entries in three map types. StringMap keeps its keys
 * sorted and compares shared pointers by identity, ObjectMap is keyed by the object itself and
 * iterates in insertion order, and WeakObjectMap does not keep its keys alive. ObjectMap takes a
 * shared pointer in set but a raw address in lookups and removals, so the tests call get() on the
 * keys they hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/ObjectMap.h"
#include "common/collections/StringMap.h"
#include "common/collections/WeakObjectMap.h"
#include "common/errors/ContractErrors.h"

using namespace boltreef::common::collections;
namespace errors = boltreef::common::errors;

namespace {

struct Clip {
    std::string name;
};

TEST(StringMapTest, KeysValuesAndRemovalByValueIdentity) {
    auto shared = std::make_shared<int>(1);
    // Equal in value to shared but a different object, so removeValue(shared) must not touch the
    // entry under "a", although that key sorts first.
    auto twin = std::make_shared<int>(1);
    StringMap<std::shared_ptr<int>> map;
    map.set("b", shared);
    map.set("a", twin);
    map.set("c", shared);
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(map.containsValue(shared));
    EXPECT_TRUE(map.removeValue(shared));  // the first in key order only
    EXPECT_EQ(map.getKeys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(map.containsKey("b"));
    EXPECT_EQ(map.get("a"), twin);
    EXPECT_THROW(map.get("b"), errors::ItemNotFoundError);
    EXPECT_TRUE(map.removeKey("a"));
    EXPECT_FALSE(map.removeKey("a"));
    EXPECT_EQ(map.getLength(), 1u);
}

TEST(ObjectMapTest, KeysAreIdentitiesNotValues) {
    auto first = std::make_shared<Clip>(Clip{"same"});
    auto second = std::make_shared<Clip>(Clip{"same"});
    ObjectMap<Clip, int> map;
    map.set(first, 1);
    map.set(second, 2);
    // Setting a key again replaces its value: the map still has two entries, and first now gives
    // 3.
    map.set(first, 3);
    EXPECT_EQ(map.getLength(), 2u);
    EXPECT_EQ(map.get(first.get()), 3);
    EXPECT_TRUE(map.removeKey(second.get()));
    EXPECT_FALSE(map.containsKey(second.get()));
    EXPECT_THROW(map.set(nullptr, 1), errors::NullPointerError);
}

// Keys, values and the "first" entry of a value follow insertion, not where the keys happen to lie
// in memory (which changes from run to run).
TEST(ObjectMapTest, IterationFollowsInsertionNotAddresses) {
    std::vector<std::shared_ptr<Clip>> clips;
    for (int i = 0; i < 6; ++i) clips.push_back(std::make_shared<Clip>(Clip{std::to_string(i)}));
    // Descending address order makes the insertion order the exact reverse of ascending address
    // order, so a map sorted by address would fail the comparison with clips.
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a.get() > b.get(); });
    ObjectMap<Clip, int> map;
    for (std::size_t i = 0; i < clips.size(); ++i) map.set(clips[i], static_cast<int>(i % 2));
    map.set(clips[0], 0);  // a new value keeps the entry's place
    EXPECT_EQ(map.getKeys(), clips);
    EXPECT_EQ(map.getValues(), (std::vector<int>{0, 1, 0, 1, 0, 1}));
    // Value 1 is held by clips[1], clips[3] and clips[5]; only the earliest inserted of them goes.
    EXPECT_TRUE(map.removeValue(1));
    EXPECT_FALSE(map.containsKey(clips[1].get()));
    EXPECT_TRUE(map.containsKey(clips[3].get()));
}

TEST(WeakObjectMapTest, EntryVanishesWhenItsKeyDies) {
    WeakObjectMap<Clip, std::string> map;
    auto kept = std::make_shared<Clip>(Clip{"kept"});
    auto dropped = std::make_shared<Clip>(Clip{"dropped"});
    // Saved before the reset so the dead key can still be looked up; the test uses it only as an
    // address and never dereferences it.
    const Clip* droppedAddress = dropped.get();
    map.set(kept, "player1");
    map.set(dropped, "player2");
    EXPECT_EQ(map.getLength(), 2u);

    // This is the last shared pointer to the clip, so the object dies here and its entry must stop
    // counting in every query below.
    dropped.reset();
    EXPECT_EQ(map.find(droppedAddress), nullptr);
    EXPECT_EQ(map.getLength(), 1u);
    EXPECT_FALSE(map.containsValue("player2"));
    ASSERT_EQ(map.getKeys().size(), 1u);
    EXPECT_EQ(map.getKeys().front(), kept);
    EXPECT_EQ(map.getValues(), std::vector<std::string>{"player1"});
    EXPECT_TRUE(map.removeValue("player1"));
    EXPECT_TRUE(map.isEmpty());
}

}  // namespace
