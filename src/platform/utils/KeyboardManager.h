#pragma once
#include <memory>
#include <set>

#include "common/events/EventSender.h"
#include "platform/display/Event.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/Stage.h"

namespace boltreef::platform::utils {

// The keys held down on the stage. One instance, made on first use over the stage
// of StageReference (NotInitializedError before that); it follows key down, key
// up and the application's deactivation, which forgets every key.
class KeyboardManager {
public:
    using KeyEventSender = common::events::EventSender<KeyboardManager, display::KeyEvent>;

    ~KeyboardManager();
    KeyboardManager(const KeyboardManager&) = delete;
    KeyboardManager& operator=(const KeyboardManager&) = delete;

    static KeyboardManager& instance();
    static bool isKeyPressed(int keyCode) { return instance().pressed_.contains(keyCode); }
    static void clearKeys() { instance().pressed_.clear(); }
    static KeyEventSender& pressEvent() { return instance().pressEvent_; }
    static KeyEventSender& releaseEvent() { return instance().releaseEvent_; }
    // Unsubscribes and drops the instance; the next use makes a new one over the
    // current stage (a new backend, a test).
    static void reset();

private:
    explicit KeyboardManager(const std::shared_ptr<display::Stage>& stage);
    void onKeyDown(display::Event& event);
    void onKeyUp(display::Event& event);
    void onDeactivate(display::Event& event);

    std::weak_ptr<display::Stage> stage_;
    std::set<int> pressed_;
    KeyEventSender pressEvent_{*this};
    KeyEventSender releaseEvent_{*this};
};

}  // namespace boltreef::platform::utils
