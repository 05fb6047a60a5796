/*
 * Turns key presses on the stage into a quit request or a toggle of the debug overlay. The manager
 * listens between initialize and dispose and holds the stage weakly, so it locks the pointer
 * before using it and does nothing with a stage that is gone. The overlay is built on the first
 * toggle and afterwards only shown or hidden, until dispose drops it.
 */
#include "game/services/DeviceKeyboardManager.h"

#include "game/services/AneUtil.h"
#include "game/services/LibConsts.h"
#include "game/services/MovieMonitor.h"
#include "platform/display/KeyEvent.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::services {

using platform::display::Event;
namespace KeyCode = platform::display::KeyCode;
using platform::display::KeyEvent;

DeviceKeyboardManager& DeviceKeyboardManager::instance() {
    static DeviceKeyboardManager manager;
    return manager;
}

DeviceKeyboardManager::~DeviceKeyboardManager() { dispose(); }

void DeviceKeyboardManager::initialize(const std::shared_ptr<platform::display::Stage>& stage) {
    // Comes before the null check, so a null stage leaves the manager listening nowhere and a
    // repeated call does not register the listeners twice.
    dispose();
    if (!stage) return;
    stage_ = stage;
    stage->addEventListener(Event::KEY_DOWN, downListener_);
    stage->addEventListener(Event::KEY_UP, upListener_);
}

void DeviceKeyboardManager::dispose() {
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(Event::KEY_DOWN, downListener_);
        stage->removeEventListener(Event::KEY_UP, upListener_);
    }
    stage_.reset();
    // Detaching comes before the reset, while the pointer can still name the overlay.
    if (monitor_) platform::utils::DisplayUtil::detachFromDisplay(monitor_.get());
    monitor_.reset();
}

void DeviceKeyboardManager::onKeyDown(Event& event) {
    const int key = static_cast<KeyEvent&>(event).keyCode();
    if (key == KeyCode::BACK || key == KeyCode::ESCAPE) {
        // The platform's own handling of the key (leaving the app) is not wanted: the game asks.
        event.stopPropagation();
        AneUtil::exitGame();
    } else if ((key == MENU || key == DESKTOP_MENU) && LibConsts::isDebug) {
        toggleMonitor();
    }
}

void DeviceKeyboardManager::toggleMonitor() {
    auto stage = stage_.lock();
    if (!stage) return;
    if (!monitor_) {
        monitor_ = std::make_shared<MovieMonitor>();
        // Starts hidden so that the flip below shows it on the first press.
        monitor_->setVisible(false);
        stage->addChild(monitor_);
    }
    monitor_->setVisible(!monitor_->visible());
    // Moves it to the last index, above children added since; among 5 children that is index 4.
    if (monitor_->visible() && monitor_->parent() != nullptr) monitor_->parent()->setChildIndex(monitor_.get(), monitor_->parent()->numChildren() - 1);
}

}  // namespace boltreef::game::services
