#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/geometry/Vector2.h"
#include "common/utils/Random.h"
#include "engine/cache/BitmapFrame.h"
#include "game/location/LocController.h"
#include "physics/actions/IBlastBubbles.h"

namespace boltreef::engine::core {
class Engine;
}
namespace boltreef::engine::rendering {
class SpriteRenderer;
}
namespace boltreef::physics {
class ContactListener;
class PhysicsBody;
}  // namespace boltreef::physics
namespace boltreef::platform::display {
class DisplayContainer;
class Event;
}  // namespace boltreef::platform::display

namespace boltreef::game::location::elements::airbubbles {

class AirBubble;

// The air bubbles of a level, in front of everything: from presses, fast or spinning bodies, tubes,
// hard impacts, fish and blasts. Pure decoration: it reads bodies and never changes them, and draws
// from a random generator of its own. Bubbles come from a pool made with the level, so the bubbles
// of a running level allocate nothing.
class AirBubblesController : public LocController, public physics::actions::IBlastBubbles {
public:
    using Vector2 = common::geometry::Vector2;

    static constexpr int MIN_BUBBLE_ON_MOUSE_COUNT = 3;
    static constexpr int MAX_BUBBLE_ON_MOUSE_COUNT = 7;
    // Moving bodies, tubes and impacts make no more while this many are alive.
    static constexpr int MAX_BUBBLE_COUNT = 100;
    static constexpr double MIN_BUBBLE_SCALE = 0.2;
    static constexpr double MAX_BUBBLE_MOUSE_SCALE = 1;
    static constexpr double MAX_BUBBLE_COLLIDE_SCALE = 0.5;
    static constexpr double MAX_BUBBLE_MOVE_SCALE = 0.5;
    static constexpr double BUBBLE_RADIUS = 10;
    static constexpr double IMPACT_SPEED_SQ = 2500;        // (pixels per second)^2
    static constexpr double MOVING_SPEED_SQ = 1000;
    static constexpr double FULL_RATE_SPEED = 400;         // a body this fast makes a bubble every tick
    static constexpr double TUBE_BUBBLE_CHANCE = 0.2;      // per tick and tube
    static constexpr const char* GRAPHIC = "McTouchBubble";

    // `content`: the level's display container, whose presses make bubbles.
    AirBubblesController(std::shared_ptr<platform::display::DisplayContainer> content, std::uint64_t seed);
    ~AirBubblesController() override;

    std::string_view className() const override { return "AirBubblesController"; }

    // The first one among the engine's top-level components, or none.
    static AirBubblesController* find(const engine::core::Engine& engine);

    int currentBubbleCount() const { return count_; }
    int poolSize() const { return static_cast<int>(pool_.size()); }

    // ceil(count) bubbles around `point` (within `radius`), scaled from the minimum up to
    // `maxScale` more; whatever the limit.
    void addBubblesToPoint(const Vector2& point, double count, double maxScale = 0.5, double radius = 0);
    void addBlastBubbles(const Vector2& center, double radius, int count, double scaleSpread) override;

    common::utils::Random& random() { return random_; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void step();
    void onPress(platform::display::Event& event);
    void onImpact(physics::ContactListener& contact);
    void addBubbleOnBody(physics::PhysicsBody& body);
    void addBubble(double x, double y, double scale);
    AirBubble& takeFromPool();

    std::shared_ptr<platform::display::DisplayContainer> content_;
    common::utils::Random random_;
    std::shared_ptr<platform::display::DisplayContainer> bubbleLayer_;
    std::shared_ptr<engine::rendering::SpriteRenderer> renderer_;
    std::shared_ptr<engine::cache::BitmapFrameList> frames_;
    std::vector<std::unique_ptr<AirBubble>> pool_;
    std::vector<AirBubble*> free_;
    std::vector<AirBubble*> alive_;
    int count_ = 0;
};

}  // namespace boltreef::game::location::elements::airbubbles
