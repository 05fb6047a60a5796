#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::player {

// The player's nut: a dynamic body tagged as the player; leaving the play area fails the level.
class PlayerProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McNut";

    PlayerProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::player
