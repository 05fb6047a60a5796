#include "engine/core/ProcessManager.h"

#include "engine/core/ElementBase.h"
#include "platform/Runtime.h"

namespace boltreef::engine::core {

ProcessManager::ProcessManager(ElementBase* owner) : owner_(owner) { queue_.reserve(64); }

ProcessManager::~ProcessManager() {
    if (subscribed_ && platform::Runtime::isInstalled()) platform::Runtime::instance().frames().removeListener(*this);
    // Release the chain iteratively.
    std::shared_ptr<EngineProcessor> current = std::move(head_);
    while (current) current = std::move(current->next_);
}

void ProcessManager::start() {
    if (subscribed_) return;
    platform::Runtime::instance().frames().addListener(*this);
    subscribed_ = true;
}

void ProcessManager::stop() {
    if (!subscribed_) return;
    platform::Runtime::instance().frames().removeListener(*this);
    subscribed_ = false;
}

void ProcessManager::addProcessor(std::shared_ptr<EngineProcessor> processor) { queue_.push_back(std::move(processor)); }

void ProcessManager::doStep() {
    // A callback may end the level and release the engine, and so this manager: keep it until the walk is
    // over. Declared first, released last: nothing of the manager is touched after it.
    const std::shared_ptr<ElementBase> ownerAlive = owner_ != nullptr ? owner_->weak_from_this().lock() : nullptr;
    ++currentTick_;  // wraps at 2^32
    // A callback may force a tick: a walk inside this one. Only the outermost walk may drop the links of
    // what it unlinks; inside, an outer walk may still have to move on from them.
    struct WalkDepth {
        int& depth;
        explicit WalkDepth(int& d) : depth(++d) {}
        ~WalkDepth() { --depth; }
    } walkDepth(walkDepth_);
    std::shared_ptr<EngineProcessor> current = head_;
    while (current) {
        std::shared_ptr<EngineProcessor> next = current->next_;
        if (!current->isDisposed()) {
            const std::shared_ptr<ElementBase> componentAlive = current->owner().lock();
            current->process();
        }
        if (current->isDisposed()) {
            unlink(*current);
            if (walkDepth_ == 1) {
                current->next_.reset();  // the walk saved it already; drop what it held
                current->prev_ = nullptr;
            }
        }
        current = std::move(next);
    }
    for (std::shared_ptr<EngineProcessor>& joining : queue_) {
        EngineProcessor* raw = joining.get();
        raw->prev_ = tail_;
        raw->linked_ = true;
        if (tail_ != nullptr) {
            tail_->next_ = std::move(joining);
        } else {
            head_ = std::move(joining);
        }
        tail_ = raw;
        ++listSize_;
    }
    queue_.clear();  // keeps its capacity: no allocation next tick
}

// Relinks the neighbours; the processor keeps its own links, so a walk standing
// on it can still move on.
void ProcessManager::unlink(EngineProcessor& processor) {
    if (!processor.linked_) return;
    processor.linked_ = false;
    std::shared_ptr<EngineProcessor>& slot = processor.prev_ != nullptr ? processor.prev_->next_ : head_;
    std::shared_ptr<EngineProcessor> self = std::move(slot);
    slot = processor.next_;
    if (processor.next_) {
        processor.next_->prev_ = processor.prev_;
    } else {
        tail_ = processor.prev_;
    }
    --listSize_;
}

}  // namespace boltreef::engine::core
