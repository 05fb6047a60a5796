/*
 * Checks queries over lists, maps and display objects: filtering, mapping, folding, and the order
 * in which items come. A query is built from a source, optionally given a condition and a mapper,
 * and reads its source only when a call such as count or select asks for results. The display
 * tests build small named trees and compare lists of names, so a wrong order fails as well as a
 * wrong set. Null sources are expected to throw.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/collections/StringMap.h"
#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/VectorShape.h"
#include "platform/query/ButtonIterator.h"
#include "platform/query/Conditions.h"
#include "platform/query/DisplaySources.h"
#include "platform/query/Query.h"

using namespace boltreef::platform;
using namespace boltreef::platform::query;
using boltreef::common::errors::NullPointerError;

namespace {

// The object comes back under its own type, so callers can go on to add children or set frames;
// without a template argument it is a container.
template <class T = display::DisplayContainer>
std::shared_ptr<T> named(const std::string& name) {
    auto object = std::make_shared<T>();
    object->setName(name);
    return object;
}

std::vector<std::string> namesOf(const std::vector<DisplayItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->name());
    return names;
}

// The frame count decides whether isAnimation accepts the clip: the tests expect 1 to be refused,
// and 2 and 3 accepted.
std::shared_ptr<display::AnimatedClip> clipWithFrames(const std::string& name, int frames) {
    auto clip = named<display::AnimatedClip>(name);
    clip->setTotalFrames(frames);
    return clip;
}

}  // namespace

TEST(QueryTest, FiltersMapsAndCountsAList) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    auto query = from(numbers);
    // Both calls change the query itself, so the later statements see them without keeping the
    // returned value.
    query.where([](int n) { return n % 2 == 0; }).map([](int n) { return n * 10; });
    // The condition sees the numbers before mapping. Given the mapped 10 to 60 it would find all
    // six even and count 6.
    EXPECT_EQ(query.count(), 3u);
    EXPECT_TRUE(query.exists());
    std::vector<int> applied;
    query.apply([&](int n) { applied.push_back(n); });
    EXPECT_EQ(applied, (std::vector<int>{20, 40, 60}));
    // A count of 0 means no limit, not an empty result.
    EXPECT_EQ(query.selectRange(0), (std::vector<int>{20, 40, 60}));

    query.where([](int n) { return n > 100; });  // replaces, does not combine
    EXPECT_FALSE(query.exists());
    EXPECT_EQ(query.count(), 0u);
    query.where({});  // back to everything
    EXPECT_EQ(query.count(), 6u);
}

// The stored mapper serves apply and selectRange, while findFirst, select and selectUnique use
// only a mapper passed in the call itself.
TEST(QueryTest, FindFirstAndSelectWithoutMapperUseTheIdentity) {
    std::vector<int> numbers{3, 1, 3, 2};
    auto query = from(numbers);
    query.map([](int n) { return n * 100; });
    EXPECT_EQ(query.findFirst(), 3);  // not 300
    EXPECT_EQ(query.select(), numbers);
    EXPECT_EQ(query.findFirst([](int n) { return -n; }), -3);
    EXPECT_EQ(query.selectUnique(), (std::vector<int>{3, 1, 2}));
    // Duplicates are judged after mapping: 3, 1, 3, 2 become 1, 1, 1, 0, and the first of each is
    // kept in order.
    EXPECT_EQ(query.selectUnique([](int n) { return n % 2; }), (std::vector<int>{1, 0}));
    EXPECT_EQ(from(std::vector<int>{}).findFirst(), std::nullopt);
}

TEST(QueryTest, SelectRangeSkipsThenCollects) {
    struct Case {
        std::size_t count, skip;
        std::vector<int> expected;
    };
    const std::vector<int> five{10, 20, 30, 40, 50};
    // The edge cases: 9 after 4 asks for more than is left and gets just the 50, 1 after 5 skips
    // the whole list and gets nothing.
    for (const Case& c : {Case{2, 1, {20, 30}}, Case{0, 3, {40, 50}}, Case{2, 0, {10, 20}}, Case{9, 4, {50}},
                          Case{1, 5, {}}, Case{0, 0, five}}) {
        EXPECT_EQ(from(five).selectRange(c.count, c.skip), c.expected) << c.count << " after " << c.skip;
    }
}

TEST(QueryTest, AggregateFoldsFromTheFirstMatch) {
    int calls = 0;
    auto sum = [&](int a, int b) {
        ++calls;
        return a + b;
    };
    EXPECT_EQ(from(std::vector<int>{7}).aggregate(sum), 7);
    EXPECT_EQ(calls, 0);  // a single item is the result, the function is never called
    EXPECT_EQ(from(std::vector<int>{1, 2, 3, 4}).where([](int n) { return n > 1; }).aggregate(sum), 9);
    // The matches are 2, 3 and 4. The first is the starting value, then 2 + 3 = 5 and 5 + 4 = 9,
    // so there is one call fewer than matches.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(from(std::vector<int>{}).aggregate(sum), std::nullopt);
    // A missing function throws even here, where a single item would never need it.
    EXPECT_THROW(from(std::vector<int>{1}).aggregate({}), NullPointerError);
}

TEST(QueryTest, MapSourcesYieldTheirValues) {
    std::map<std::string, int> plain{{"a", 1}, {"b", 2}};
    EXPECT_EQ(from(plain).select(), (std::vector<int>{1, 2}));
    boltreef::common::collections::StringMap<std::string> texts;
    texts.set("x", "ex");
    texts.set("y", "why");
    EXPECT_EQ(from(texts).select(), (std::vector<std::string>{"ex", "why"}));
}

// The query shares the list instead of copying it, so the number added after the query was made is
// counted.
TEST(QueryTest, SharedCollectionIsReadAtEachCall) {
    auto numbers = std::make_shared<std::vector<int>>(std::vector<int>{1});
    auto query = from(numbers);
    numbers->push_back(2);
    EXPECT_EQ(query.count(), 2u);
}

// The error comes when the query is made, not at its first read: none of these lines asks for a
// result.
TEST(QueryTest, SourcesOverNothingThrow) {
    EXPECT_THROW(from(std::shared_ptr<std::vector<int>>()), NullPointerError);
    EXPECT_THROW(from(static_cast<const std::vector<int>*>(nullptr)), NullPointerError);
    EXPECT_THROW(fromDisplay(std::shared_ptr<display::DisplayContainer>()), NullPointerError);
    EXPECT_THROW(fromDisplayTree(static_cast<const display::DisplayContainer*>(nullptr)), NullPointerError);
    EXPECT_THROW(fromButton(std::shared_ptr<display::Button>()), NullPointerError);
    EXPECT_THROW(Query<int>(Query<int>::Source{}), NullPointerError);
}

// A container's children are all listed before any of their own children, and the container met
// last is opened first. After a, b, c, d the walk opens d, which is empty, then c for c1, then a
// for a1 and a2, and at last a2 for a2x.
TEST(DisplayQueryTest, FromDisplayTreeVisitsChildrenBeforeTheLastContainersSubtree) {
    // root: a(a1, a2(a2x)), b (shape), c(c1), d (empty)
    auto root = named("root");
    auto a = named("a");
    auto a2 = named("a2");
    auto c = named("c");
    a->addChild(named<display::VectorShape>("a1"));
    a->addChild(a2);
    a2->addChild(named<display::VectorShape>("a2x"));
    c->addChild(named<display::VectorShape>("c1"));
    root->addChild(a);
    root->addChild(named<display::VectorShape>("b"));
    root->addChild(c);
    root->addChild(named("d"));

    EXPECT_EQ(namesOf(fromDisplayTree(root).select()),
              (std::vector<std::string>{"a", "b", "c", "d", "c1", "a1", "a2", "a2x"}));
    EXPECT_EQ(namesOf(fromDisplay(root).select()), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(fromDisplayTree(named("empty")).count(), 0u);
    EXPECT_EQ(fromDisplay(named("empty")).count(), 0u);
}

TEST(DisplayQueryTest, QueryReadsTheChildrenWhenIterationStarts) {
    auto root = named("root");
    auto query = fromDisplay(root);
    root->addChild(named("late"));
    EXPECT_EQ(query.count(), 1u);
    // Removing children while applying is safe: the walk has its own list.
    root->addChild(named("second"));
    std::vector<std::string> seen;
    query.apply([&](const DisplayItem& child) {
        seen.push_back(child->name());
        // If the walk followed the live list, removing "late" would shift "second" into its place
        // and could make the walk miss it.
        root->removeChild(child);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"late", "second"}));
    EXPECT_EQ(root->numChildren(), 0);
}

// Names are compared with regard to case, and a prefix must stand at the very start: "ashape1"
// holds the text but does not match.
TEST(DisplayQueryTest, NameConditions) {
    struct Case {
        std::string name;
        bool prefixSh;
        bool isShape1;
    };
    for (const Case& c : {Case{"shape1", true, true}, Case{"Shape1", false, false}, Case{"sh", true, false},
                          Case{"s", false, false}, Case{"", false, false}, Case{"ashape1", false, false}}) {
        DisplayItem item = named(c.name);
        EXPECT_EQ(namePrefixIs("sh")(item), c.prefixSh) << c.name;
        EXPECT_EQ(nameIs("shape1")(item), c.isShape1) << c.name;
    }
    // A null item fails the condition without an error, even when the name looked for is empty.
    EXPECT_FALSE(nameIs("")(DisplayItem()));
}

TEST(DisplayQueryTest, TypeAndAnimationConditions) {
    auto root = named("root");
    root->addChild(clipWithFrames("still", 1));
    root->addChild(clipWithFrames("moving", 3));
    root->addChild(named<display::VectorShape>("shape"));
    root->addChild(named("box"));

    // A derived type passes too: the two clips count as containers. The shape does not.
    EXPECT_EQ(namesOf(fromDisplay(root).where(typeIs<display::DisplayContainer>()).select()),
              (std::vector<std::string>{"still", "moving", "box"}));
    EXPECT_EQ(namesOf(fromDisplay(root).where(typeIs<display::AnimatedClip>()).select()),
              (std::vector<std::string>{"still", "moving"}));
    EXPECT_EQ(namesOf(fromDisplay(root).where(isAnimation).select()), (std::vector<std::string>{"moving"}));

    auto clips = fromDisplay(root).where(typeIs<display::AnimatedClip>()).selectAs<display::AnimatedClip>();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->totalFrames(), 3);
    // The box is found but is no clip, so the result is null, just as a caller must expect when
    // nothing matches the type.
    EXPECT_EQ(fromDisplay(root).where(nameIs("box")).findFirstAs<display::AnimatedClip>(), nullptr);
    EXPECT_NE(fromDisplay(root).where(nameIs("moving")).findFirstAs<display::AnimatedClip>(), nullptr);
}

TEST(DisplayQueryTest, ButtonSourceWalksEachPictureWithItsSubtree) {
    auto up = named("up");
    up->addChild(named<display::VectorShape>("upShape"));
    auto inner = named("inner");
    inner->addChild(named<display::VectorShape>("innerShape"));
    up->addChild(inner);
    auto down = clipWithFrames("down", 2);
    // The second picture is left null, and the walk has to pass over it.
    auto button = std::make_shared<display::Button>(up, nullptr, down);

    // The first picture is finished, with everything inside it, before the next one begins.
    EXPECT_EQ(namesOf(fromButton(button).select()),
              (std::vector<std::string>{"up", "upShape", "inner", "innerShape", "down"}));
    EXPECT_EQ(namesOf(fromButton(button).where(isAnimation).select()), (std::vector<std::string>{"down"}));

    ButtonIterator it(*button);
    int count = 0;
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    EXPECT_EQ(count, 5);
    // Past the end next throws instead of giving a null item, so callers must ask hasNext first.
    EXPECT_THROW(it.next(), boltreef::common::errors::ItemNotFoundError);
}
