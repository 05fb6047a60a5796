/*
 * Checks the list helpers of ArrayUtil: removal, adding without duplicates, random picks,
 * shuffling, comparison and indexing by a field. The plain forms report a missing or duplicate
 * item through their return value, while the Safe forms throw. Random helpers take a generator as
 * an argument, which lets the tests fix the seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/utils/ArrayUtil.h"
#include "common/utils/Random.h"

using boltreef::common::utils::ArrayUtil;
using boltreef::common::utils::Random;
namespace errors = boltreef::common::errors;

namespace {

using Ints = std::vector<int>;

TEST(ArrayUtilTest, RemoveItemsRemovesEveryOccurrence) {
    Ints list{1, 2, 1, 3};
    // The result is the number of elements removed, here both 1s, and the remaining ones keep
    // their order.
    EXPECT_EQ(ArrayUtil::removeItems(list, Ints{1}), 2u);
    EXPECT_EQ(list, (Ints{2, 3}));
    EXPECT_EQ(ArrayUtil::removeItems(list, Ints{7}), 0u);
}

TEST(ArrayUtilTest, SafeFormsRaiseOnMissingOrDuplicateItems) {
    Ints list{1, 2, 1};
    // Unlike removeItems, this removes only the first match, so the later 1 survives.
    EXPECT_TRUE(ArrayUtil::removeItem(list, 1));
    EXPECT_EQ(list, (Ints{2, 1}));
    EXPECT_FALSE(ArrayUtil::removeItem(list, 5));
    EXPECT_THROW(ArrayUtil::removeItemSafe(list, 5), errors::ItemNotFoundError);
    EXPECT_THROW(ArrayUtil::addItemSafe(list, 2), errors::ItemAlreadyExistsError);
    ArrayUtil::addItemSafe(list, 3);
    EXPECT_FALSE(ArrayUtil::pushUniqueItem(list, 3));
    // The list is {2, 1, 3} at this point: 3 is skipped, 4 and 5 are appended, and the count of
    // added items is 2.
    EXPECT_EQ(ArrayUtil::pushUniqueItems(list, Ints{3, 4, 5}), 2u);
    EXPECT_EQ(list, (Ints{2, 1, 3, 4, 5}));
    EXPECT_EQ(ArrayUtil::lastItem(list), 5);
    // An empty list has no item to return, so asking for the last or a random one throws.
    EXPECT_THROW(ArrayUtil::lastItem(Ints{}), errors::ItemNotFoundError);
    EXPECT_THROW(ArrayUtil::getRandomItem(Ints{}), errors::ItemNotFoundError);
}

TEST(ArrayUtilTest, PointerItemsCompareByIdentity) {
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    std::vector<std::shared_ptr<std::string>> list{a};
    // The texts are equal but the pointers differ, so b is not a duplicate of a, and removing a
    // leaves b in place.
    EXPECT_TRUE(ArrayUtil::pushUniqueItem(list, b));
    EXPECT_TRUE(ArrayUtil::removeItem(list, a));
    EXPECT_EQ(list.front(), b);
}

TEST(ArrayUtilTest, GetRandomItemsAllOfThreeGivesEachOnce) {
    Random random(3);
    const Ints source{10, 20, 30};
    for (int round = 0; round < 50; ++round) {
        // Picking three of three must give every element exactly once. The order is random, so the
        // picks are sorted before comparing, and the rounds repeat the check with different draws.
        Ints picked = ArrayUtil::getRandomItems(source, 3, random);
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, source);
    }
    EXPECT_TRUE(ArrayUtil::getRandomItems(source, 0, random).empty());
    try {
        // Items are not picked twice, so four cannot be taken from a list of three, and the
        // request fails without returning a shorter list.
        ArrayUtil::getRandomItems(source, 4, random);
        FAIL() << "asking for more items than the list holds must fail";
    } catch (const errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Source length is less then items requested");
    }
}

TEST(ArrayUtilTest, ShuffleKeepsTheElementsAndIsReproducibleWithASeed) {
    Ints first{1, 2, 3, 4, 5, 6, 7, 8};
    Ints second = first;
    // Two generators with the same seed produce the same sequence, so shuffling equal lists must
    // give equal results.
    Random a(11), b(11);
    ArrayUtil::shuffle(first, a);
    ArrayUtil::shuffle(second, b);
    EXPECT_EQ(first, second);
    Ints sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ints{1, 2, 3, 4, 5, 6, 7, 8}));
    Ints empty;
    ArrayUtil::shuffle(empty, a);
    EXPECT_TRUE(empty.empty());
}

TEST(ArrayUtilTest, EqualsAsksForSameLengthAndMembership) {
    // Order is ignored: equal length and shared members are enough. {1, 4} has the right length
    // but fails because 4 is not in the other list.
    EXPECT_TRUE(ArrayUtil::equals(Ints{1, 2, 3}, Ints{3, 2, 1}));
    EXPECT_FALSE(ArrayUtil::equals(Ints{1, 2}, Ints{1, 2, 2}));
    EXPECT_FALSE(ArrayUtil::equals(Ints{1, 4}, Ints{1, 2}));
    EXPECT_TRUE(ArrayUtil::equals(Ints{}, Ints{}));
}

TEST(ArrayUtilTest, ToObjectKeysByFieldLaterEntriesWin) {
    struct Item {
        std::string id;
        int index;
    };
    std::vector<Item> items{{"McBox", 1}, {"McBall", 2}, {"McBox", 3}};
    // The key is read through a member pointer. Both "McBox" items share one key, so the later
    // one, with index 3, replaces the first and two entries remain.
    auto byId = ArrayUtil::toObject(items, &Item::id);
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.at("McBox").index, 3);
    EXPECT_EQ(byId.at("McBall").index, 2);
}

}  // namespace
