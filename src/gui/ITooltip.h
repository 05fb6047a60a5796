#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace boltreef::gui {

// What a tooltip looks like: the application supplies one (UI::setTooltipRenderer).
class ITooltip {
public:
    virtual ~ITooltip() = default;
    // The picture shown over the window; the same object every time.
    virtual std::shared_ptr<platform::display::DisplayObject> content() = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace boltreef::gui
