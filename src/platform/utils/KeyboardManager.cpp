/*
 * Tracks which keys are down from the stage's key events and passes each one on to its own
 * listeners. The single instance is created on first use, and it listens to the stage from
 * construction until it is destroyed.
 */
#include "platform/utils/KeyboardManager.h"

#include "platform/utils/StageReference.h"

namespace boltreef::platform::utils {

using display::Event;
using display::EventListener;

namespace {
std::unique_ptr<KeyboardManager>& slot() {
    static std::unique_ptr<KeyboardManager> manager;
    return manager;
}
}  // namespace

KeyboardManager& KeyboardManager::instance() {
    auto& manager = slot();
    // The stage is taken once, at creation; a later one is picked up only after reset.
    if (!manager) manager.reset(new KeyboardManager(StageReference::stagePointer()));
    return *manager;
}

// Destroys the manager, so references obtained from instance must not be used afterwards.
void KeyboardManager::reset() { slot().reset(); }

KeyboardManager::KeyboardManager(const std::shared_ptr<display::Stage>& stage) : stage_(stage) {
    stage->addEventListener(Event::KEY_DOWN, EventListener::bind(this, &KeyboardManager::onKeyDown));
    stage->addEventListener(Event::KEY_UP, EventListener::bind(this, &KeyboardManager::onKeyUp));
    stage->addEventListener(Event::DEACTIVATE, EventListener::bind(this, &KeyboardManager::onDeactivate));
}

KeyboardManager::~KeyboardManager() {
    // The stage is held weakly and may already be gone.
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(Event::KEY_DOWN, EventListener::bind(this, &KeyboardManager::onKeyDown));
        stage->removeEventListener(Event::KEY_UP, EventListener::bind(this, &KeyboardManager::onKeyUp));
        stage->removeEventListener(Event::DEACTIVATE, EventListener::bind(this, &KeyboardManager::onDeactivate));
    }
}

void KeyboardManager::onKeyDown(Event& event) {
    auto* key = dynamic_cast<display::KeyEvent*>(&event);
    if (!key) return;
    // Recorded before the dispatch, so press listeners already find the key among the pressed
    // ones.
    pressed_.insert(key->keyCode());
    pressEvent_.dispatch(*key);
}

void KeyboardManager::onKeyUp(Event& event) {
    auto* key = dynamic_cast<display::KeyEvent*>(&event);
    if (!key) return;
    pressed_.erase(key->keyCode());
    releaseEvent_.dispatch(*key);
}

// Forgets held keys, whose release may happen while the program is inactive; no release events are
// sent for them.
void KeyboardManager::onDeactivate(Event&) { pressed_.clear(); }

}  // namespace boltreef::platform::utils
