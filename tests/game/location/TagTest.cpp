/*
 * Pins down the tag constants: at compile time that outside code cannot make or copy one, at run
 * time that they are told apart by identity. The constants are compared through their conversion
 * to ShapeTag, the form in which shapes carry them. Stored names are checked as well, since they
 * can differ from the constant's own name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "game/location/Tag.h"
#include "physics/ShapeTag.h"

namespace boltreef::game::location {
namespace {

using physics::ShapeTag;

// The set is closed: no new tags, no copies; the constants pass as shape tags.
static_assert(!std::is_constructible_v<Tag, std::string>);
static_assert(!std::is_copy_constructible_v<Tag>);
static_assert(std::is_convertible_v<const Tag&, ShapeTag>);

TEST(TagTest, EachConstantIsItsOwnTagWithItsStoredName) {
    const Tag* all[] = {&Tag::PLAYER, &Tag::BASKET,  &Tag::BOMB,    &Tag::SPRING,      &Tag::WAY_POINT,
                        &Tag::AIR_FLOW_BODY, &Tag::AIR_FLOW_SENSOR, &Tag::ROCKET, &Tag::BONUS, &Tag::CANNON1,
                        &Tag::CANNON2, &Tag::TUBE_SENSOR, &Tag::DYNAMIC};
    std::set<std::string> names;
    // Compares 13 by 13 pairs, a tag with itself included, so equality must hold exactly when both
    // pointers are the same.
    for (const Tag* tag : all) {
        names.insert(tag->name());
        for (const Tag* other : all) EXPECT_EQ(ShapeTag(*tag) == ShapeTag(*other), tag == other) << tag->name();
    }
    // A set drops duplicates, so two tags sharing a name would leave fewer than 13 entries.
    EXPECT_EQ(names.size(), std::size(all));
    EXPECT_EQ(Tag::BASKET.toString(), "Tag(bolt)");
    EXPECT_EQ(Tag::AIR_FLOW_BODY.name(), "airFlow");
    EXPECT_EQ(Tag::PLAYER.toString(), "Tag(player)");
}

}  // namespace
}  // namespace boltreef::game::location
