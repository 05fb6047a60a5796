#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineProcessor.h"
#include "platform/FrameTicker.h"

namespace boltreef::engine::core {

// The frame loop of one engine: a tick counter and an intrusive list of
// processors run in order of joining. New processors wait in a queue and join
// at the end of a tick, so callbacks may add and remove freely while it runs.
// A tick allocates nothing.
class ProcessManager : private platform::IFrameListener {
public:
    // `owner` is the element that owns this manager (its engine), kept alive through each tick.
    explicit ProcessManager(ElementBase* owner = nullptr);
    ~ProcessManager() override;
    ProcessManager(const ProcessManager&) = delete;
    ProcessManager& operator=(const ProcessManager&) = delete;

    // Subscribes to / unsubscribes from the display's frame tick.
    void start();
    void stop();
    bool isSubscribed() const { return subscribed_; }

    // One tick: count, walk the list, then let the queue join.
    void doStep();
    // Queues the processor; it joins the list at the end of the next tick.
    void addProcessor(std::shared_ptr<EngineProcessor> processor);

    std::uint32_t currentTick() const { return currentTick_; }
    std::size_t processorCount() const { return listSize_; }
    std::size_t queuedCount() const { return queue_.size(); }

private:
    void onFrame() override { doStep(); }
    void unlink(EngineProcessor& processor);

    ElementBase* owner_;
    std::shared_ptr<EngineProcessor> head_;
    EngineProcessor* tail_ = nullptr;
    std::size_t listSize_ = 0;
    std::vector<std::shared_ptr<EngineProcessor>> queue_;
    std::uint32_t currentTick_ = 0;
    int walkDepth_ = 0;  // walks under way: more than 1 while a callback forces a tick
    bool subscribed_ = false;
};

}  // namespace boltreef::engine::core
