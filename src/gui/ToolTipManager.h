#pragma once
#include <map>
#include <memory>
#include <string>

#include "gui/ManagerBase.h"
#include "platform/display/DisplayObject.h"
#include "platform/utils/MessageBundle.h"

namespace boltreef::gui {

// Text tooltips for registered objects: the pointer over an object shows the tooltip renderer's
// picture at the pointer, faded in after SHOW_DELAY over SHOW_DURATION; the pointer leaving, or
// the object leaving the stage, hides it. Registrations hold their objects weakly.
class ToolTipManager : public ManagerBase {
public:
    static constexpr double SHOW_DELAY = 400;     // milliseconds
    static constexpr double SHOW_DURATION = 100;  // milliseconds

    struct TargetData {
        std::string message;
        std::shared_ptr<platform::utils::MessageBundle> bundle;
    };

    explicit ToolTipManager(UI& ui) : ManagerBase(ui) {}
    ~ToolTipManager() override;

    void registerObject(const std::shared_ptr<platform::display::DisplayObject>& object, const std::string& message,
                        std::shared_ptr<platform::utils::MessageBundle> bundle = nullptr);
    void unregisterObject(const platform::display::DisplayObject* object);
    bool isRegistered(const platform::display::DisplayObject* object) const;
    bool isShown() const { return shown_; }
    void hide();

private:
    struct Entry {
        std::weak_ptr<platform::display::DisplayObject> object;
        TargetData data;
    };
    void onOver(platform::display::Event& event);
    void onOut(platform::display::Event& event);
    void onMove(platform::display::Event& event);
    void updatePosition();
    void listen(platform::display::DisplayObject& object, bool on);
    void forgetExpired();

    std::map<const platform::display::DisplayObject*, Entry> targets_;
    std::shared_ptr<platform::display::DisplayObject> content_;  // while shown
    bool shown_ = false;
    std::shared_ptr<const char> alive_ = std::make_shared<char>();  // guards the fade-in tween

    platform::display::EventListener overListener_ = platform::display::EventListener::bind(this, &ToolTipManager::onOver);
    platform::display::EventListener outListener_ = platform::display::EventListener::bind(this, &ToolTipManager::onOut);
    platform::display::EventListener moveListener_ = platform::display::EventListener::bind(this, &ToolTipManager::onMove);
};

}  // namespace boltreef::gui
