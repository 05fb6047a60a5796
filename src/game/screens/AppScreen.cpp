#include "game/screens/AppScreen.h"

#include "common/errors/ContractErrors.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/ScreenOptimizer.h"
#include "game/ui/UICustomizer.h"
#include "game/ui/UIUtil.h"
#include "gui/UI.h"
#include "platform/display/KeyEvent.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::game::screens {

using platform::display::AnimatedClip;
using platform::display::DisplayContainer;
using platform::display::DisplayObject;

AppScreen::AppScreen(const std::string& templateName) : templateName_(templateName) {}

void AppScreen::setUp() {
    if (!templateName_.empty()) attachContent();
    chooseMusic();
    prepare();
}

void AppScreen::attachContent() {
    auto made = platform::symbols::SymbolLibrary::instance().create(templateName_);
    content_ = std::dynamic_pointer_cast<AnimatedClip>(made);
    if (!content_) throw common::errors::GameError("Screen template is not a clip: " + templateName_);
    // The content itself takes no hits; its parts do.
    content_->setMouseEnabled(false);
    addChild(content_);
    ui::UICustomizer(content_).execute();
    ui::LinkScanner(content_, true).execute();
    ui::ScreenOptimizer(content_).execute();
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
    return content_ ? std::dynamic_pointer_cast<AnimatedClip>(content_->getChildByName("mcSound")) : nullptr;
}

std::shared_ptr<AnimatedClip> AppScreen::musicControl() const {
    return content_ ? std::dynamic_pointer_cast<AnimatedClip>(content_->getChildByName("mcMusic")) : nullptr;
}

void AppScreen::onAdd() {
    // A new screen closes what was open over the old one, topmost first.
    while (gui::UI::dialogExists()) gui::UI::hideDialog();
}

void AppScreen::onKeyPress(const platform::display::KeyEvent& event) {
    // No field of this game takes typed text, so Backspace is always "back".
    if (event.keyCode() == platform::display::KeyCode::BACKSPACE) doBackAction();
}

std::shared_ptr<DisplayObject> AppScreen::part(const std::string& name) const {
    auto found = content_ ? content_->getChildByName(name) : nullptr;
    if (!found) throw common::errors::ItemNotFoundError("Part is not found in " + templateName_ + ": " + name);
    return found;
}

void AppScreen::throwWrongKind(const std::string& name) const {
    throw common::errors::GameError("Part " + name + " of " + templateName_ + " is not of the kind the screen needs");
}

std::weak_ptr<const void> AppScreen::lifetime() const { return std::static_pointer_cast<const void>(shared_from_this()); }

void AppScreen::prepareButton(const std::string& name, std::function<void()> handler) {
    ui::UIUtil::initButton(*part(name), std::move(handler), lifetime());
}

void AppScreen::prepareBackground(const std::string& name) { ui::UIUtil::optimizeBackground(*partAs<DisplayContainer>(name)); }

}  // namespace boltreef::game::screens
