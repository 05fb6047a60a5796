#pragma once
#include <memory>

#include "common/events/EventSender.h"
#include "engine/core/Component.h"
#include "platform/display/Rectangle.h"

namespace boltreef::game::location {
class ActorEntity;
}

namespace boltreef::game::location::components {

// Removes its actor once the actor's picture has left the play area. The area reaches one screen
// height above the stage, so a thrown object may fly out at the top and come back; below the
// bottom edge and beyond the sides it is gone. Checked every 100 ms.
class OutOfBoundsRemover : public engine::core::Component {
public:
    using OutOfBoundsEvent = common::events::EventSender<OutOfBoundsRemover>;

    static constexpr double CHECK_PERIOD = 100;  // milliseconds

    OutOfBoundsRemover();
    ~OutOfBoundsRemover() override;

    std::string_view className() const override { return "OutOfBoundsRemover"; }

    const platform::display::Rectangle& bounds() const { return bounds_; }
    // Sent after the actor was removed; made on first access.
    OutOfBoundsEvent& outOfBoundsEventEvent();

protected:
    // A remover that watches `bounds` instead of the play area.
    explicit OutOfBoundsRemover(const platform::display::Rectangle& bounds) : bounds_(bounds) {}
    void onInitialize() override;
    // The picture no longer overlaps the bounds (touching the edge counts as out).
    virtual bool isOutOfBounds() const;
    ActorEntity& actor() const { return *actor_; }

private:
    void check();

    ActorEntity* actor_ = nullptr;
    platform::display::Rectangle bounds_;
    std::unique_ptr<OutOfBoundsEvent> outOfBoundsEvent_;
};

}  // namespace boltreef::game::location::components
