#pragma once
#include <cstddef>
#include <deque>
#include <memory>

#include "common/commands/AsincCommand.h"
#include "common/commands/ICancelableCommand.h"
#include "common/commands/IProcessable.h"
#include "platform/FrameTicker.h"

namespace boltreef::common::commands {

// Runs a queue of processable targets, one after another, for a time budget per
// frame tick; completes on the tick at which no target is left.
class EnterFrameProcessor : public AsincCommand, public ICancelableCommand, private platform::IFrameListener {
public:
    static constexpr double DEFAULT_TIME_LIMIT = 50;  // milliseconds per frame tick

    explicit EnterFrameProcessor(double timeLimitMs = DEFAULT_TIME_LIMIT);
    ~EnterFrameProcessor() override;

    double timeLimit() const { return timeLimit_; }  // milliseconds
    // Takes effect from the next tick, also while running.
    void setTimeLimit(double milliseconds) { timeLimit_ = milliseconds; }

    void addTarget(std::shared_ptr<IProcessable> target);

    // Takes the first target and starts listening to frame ticks. After a cancel,
    // executing again resumes the interrupted target.
    void execute() override;
    // Stops listening; no completion follows.
    void cancel() override;

    bool isRunning() const { return ticker_ != nullptr; }
    // Targets still waiting behind the current one.
    std::size_t queuedCount() const { return queue_.size(); }

private:
    void onFrame() override;
    void takeNextTarget();
    void stopListening();

    std::deque<std::shared_ptr<IProcessable>> queue_;
    std::shared_ptr<IProcessable> current_;
    double timeLimit_;
    platform::FrameTicker* ticker_ = nullptr;  // set while listening
};

}  // namespace boltreef::common::commands
