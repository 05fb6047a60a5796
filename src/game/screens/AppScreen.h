#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/AppController.h"
#include "game/ui/DrawnTemplate.h"
#include "gui/controls/WindowBase.h"
#include "media/MuteButton.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::game::screens {

// A screen of the game: a window around a drawn template. Made with `create`, which first
// prepares the template (frame label, link buttons, optimiser), connects the sound and music
// switches and chooses the music, then lets the screen prepare its own parts (`prepare`). When
// it arrives it closes every open dialog; Backspace is its "back".
class AppScreen : public gui::controls::WindowBase, public app::AppController {
public:
    template <class Screen, class... Args>
    static std::shared_ptr<Screen> create(Args&&... args) {
        auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
        screen->setUp();
        return screen;
    }

    const std::shared_ptr<platform::display::AnimatedClip>& content() const;

    // The background music; none stops the music.
    virtual std::optional<std::string_view> music() const { return std::nullopt; }
    virtual void doBackAction() {}

protected:
    // `templateName`: the drawn template (a symbol); none for a screen without one.
    explicit AppScreen(const std::string& templateName = {});

    // The screen's own preparation, after the base's.
    virtual void prepare() {}
    virtual std::shared_ptr<platform::display::AnimatedClip> soundControl() const;
    virtual std::shared_ptr<platform::display::AnimatedClip> musicControl() const;

    void onAdd() override;
    void onKeyPress(const platform::display::KeyEvent& event) override;

    // A named part of the template; a missing one is a fault of the art (ItemNotFoundError naming it).
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& name) const { return template_->part(name); }
    template <class T>
    std::shared_ptr<T> partAs(const std::string& name) const {
        return template_->partAs<T>(name);
    }
    // Prepares the named button: press sound, click calls `handler` (silent once the screen is gone).
    void prepareButton(const std::string& name, std::function<void()> handler);
    void prepareBackground(const std::string& name);
    std::weak_ptr<const void> lifetime() const;

private:
    void setUp();
    void attachContent();
    void chooseMusic();

    std::string templateName_;
    std::unique_ptr<ui::DrawnTemplate> template_;
    std::vector<std::unique_ptr<media::MuteButton>> switches_;
};

}  // namespace boltreef::game::screens
