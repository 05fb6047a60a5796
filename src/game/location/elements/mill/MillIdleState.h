#pragma once
#include <memory>

#include "game/location/ActorState.h"

namespace boltreef::platform::display {
class DisplayObject;
}

namespace boltreef::game::location::elements::mill {

// The mill's only state: it turns by physics alone. Its hit area is kept, fully transparent.
class MillIdleState : public ActorState {
public:
    explicit MillIdleState(std::shared_ptr<platform::display::DisplayObject> hitArea) : hitArea_(std::move(hitArea)) {}

    std::string_view className() const override { return "MillIdleState"; }

protected:
    void onInitialize() override;

private:
    std::shared_ptr<platform::display::DisplayObject> hitArea_;
};

}  // namespace boltreef::game::location::elements::mill
