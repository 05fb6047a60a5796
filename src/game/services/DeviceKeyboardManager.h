#pragma once
#include <memory>

#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace boltreef::game::services {

class MovieMonitor;

// The phone's hardware keys, heard on the stage: the back key (Escape on a desktop) asks
// whether to quit; the menu key ('M' on a desktop) shows and hides the performance overlay
// when LibConsts::isDebug. One instance, set up at start-up.
class DeviceKeyboardManager {
public:
    static constexpr int MENU = 0x01000012;  // the phone's hardware menu key
    static constexpr int DESKTOP_MENU = 'M';

    ~DeviceKeyboardManager();
    DeviceKeyboardManager(const DeviceKeyboardManager&) = delete;
    DeviceKeyboardManager& operator=(const DeviceKeyboardManager&) = delete;

    static DeviceKeyboardManager& instance();
    // Listens on `stage` from now on (again: on the new stage only).
    void initialize(const std::shared_ptr<platform::display::Stage>& stage);
    // Stops listening and drops the overlay.
    void dispose();
    // The overlay, once the menu key has made it.
    MovieMonitor* monitor() const { return monitor_.get(); }

private:
    DeviceKeyboardManager() = default;
    void onKeyDown(platform::display::Event& event);
    void onKeyUp(platform::display::Event&) {}
    void toggleMonitor();

    std::weak_ptr<platform::display::Stage> stage_;
    std::shared_ptr<MovieMonitor> monitor_;
    platform::display::EventListener downListener_ =
        platform::display::EventListener::bind(this, &DeviceKeyboardManager::onKeyDown);
    platform::display::EventListener upListener_ = platform::display::EventListener::bind(this, &DeviceKeyboardManager::onKeyUp);
};

}  // namespace boltreef::game::services
