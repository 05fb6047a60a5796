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
    // Makes a disposed processor ready to join a list again. Only for one that nothing links,
    // queues or walks any more (its owner holds the one reference left).
    void revive() {
        disposed_ = false;
        next_.reset();
        prev_ = nullptr;
    }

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

}  // namespace boltreef::engine::core
