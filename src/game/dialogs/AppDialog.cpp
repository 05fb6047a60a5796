/*
 * Ties a drawn template to the dialog base: the template's clip becomes a child of the dialog, and
 * the helpers find its parts by name for subclasses to prepare in their constructors.
 */
#include "game/dialogs/AppDialog.h"

#include "game/location/GameLocation.h"
#include "game/ui/UIUtil.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/TextField.h"

namespace boltreef::game::dialogs {


AppDialog::AppDialog(const std::string& templateName) : DialogBase(templateName), template_(templateName) {
    addChild(template_.clip());
}

// Looked up anew on each call, so the result follows whichever level is current.
location::GameLocation& AppDialog::loc() const { return location::GameLocation::current(); }

void AppDialog::onKeyPress(const platform::display::KeyEvent& event) {
    // Subclasses change what Space does by overriding doDefaultAction, not this method; other keys
    // do nothing here.
    if (event.keyCode() == platform::display::KeyCode::SPACE) doDefaultAction();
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
