#pragma once
#include <cstddef>
#include <deque>
#include <memory>

#include "platform/commands/AsincCommand.h"
#include "common/commands/ICancelableCommand.h"
#include "common/commands/IProcessable.h"
#include "platform/FrameTicker.h"

namespace boltreef::platform::commands {

// Runs a queue of processable targets, one after another, for a time budget per
// frame tick; completes on the tick at which no target is left.
class EnterFrameProcessor : public AsincCommand, public common::commands::ICancelableCommand, private IFrameListener {
public:
    static constexpr double DEFAULT_TIME_LIMIT = 50;  // milliseconds per frame tick

    explicit EnterFrameProcessor(double timeLimitMs = DEFAULT_TIME_LIMIT);
    ~EnterFrameProcessor() override;

    double timeLimit() const { return timeLimit_; }  // milliseconds
    // Takes effect from the next tick, also while running.
    void setTimeLimit(double milliseconds) { timeLimit_ = milliseconds; }

    void addTarget(std::shared_ptr<common::commands::IProcessable> target);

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

    std::deque<std::shared_ptr<common::commands::IProcessable>> queue_;
    std::shared_ptr<common::commands::IProcessable> current_;
    double timeLimit_;
    FrameTicker* ticker_ = nullptr;  // set while listening
};

}  // namespace boltreef::platform::commands
