#pragma once
#include <memory>
#include <string>

#include "game/location/elements/tips/ICustomComponent.h"

namespace boltreef::platform::display {
class DisplayContainer;
class DisplayObject;
class TextField;
}  // namespace boltreef::platform::display

namespace boltreef::game::location::elements::tips {

// A box of plain words (McTextTip): its field wraps the text inside the box, keeping the margins
// the picture gives it, and its back and bounds take the box's size.
class TextTip : public ICustomComponent {
public:
    static constexpr const char* GRAPHIC = "McTextTip";
    static constexpr const char* BOUNDS = "mcBounds";
    static constexpr const char* FIELD = "txtField";
    static constexpr const char* BACK = "mcBack";

    // The box at the size its picture is drawn.
    TextTip();

    const std::shared_ptr<platform::display::DisplayContainer>& picture() const { return picture_; }
    platform::display::TextField& field() const { return *field_; }

    double width() const { return width_; }
    void setWidth(double width);
    double height() const { return height_; }
    void setHeight(double height);

    // The field's words without the white space around them.
    std::string text() const;
    void setText(std::string text);

    Config getConfig() const override;
    void applyConfig(const Config& config) override;

private:
    void layout();

    std::shared_ptr<platform::display::DisplayContainer> picture_;
    std::shared_ptr<platform::display::DisplayObject> bounds_;
    std::shared_ptr<platform::display::DisplayObject> back_;
    std::shared_ptr<platform::display::TextField> field_;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace boltreef::game::location::elements::tips
