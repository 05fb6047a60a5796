/*
 * Builds a resizable text box from a picture template. The constructor finds the named parts and
 * takes the starting size from the bounds part; later size changes store a side and run layout,
 * which fits the parts to it. The words live only in the field, so the config methods read and
 * write them there.
 */
#include "game/location/elements/tips/TextTip.h"

#include "common/errors/ContractErrors.h"
#include "common/utils/StringUtil.h"
#include "game/location/LocationTemplates.h"
#include "game/ui/UIUtil.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"

namespace boltreef::game::location::elements::tips {

namespace {

// Throws on a missing part, so the constructor can use the result without a null check.
std::shared_ptr<platform::display::DisplayObject> part(const platform::display::DisplayContainer& picture, const char* name) {
    auto child = picture.getChildByName(name);
    if (!child) throw common::errors::ItemNotFoundError(std::string(TextTip::GRAPHIC) + " has no " + name);
    return child;
}

}  // namespace

TextTip::TextTip() : picture_(LocationTemplates::instantiate(GRAPHIC)) {
    bounds_ = part(*picture_, BOUNDS);
    back_ = part(*picture_, BACK);
    // The cast gives null when the part exists but is of another class, hence the second check.
    field_ = std::dynamic_pointer_cast<platform::display::TextField>(part(*picture_, FIELD));
    if (!field_) throw common::errors::GameError(std::string(GRAPHIC) + ": " + FIELD + " is not a text field");
    // Read before layout runs, because layout writes the stored size back to the bounds.
    width_ = bounds_->width();
    height_ = bounds_->height();
    bounds_->setVisible(false);
    // Only the box itself takes pointer input.
    picture_->setMouseEnabled(false);
    picture_->setMouseChildren(true);
    back_->setMouseEnabled(true);
    ui::UIUtil::initTextField(*field_);
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setMouseEnabled(true);
    layout();
}

void TextTip::setWidth(double width) {
    width_ = width;
    layout();
}

void TextTip::setHeight(double height) {
    height_ = height;
    layout();
}

std::string TextTip::text() const { return common::utils::StringUtil::trim(field_->text()); }

void TextTip::setText(std::string text) { field_->setText(std::move(text)); }

ICustomComponent::Config TextTip::getConfig() const { return {{"text", text()}}; }

// A config without a "text" entry leaves the current words alone.
void TextTip::applyConfig(const Config& config) {
    if (auto text = config.find("text"); text != config.end()) setText(text->second);
}

void TextTip::layout() {
    // The field's own offset serves as the margin on both sides: in a box 200 wide, a field at x =
    // 10 becomes 180 wide.
    field_->setBoxSize(width_ - 2 * field_->x(), height_ - 2 * field_->y());
    back_->setWidth(width_);
    back_->setHeight(height_);
    bounds_->setWidth(width_);
    bounds_->setHeight(height_);
}

}  // namespace boltreef::game::location::elements::tips
