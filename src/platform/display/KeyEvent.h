#pragma once
#include "platform/display/Event.h"

namespace boltreef::platform::display {

// Key codes as the game checks them (letters are their upper-case character codes).
namespace KeyCode {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALT = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
constexpr int R = 82;
constexpr int F11 = 122;
constexpr int BACK = 0x01000004;  // the phone's hardware back key
}  // namespace KeyCode

class KeyEvent : public Event {
public:
    KeyEvent(std::string type, int keyCode, bool bubbles = true) : Event(std::move(type), bubbles), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

}  // namespace boltreef::platform::display
