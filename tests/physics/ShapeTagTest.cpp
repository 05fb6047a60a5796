/*
 * Checks which types turn into a shape tag at compile time, when two tags compare equal, and how
 * tags print alone and inside a contact listener. A tag made from a living NamedTag, one made from
 * text and the empty one are three kinds that do not equal one another, even when their texts
 * agree.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "PhysicsTestSupport.h"
#include "physics/ContactListener.h"
#include "physics/ShapeTag.h"

namespace boltreef::physics::testing {
namespace {

// Only a living tag or a text becomes a shape tag: not a temporary tag, not any object with a text form.
static_assert(std::is_convertible_v<const NamedTag&, ShapeTag>);
static_assert(std::is_convertible_v<std::string, ShapeTag>);
static_assert(!std::is_convertible_v<NamedTag&&, ShapeTag>);
// Checked apart from conversion, because an explicit constructor would still accept a temporary
// here.
static_assert(!std::is_constructible_v<ShapeTag, NamedTag&&>);
static_assert(!std::is_convertible_v<const Position&, ShapeTag>);
static_assert(!std::is_copy_constructible_v<NamedTag>);

TEST(ShapeTagTest, ATagAtAReusedAddressIsAnotherTag) {
    alignas(NamedTag) unsigned char place[sizeof(NamedTag)];
    auto* first = new (place) NamedTag("spring");
    const ShapeTag before(*first);
    EXPECT_EQ(before, ShapeTag(*first));
    first->~NamedTag();
    // Same storage and same text as the first, so neither the address nor the name can tell the
    // two apart.
    auto* second = new (place) NamedTag("spring");
    EXPECT_FALSE(ShapeTag(*second) == before);
    EXPECT_EQ(before.toString(), "Tag(spring)");  // the text outlives the tag
    second->~NamedTag();
}

TEST(ShapeTagTest, TagsTextsAndNoneNeverMatchEachOther) {
    EXPECT_FALSE(ShapeTag("spring") == ShapeTag(SPRING));
    // An empty text is still a text, so it differs from the tag that holds nothing.
    EXPECT_FALSE(ShapeTag() == ShapeTag(""));
    EXPECT_EQ(ShapeTag(), ShapeTag::none());
}

class ContactListenerTextTest : public ::testing::Test, protected PhysicsFixture {};

TEST_F(ContactListenerTextTest, TextFormNamesBothTagsAndNullForAMissingOne) {
    const struct {
        ShapeTag a, b;
        const char* text;
    } cases[] = {
        {PLAYER, BOLT, "ContactListener(Tag(player), Tag(bolt))"},
        {BOMB, {}, "ContactListener(Tag(bomb), null)"},
        {"sh_crate", PLAYER, "ContactListener(sh_crate, Tag(player))"},
    };
    for (const auto& c : cases) EXPECT_EQ(world->getContactListener(c.a, c.b)->toString(), c.text);
}

}  // namespace
}  // namespace boltreef::physics::testing
