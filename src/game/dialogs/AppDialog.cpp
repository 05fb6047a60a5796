#include "game/dialogs/AppDialog.h"

#include "common/errors/ContractErrors.h"
#include "game/location/GameLocation.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/ScreenOptimizer.h"
#include "game/ui/UICustomizer.h"
#include "game/ui/UIUtil.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::game::dialogs {

using platform::display::DisplayObject;

AppDialog::AppDialog(const std::string& templateName) : DialogBase(templateName), templateName_(templateName) {
    content_ = std::dynamic_pointer_cast<platform::display::AnimatedClip>(platform::symbols::SymbolLibrary::instance().create(templateName));
    if (!content_) throw common::errors::GameError("Dialog template is not a clip: " + templateName);
    content_->setMouseEnabled(false);
    addChild(content_);
    ui::UICustomizer(content_).execute();
    ui::LinkScanner(content_, true).execute();
    ui::ScreenOptimizer(content_).execute();
}

location::GameLocation& AppDialog::loc() const { return location::GameLocation::current(); }

void AppDialog::onKeyPress(const platform::display::KeyEvent& event) {
    if (event.keyCode() == platform::display::KeyCode::SPACE) doDefaultAction();
}

std::shared_ptr<DisplayObject> AppDialog::part(const std::string& name) const {
    auto found = content_->getChildByName(name);
    if (!found) throw common::errors::ItemNotFoundError("Part is not found in " + templateName_ + ": " + name);
    return found;
}

void AppDialog::throwWrongKind(const std::string& name) const {
    throw common::errors::GameError("Part " + name + " of " + templateName_ + " is not of the kind the dialog needs");
}

void AppDialog::prepareButton(const std::string& name, std::function<void()> handler) {
    // The buttons are the dialog's own children: a click can only come while the dialog lives.
    ui::UIUtil::initButton(*part(name), std::move(handler));
}

void AppDialog::prepareBackground(const std::string& name) {
    ui::UIUtil::optimizeBackground(*partAs<platform::display::DisplayContainer>(name));
}

void AppDialog::setText(const std::string& name, const std::string& text) {
    ui::UIUtil::initTextField(*partAs<platform::display::TextField>(name), text);
}

}  // namespace boltreef::game::dialogs
