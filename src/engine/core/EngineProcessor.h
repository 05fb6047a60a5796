#pragma once
#include <memory>
#include <string_view>

#include "common/events/Callback.h"

namespace boltreef::engine::core {

class ElementBase;

// One per-tick callback in a ProcessManager's list. Once disposed it never runs
// again and leaves the list when the walk next reaches it.
class EngineProcessor {
public:
    explicit EngineProcessor(common::events::Callback<> callback) : callback_(std::move(callback)) {}
    virtual ~EngineProcessor() = default;
    EngineProcessor(const EngineProcessor&) = delete;
    EngineProcessor& operator=(const EngineProcessor&) = delete;

    // What one tick does.
    virtual void process() = 0;
    virtual std::string_view kindName() const = 0;

    bool isDisposed() const { return disposed_; }
    void markDisposed() { disposed_ = true; }

    // The element whose callback this is: kept alive while the callback runs, so a
    // component may remove itself from inside its own callback.
    void setOwner(std::weak_ptr<ElementBase> owner) { owner_ = std::move(owner); }
    const std::weak_ptr<ElementBase>& owner() const { return owner_; }

protected:
    void call() const { callback_(); }

private:
    friend class ProcessManager;
    common::events::Callback<> callback_;
    std::weak_ptr<ElementBase> owner_;
    bool disposed_ = false;
    // Links in the process manager's list; the forward link owns.
    std::shared_ptr<EngineProcessor> next_;
    EngineProcessor* prev_ = nullptr;
    bool linked_ = false;
};

// Calls its callback on every tick.
class FrameProcessor : public EngineProcessor {
public:
    using EngineProcessor::EngineProcessor;
    void process() override { call(); }
    std::string_view kindName() const override { return "FrameProcessor"; }
};

// Calls its callback once, on the Nth tick it runs, then disposes itself.
class DelayedProcessor : public EngineProcessor {
public:
    DelayedProcessor(common::events::Callback<> callback, unsigned frames)
        : EngineProcessor(std::move(callback)), framesLeft_(frames < 1 ? 1 : frames) {}
    void process() override {
        if (--framesLeft_ == 0) {
            call();
            markDisposed();
        }
    }
    std::string_view kindName() const override { return "DelayedProcessor"; }

private:
    unsigned framesLeft_;  // ticks
};

// Calls its callback on every Nth tick it runs, starting with the Nth.
class TimerProcessor : public EngineProcessor {
public:
    TimerProcessor(common::events::Callback<> callback, unsigned frames)
        : EngineProcessor(std::move(callback)), frameCount_(frames < 1 ? 1 : frames) {}
    void process() override {
        if (++frameNumber_ == frameCount_) {
            frameNumber_ = 0;
            call();
        }
    }
    std::string_view kindName() const override { return "TimerProcessor"; }

private:
    unsigned frameNumber_ = 0;  // ticks since the last fire
    unsigned frameCount_;       // ticks between fires
};

}  // namespace boltreef::engine::core
