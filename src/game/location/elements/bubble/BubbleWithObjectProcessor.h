#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class PhysicsBody;
struct Material;
}  // namespace boltreef::physics

namespace boltreef::game::location::elements::bubble {

// A buoyant bubble (McBubbleWithObject items) that swallows, as the level is built, the loose pieces
// and the nut lying wholly inside its outline, then rises with them until it is pressed. Sorted to
// the front, so everything it may swallow is built already.
class BubbleWithObjectProcessor : public ProcessorBase {
public:
    static constexpr std::array<std::string_view, 7> SWALLOWABLE{"McBox1",  "McBox2",  "McBox3",  "McBrick",
                                                                  "McBall1", "McBall2", "McPlayer"};
    static constexpr const char* NUT_ID = "McPlayer";

    BubbleWithObjectProcessor(std::string graphic, std::string material)
        : graphic_(std::move(graphic)), material_(std::move(material)) {
        sortOrder = SortOrders::FRONT;
    }

    void process(pugi::xml_node item) override;

    static bool isSwallowable(std::string_view id);
    // Every shape of `candidate` lies inside the outline of `bubble` as the two stand now: the four
    // extreme points of a circle around the body's centre of mass, every corner of a polygon.
    static bool liesInside(const physics::PhysicsBody& candidate, const physics::PhysicsBody& bubble);

private:
    const physics::Material* material() const;

    std::string graphic_;
    std::string material_;
};

}  // namespace boltreef::game::location::elements::bubble
