#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

namespace boltreef::game::ui {

// One-line preparations of the parts of a drawn template.
class UIUtil {
public:
    UIUtil() = delete;

    using Handler = std::function<void()>;
    using ButtonHandler = std::function<void(platform::display::DisplayObject&)>;

    // No pointer input, itself or through its children; marked for caching.
    static void optimizeBackground(platform::display::DisplayContainer& container);
    static void optimizeSprite(platform::display::DisplayContainer& container);
    // The text cannot be selected and takes no pointer input; with a value it shows it.
    static void initTextField(platform::display::TextField& field, std::optional<std::string> value = std::nullopt);
    static void initTextField(platform::display::TextField& field, int value) { initTextField(field, std::to_string(value)); }
    // Each press plays the button sound; each click calls the handler (with the button, in the
    // second form). With a guard the handler is silent once the guard has expired: pass the
    // owner's weak_from_this() when the handler reaches into its owner.
    static void initButton(platform::display::DisplayObject& button, Handler handler, std::weak_ptr<const void> guard = {});
    static void initButton(platform::display::DisplayObject& button, ButtonHandler handler, std::weak_ptr<const void> guard = {});
    // Pointer input exactly when enabled (a button's own flag too); opacity 1 or 0.5.
    static void setEnabled(platform::display::DisplayObject& object, bool enabled);
};

}  // namespace boltreef::game::ui
