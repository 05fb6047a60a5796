#pragma once
#include <memory>

#include "common/events/Callback.h"

namespace boltreef::common::events {
class EventManager;
}
namespace boltreef::engine::rendering {
class SpriteRenderer;
}

namespace boltreef::game::location::components {

// The taps of an actor whose picture changes: clicks on one picture at a time reach the handler,
// through its owner's event manager, and the picture listened to before is let go of.
class PictureTaps {
public:
    explicit PictureTaps(common::events::Callback<> onTap) : onTap_(std::move(onTap)) {}

    // The picture takes pointer input, and its clicks call the handler from now on.
    void listen(common::events::EventManager& events, engine::rendering::SpriteRenderer& picture);
    // No picture is listened to. Call it before the picture is replaced, not after the owner's disposal
    // (that ends the subscription itself).
    void stop(common::events::EventManager& events);
    bool listening() const { return !picture_.expired(); }

private:
    common::events::Callback<> onTap_;
    std::weak_ptr<engine::rendering::SpriteRenderer> picture_;
};

}  // namespace boltreef::game::location::components
