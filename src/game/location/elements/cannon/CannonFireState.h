#pragma once
#include <memory>

#include "common/geometry/Vector2.h"
#include "common/reflection/INumericProperties.h"
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::cannon {

// The shot is away: the shell flies, the cannon plays its blast, then the barrel swings back to
// rest and the cannon waits for the next load. The swing tweens this state's "barrelRotation".
class CannonFireState : public ActorState, public common::reflection::INumericProperties {
public:
    static constexpr const char* FIRE_ANIMATION = "McCannonFire";
    static constexpr double RETURN_DURATION = 500;  // milliseconds
    static constexpr std::uint16_t ALL_BITS = 0xFFFF;

    CannonFireState(std::shared_ptr<ActorEntity> shell, const common::geometry::Vector2& velocity)
        : shell_(std::move(shell)), velocity_(velocity) {}

    std::string_view className() const override { return "CannonFireState"; }

    const std::shared_ptr<ActorEntity>& shell() const { return shell_; }
    const common::geometry::Vector2& velocity() const { return velocity_; }

    bool hasNumericProperty(std::string_view name) const override;
    double getNumericProperty(std::string_view name) const override;
    void setNumericProperty(std::string_view name, double value) override;

protected:
    void onInitialize() override;

private:
    void letShellCollide();
    void returnBarrel();
    void onReturned();

    std::shared_ptr<ActorEntity> shell_;
    common::geometry::Vector2 velocity_;
};

}  // namespace boltreef::game::location::elements::cannon
