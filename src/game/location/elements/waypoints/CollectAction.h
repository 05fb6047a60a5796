#pragma once
#include <memory>
#include <string_view>

#include "game/location/commands/LocationCommandBase.h"

namespace boltreef::game::location {
class ActorEntity;
}

namespace boltreef::game::location::elements::waypoints {

// The nut took a collectible: one more way point, the way-point score, a rising label, and the
// collectible vanishes. Way points and bonuses differ in their sound and vanishing picture only.
class CollectAction : public commands::LocationCommandBase {
public:
    CollectAction(std::shared_ptr<ActorEntity> collectible, std::string_view hidingGraphic)
        : collectible_(std::move(collectible)), hidingGraphic_(hidingGraphic) {}

    void execute() override;

protected:
    virtual void playSound() = 0;

private:
    std::shared_ptr<ActorEntity> collectible_;
    std::string_view hidingGraphic_;  // a name of static storage
};

}  // namespace boltreef::game::location::elements::waypoints
