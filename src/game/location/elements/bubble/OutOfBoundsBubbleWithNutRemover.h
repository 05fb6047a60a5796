#pragma once
#include <memory>

#include "common/events/EventSender.h"
#include "engine/core/Component.h"
#include "platform/display/Rectangle.h"

namespace boltreef::game::location {
class ActorEntity;
}

namespace boltreef::game::location::elements::bubble {

// Takes a bubble holding the nut out of the level as soon as its centre leaves the stage, then
// tells (the level is lost). Checked every 100 ms.
class OutOfBoundsBubbleWithNutRemover : public engine::core::Component {
public:
    using OutOfBoundsEvent = common::events::EventSender<OutOfBoundsBubbleWithNutRemover>;

    static constexpr double CHECK_PERIOD = 100;  // milliseconds

    OutOfBoundsBubbleWithNutRemover();
    ~OutOfBoundsBubbleWithNutRemover() override;

    std::string_view className() const override { return "OutOfBoundsBubbleWithNutRemover"; }

    const platform::display::Rectangle& bounds() const { return bounds_; }
    // Sent after the bubble was removed; made on first access.
    OutOfBoundsEvent& outOfBoundsEventEvent();

protected:
    void onInitialize() override;

private:
    void check();

    ActorEntity* entity_ = nullptr;
    platform::display::Rectangle bounds_;
    std::unique_ptr<OutOfBoundsEvent> outOfBoundsEvent_;
};

}  // namespace boltreef::game::location::elements::bubble
