#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/app/AppController.h"
#include "game/ui/DrawnTemplate.h"
#include "gui/controls/DialogBase.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::game::location {
class GameLocation;
}

namespace boltreef::game::dialogs {

// A dialog of the game around a drawn template (700 x 525, shown at the top left): the template
// is prepared like a screen's (frame label, link buttons, optimiser); Space runs the default
// action, which closes the dialog unless a dialog says otherwise.
class AppDialog : public gui::controls::DialogBase, public app::AppController {
public:
    const std::shared_ptr<platform::display::AnimatedClip>& content() const { return template_.clip(); }
    // The running level (NotInitializedError without one).
    location::GameLocation& loc() const;

protected:
    explicit AppDialog(const std::string& templateName);

    void onKeyPress(const platform::display::KeyEvent& event) override;

    std::shared_ptr<platform::display::DisplayObject> part(const std::string& name) const { return template_.part(name); }
    template <class T>
    std::shared_ptr<T> partAs(const std::string& name) const {
        return template_.partAs<T>(name);
    }
    // Press sound and click handler.
    void prepareButton(const std::string& name, std::function<void()> handler);
    void prepareBackground(const std::string& name);
    void setText(const std::string& name, const std::string& text);

private:
    ui::DrawnTemplate template_;
};

}  // namespace boltreef::game::dialogs
