#pragma once
#include <memory>

#include "common/commands/ICommand.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::ui {

// Prepares a drawn template for display: pictures that do not change are cached as bitmaps (the
// display keeps a picture of each at the output's scale and draws it again only when it
// changes), and unnamed placed objects (the drawing tool leaves them nameless or "instance...")
// stop taking pointer input, so hits go straight to the named parts the code listens to. Only
// the direct children are visited, and the insides of unnamed containers that animate somewhere.
// The diagnostics below make the cached parts and the dead pointer areas visible.
class ScreenOptimizer : public virtual common::commands::ICommand {
public:
    explicit ScreenOptimizer(std::shared_ptr<platform::display::DisplayContainer> container);

    void execute() override;

    // Everything marked (testCache) or deaf to the pointer (testMouse) in the tree turns 0.15 opaque.
    void testCache();
    void testMouse();

    static void markForCaching(platform::display::DisplayObject& object);
    static bool isMarkedForCaching(const platform::display::DisplayObject& object);
    // Nameless, as the drawing tool leaves placed objects: "" or "instance" followed by anything.
    static bool isUnnamed(const platform::display::DisplayObject& object);

private:
    void optimize(platform::display::DisplayObject& object);

    std::shared_ptr<platform::display::DisplayContainer> container_;
};

}  // namespace boltreef::game::ui
