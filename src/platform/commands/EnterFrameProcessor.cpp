/*
 * Spreads queued work over frame ticks: execute() subscribes to the runtime's ticker, and
 * onFrame() steps the current target until the budget is spent, moving to the next whenever one
 * completes.
 */
#include "platform/commands/EnterFrameProcessor.h"

#include "common/errors/ContractErrors.h"
#include "platform/Runtime.h"

namespace boltreef::platform::commands {

EnterFrameProcessor::EnterFrameProcessor(double timeLimitMs) : timeLimit_(timeLimitMs) {}

EnterFrameProcessor::~EnterFrameProcessor() { stopListening(); }

void EnterFrameProcessor::addTarget(std::shared_ptr<common::commands::IProcessable> target) {
    if (!target) throw common::errors::NullPointerError();
    queue_.push_back(std::move(target));
}

void EnterFrameProcessor::execute() {
    // With nothing queued it still subscribes, so completion comes on a tick, not inside
    // execute().
    if (!current_) takeNextTarget();
    if (!ticker_) {
        ticker_ = &Runtime::instance().frames();
        ticker_->addListener(*this);
    }
}

void EnterFrameProcessor::cancel() { stopListening(); }

void EnterFrameProcessor::onFrame() {
    const auto& runtime = Runtime::instance();
    const double start = runtime.now();
    // At least one step per tick, however small the budget.
    while (current_) {
        current_->process();
        if (!isRunning()) return;  // a target cancelled us
        if (current_->completed()) takeNextTarget();
        // Checked only between steps, so a tick can overrun: with a limit of 50 and steps of 20
        // ms, three run and it ends at 60.
        if (runtime.now() - start >= timeLimit_) break;
    }
    if (!current_) {
        // Unsubscribes first, so a completion listener can call execute() and subscribe afresh.
        stopListening();
        dispatchComplete();
    }
}

void EnterFrameProcessor::takeNextTarget() {
    if (queue_.empty()) {
        // A null current_ tells onFrame() that no work is left.
        current_.reset();
        return;
    }
    current_ = std::move(queue_.front());
    queue_.pop_front();
}

void EnterFrameProcessor::stopListening() {
    if (!ticker_) return;
    // The ticker belongs to the installed runtime; if that is gone, so is our entry.
    if (Runtime::isInstalled() && &Runtime::instance().frames() == ticker_) {
        ticker_->removeListener(*this);
    }
    ticker_ = nullptr;
}

}  // namespace boltreef::platform::commands
