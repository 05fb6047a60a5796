/*
 * A collecting command with a sound and vanishing picture of its own; CollectAction does the rest.
 */
#pragma once
#include "game/location/elements/waypoints/CollectAction.h"

namespace boltreef::game::location::elements::waypoints {

class BonusAction : public CollectAction {
public:
    // Needs static storage, because CollectAction keeps only a view of it.
    static constexpr const char* HIDING = "McBonusHiding";
    explicit BonusAction(std::shared_ptr<ActorEntity> bonus) : CollectAction(std::move(bonus), HIDING) {}

protected:
    void playSound() override;
};

}  // namespace boltreef::game::location::elements::waypoints
