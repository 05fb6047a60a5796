#pragma once
#include <vector>

#include "game/location/ActorState.h"
#include "game/location/elements/shark/ISharkState.h"

class b2Body;

namespace boltreef::game::location::elements::shark {

// A shark shooting forward the way it faces, until its first impact or until it has slowed down.
class SharkLaunchedState : public ActorState, public ISharkState {
public:
    static constexpr const char* FLY_PICTURE = "McSharkFly";
    static constexpr const char* HIDING_ANIMATION = "McSharkHiding";
    static constexpr const char* BANG_ANIMATION = "McContactBang";
    static constexpr double STALL_SPEED = 600;  // pixels per second: slowing below it counts as an impact
    static constexpr double STUN_DELAY = 10;    // milliseconds: the next tick

    std::string_view className() const override { return "SharkLaunchedState"; }

    void processContact(const std::optional<common::geometry::Vector2>& point) override;
    bool contacted() const { return contacted_; }

protected:
    void onInitialize() override;

private:
    void launch();
    void checkSpeed();
    void flyOut();
    void rememberLaunchers();
    void forgetLaunchersLeftBehind();
    bool onlyLaunchersTouch() const;

    bool contacted_ = false;
    // What touched the shark as it set off: the body that hit it, or one resting on it. The type change
    // that sets the shark moving makes the physics engine drop its contacts and make them anew, so these
    // begin touching once more; that is no impact. Compared by address only, never followed, and
    // forgotten once they no longer touch.
    std::vector<const b2Body*> launchers_;
};

}  // namespace boltreef::game::location::elements::shark
