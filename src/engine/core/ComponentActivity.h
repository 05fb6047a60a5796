#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "common/events/Callback.h"
#include "engine/core/EngineProcessor.h"

namespace boltreef::engine::core {

class ProcessManager;
class ElementBase;

// One component's table of per-tick callbacks, keyed by callback identity.
// Callbacks registered before the component is bound wait here and join the
// tick list, in registration order, when it is. A removed frame listener keeps its
// processor, and registering the same callback again reuses it once the tick list has
// let go of it, so a listener switched on and off (a clip that plays and stops) allocates
// nothing after the first time.
class ComponentActivity {
public:
    using Callback = common::events::Callback<>;

    // `owner` is the component (empty while it is still being constructed); with a process manager
    // the table is bound at once.
    ComponentActivity(std::weak_ptr<ElementBase> owner, ProcessManager* processManager);
    ComponentActivity(const ComponentActivity&) = delete;
    ComponentActivity& operator=(const ComponentActivity&) = delete;

    // The component whose callbacks these are (kept alive while one runs).
    void setOwner(std::weak_ptr<ElementBase> owner) { owner_ = std::move(owner); }
    void initialize(ProcessManager& processManager);
    // Marks every processor disposed and drops the table.
    void dispose();

    void addFrameListener(const Callback& callback);
    // Makes the processor of a frame listener now, without registering it: the first
    // addFrameListener of the callback then allocates nothing either.
    void prepareFrameListener(const Callback& callback);
    void addDelayedCall(double milliseconds, const Callback& callback);
    void addTimer(double milliseconds, const Callback& callback);
    void removeProcessor(const Callback& callback);
    bool hasProcessor(const Callback& callback) const;

    // Ticks for a delay: max(ms / 1000 x frame rate, 1), truncated.
    static unsigned millisecondsToTicks(double milliseconds);

private:
    struct Entry {
        common::events::CallbackKey key;
        std::shared_ptr<EngineProcessor> processor;
        bool removed = false;  // taken out (or only prepared): kept for reuse, not registered
    };
    void add(const Callback& callback, std::shared_ptr<EngineProcessor> processor);
    void join(const std::shared_ptr<EngineProcessor>& processor);
    // The entry of the key, removed ones included.
    std::vector<Entry>::iterator entryOf(const common::events::CallbackKey& key);
    // The registered entry of the key (removed ones are not).
    std::vector<Entry>::iterator find(const common::events::CallbackKey& key);
    std::vector<Entry>::const_iterator find(const common::events::CallbackKey& key) const;

    std::weak_ptr<ElementBase> owner_;
    ProcessManager* processManager_ = nullptr;
    std::vector<Entry> table_;  // small: a component has a handful of callbacks
};

}  // namespace boltreef::engine::core
