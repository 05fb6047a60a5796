/*
 * Gives a dialog a one-shot timeout that runs its default action, which here is closing.
 * setTimeout starts the timer if the dialog is on the stage, otherwise onStage starts it on
 * arrival.
 */
#include "gui/controls/DialogBase.h"

#include "gui/UI.h"
#include "platform/Runtime.h"

namespace boltreef::gui::controls {

using platform::display::Event;

DialogBase::DialogBase(std::string name) : WindowBase(std::move(name)) {}

DialogBase::~DialogBase() {
    cancelTimer();
    removeEventListener(Event::ADDED_TO_STAGE, stageListener_);
}

void DialogBase::show(std::optional<platform::display::Point> position) {
    UI::showDialog(std::static_pointer_cast<WindowBase>(shared_from_this()), position);
}

void DialogBase::doDefaultAction() { closeWindow(); }

void DialogBase::setTimeout(double milliseconds) {
    // timeout_ is never reset, so only the first positive value counts, even after the timer has
    // fired.
    if (milliseconds <= 0 || timeout_ > 0) return;
    timeout_ = milliseconds;
    if (stage() != nullptr) {
        startTimer();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, stageListener_);
    }
}

void DialogBase::onStage(Event& event) {
    // Ignores an event whose target is another object, such as a child.
    if (event.target() != this) return;
    removeEventListener(Event::ADDED_TO_STAGE, stageListener_);
    startTimer();
}

void DialogBase::startTimer() {
    // Kept by the runtime's timers; cancelled when the dialog goes first.
    timer_ = platform::Runtime::instance().startTimer(timeout_, [this] { onTimeout(); });
}

void DialogBase::onTimeout() {
    timer_ = 0;
    if (stage() == nullptr) return;
    // Closing may drop the last outside reference, so this one keeps the dialog alive until the
    // action returns.
    const auto keepAlive = shared_from_this();
    doDefaultAction();
}

void DialogBase::cancelTimer() {
    if (timer_ != 0 && platform::Runtime::isInstalled()) platform::Runtime::instance().timers().cancel(timer_);
    timer_ = 0;
}

}  // namespace boltreef::gui::controls
