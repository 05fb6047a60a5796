/*
 * Builds a screen around a drawn template and gives it the behaviour the game's screens share. The
 * steps run in a fixed order after construction: template and switches, then music, then the
 * derived prepare(), which can therefore look up parts by name. Button handlers are tied to the
 * screen's lifetime, while arrival and key presses are handled by overridable hooks.
 */
#include "game/screens/AppScreen.h"

#include "game/ui/UIUtil.h"
#include "gui/UI.h"
#include "platform/display/KeyEvent.h"

namespace boltreef::game::screens {

using platform::display::AnimatedClip;
using platform::display::DisplayContainer;

AppScreen::AppScreen(const std::string& templateName) : templateName_(templateName) {}

void AppScreen::setUp() {
    // The virtual calls made from here reach the derived overrides because the object is already
    // complete; from the constructor they would not.
    if (!templateName_.empty()) attachContent();
    chooseMusic();
    prepare();
}

const std::shared_ptr<AnimatedClip>& AppScreen::content() const {
    // A static empty pointer lets a screen without a template return a reference that stays valid.
    static const std::shared_ptr<AnimatedClip> none;
    return template_ ? template_->clip() : none;
}

void AppScreen::attachContent() {
    template_ = std::make_unique<ui::DrawnTemplate>(templateName_);
    addChild(template_->clip());
    // A template without the named clip gives null, and then no switch is made.
    if (auto sound = soundControl()) switches_.push_back(std::make_unique<media::MuteButton>(sound, app().sound()));
    if (auto musicSwitch = musicControl()) switches_.push_back(std::make_unique<media::MuteButton>(musicSwitch, app().music()));
}

void AppScreen::chooseMusic() {
    media::MusicPlayer& player = app().music();
    if (const auto wanted = music()) {
        // A screen whose music already plays leaves it running.
        if (player.musicClass() != std::optional<std::string>(std::string(*wanted))) player.playLoop(*wanted);
    } else {
        player.stop();
    }
}

std::shared_ptr<AnimatedClip> AppScreen::soundControl() const {
    return template_ ? std::dynamic_pointer_cast<AnimatedClip>(content()->getChildByName("mcSound")) : nullptr;
}

std::shared_ptr<AnimatedClip> AppScreen::musicControl() const {
    return template_ ? std::dynamic_pointer_cast<AnimatedClip>(content()->getChildByName("mcMusic")) : nullptr;
}

void AppScreen::onAdd() {
    // A new screen closes what was open over the old one, topmost first.
    while (gui::UI::dialogExists()) gui::UI::hideDialog();
}

void AppScreen::onKeyPress(const platform::display::KeyEvent& event) {
    // No field of this game takes typed text, so Backspace is always "back".
    if (event.keyCode() == platform::display::KeyCode::BACKSPACE) doBackAction();
}

// shared_from_this() needs a shared_ptr that already owns the screen, so this must not be called
// from a constructor.
std::weak_ptr<const void> AppScreen::lifetime() const { return std::static_pointer_cast<const void>(shared_from_this()); }

void AppScreen::prepareButton(const std::string& name, std::function<void()> handler) {
    ui::UIUtil::initButton(*part(name), std::move(handler), lifetime());
}

void AppScreen::prepareBackground(const std::string& name) { ui::UIUtil::optimizeBackground(*partAs<DisplayContainer>(name)); }

}  // namespace boltreef::game::screens
