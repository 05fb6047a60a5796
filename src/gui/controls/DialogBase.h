#pragma once
#include <optional>

#include "gui/controls/WindowBase.h"
#include "platform/TimerQueue.h"

namespace boltreef::gui::controls {

// A window shown over the screen, above the dimming frame, until it closes. It may run its
// default action by itself after a timeout.
class DialogBase : public WindowBase {
public:
    explicit DialogBase(std::string name = {});
    ~DialogBase() override;

    // Shows the dialog through the UI, at `position` or centred.
    void show(std::optional<platform::display::Point> position = std::nullopt);

    // Subscribes `handler` to the close event; returns the dialog for chaining.
    template <class Handler>
    DialogBase& onClose(const Handler& handler) {
        closeEvent().addListener(handler);
        return *this;
    }

    // Runs doDefaultAction `milliseconds` after the dialog is on the stage (at once counted
    // from now if it already is). Ignored when not positive or when a timeout is set already.
    void setTimeout(double milliseconds);
    double timeout() const { return timeout_; }

    // What Space (or the timeout) does; the base closes the dialog.
    virtual void doDefaultAction();

private:
    void onStage(platform::display::Event& event);
    void startTimer();
    void onTimeout();
    void cancelTimer();

    double timeout_ = 0;
    platform::TimerQueue::TimerId timer_ = 0;
    platform::display::EventListener stageListener_ = platform::display::EventListener::bind(this, &DialogBase::onStage);
};

}  // namespace boltreef::gui::controls
