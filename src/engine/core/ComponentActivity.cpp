/*
 * Keeps a component's callbacks in a table and feeds their processors to the tick list. Adding
 * only fills the table until a process manager is bound; from then on each added processor joins
 * the list at once. The table and the tick list share ownership of a processor, so removal marks
 * it disposed instead of pulling it out of the list. Removed entries stay in the table, where a
 * frame listener can be revived.
 */
#include "engine/core/ComponentActivity.h"

#include <algorithm>
#include <limits>

#include "common/errors/ContractErrors.h"
#include "engine/core/DelayedProcessor.h"
#include "engine/core/FrameProcessor.h"
#include "engine/core/TimerProcessor.h"
#include "engine/core/ProcessManager.h"
#include "platform/FrameTicker.h"
#include "platform/Runtime.h"

namespace boltreef::engine::core {

ComponentActivity::ComponentActivity(std::weak_ptr<ElementBase> owner, ProcessManager* processManager)
    : owner_(std::move(owner)) {
    if (processManager != nullptr) initialize(*processManager);
}

void ComponentActivity::initialize(ProcessManager& processManager) {
    processManager_ = &processManager;
    // Prepared or removed entries are skipped: their processors are marked disposed and must not
    // join until they are registered.
    for (Entry& entry : table_) {
        if (!entry.removed) join(entry.processor);
    }
}

void ComponentActivity::dispose() {
    // The tick list may still hold these processors, so clearing the table alone would leave them
    // running.
    for (Entry& entry : table_) entry.processor->markDisposed();
    table_.clear();
    processManager_ = nullptr;
}

unsigned ComponentActivity::millisecondsToTicks(double milliseconds) {
    int frameRate = platform::Runtime::isInstalled() ? platform::Runtime::instance().frameRate()
                                                     : platform::FrameTicker::DEFAULT_FRAME_RATE;
    // At 30 frames per second, 250 ms gives 7.5 and becomes 7 ticks, while 20 ms gives 0.6 and
    // becomes 1.
    const double ticks = milliseconds / 1000.0 * frameRate;
    // Converting a double outside unsigned's range is undefined: clamp first (NaN fails both tests).
    if (!(ticks > 1.0)) return 1;
    constexpr double longest = std::numeric_limits<unsigned>::max();
    return ticks >= longest ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(ticks);
}

void ComponentActivity::addFrameListener(const Callback& callback) {
    auto spare = entryOf(callback.key());
    // One reference left, the table's: no list link, queue or running walk can reach it.
    const bool reusable = spare != table_.end() && spare->removed && spare->processor.use_count() == 1 &&
                          dynamic_cast<FrameProcessor*>(spare->processor.get()) != nullptr;
    // Also taken when the old processor is still linked. A fresh one then replaces it in the
    // table, and the disposed one drops out of the list by itself. A callback that is still
    // registered makes add() throw.
    if (!reusable) {
        add(callback, std::make_shared<FrameProcessor>(callback));
        return;
    }
    spare->processor->revive();
    spare->removed = false;
    if (processManager_ != nullptr) join(spare->processor);
}

void ComponentActivity::prepareFrameListener(const Callback& callback) {
    if (!callback) throw common::errors::NullPointerError();
    if (entryOf(callback.key()) != table_.end()) return;
    auto processor = std::make_shared<FrameProcessor>(callback);
    // Disposed and flagged as removed, it looks just like a listener that was taken out, so
    // addFrameListener finds it reusable.
    processor->markDisposed();
    table_.push_back(Entry{callback.key(), std::move(processor), true});
}

void ComponentActivity::addDelayedCall(double milliseconds, const Callback& callback) {
    add(callback, std::make_shared<DelayedProcessor>(callback, millisecondsToTicks(milliseconds)));
}

void ComponentActivity::addTimer(double milliseconds, const Callback& callback) {
    add(callback, std::make_shared<TimerProcessor>(callback, millisecondsToTicks(milliseconds)));
}

void ComponentActivity::add(const Callback& callback, std::shared_ptr<EngineProcessor> processor) {
    if (!callback) throw common::errors::NullPointerError();
    auto existing = entryOf(callback.key());
    // A delayed call that has fired is disposed without being flagged as removed, so its callback
    // can be registered again here.
    if (existing != table_.end() && !existing->removed && !existing->processor->isDisposed()) {
        throw common::errors::GameError("Function is already used in " + std::string(existing->processor->kindName()));
    }
    if (existing != table_.end()) {
        existing->processor = processor;
        existing->removed = false;
    } else {
        table_.push_back(Entry{callback.key(), processor});
    }
    if (processManager_ != nullptr) join(processor);
}

void ComponentActivity::join(const std::shared_ptr<EngineProcessor>& processor) {
    // Set on joining because the owner known when the processor was made may still have been
    // empty.
    processor->setOwner(owner_);
    processManager_->addProcessor(processor);
}

void ComponentActivity::removeProcessor(const Callback& callback) {
    auto it = find(callback.key());
    if (it == table_.end()) throw common::errors::ItemNotFoundError();
    // Only the mark stops the callback; the flag just hides the entry from find() and frees its
    // key.
    it->processor->markDisposed();
    it->removed = true;
}

bool ComponentActivity::hasProcessor(const Callback& callback) const { return find(callback.key()) != table_.end(); }

std::vector<ComponentActivity::Entry>::iterator ComponentActivity::entryOf(const common::events::CallbackKey& key) {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return e.key == key; });
}

std::vector<ComponentActivity::Entry>::iterator ComponentActivity::find(const common::events::CallbackKey& key) {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return !e.removed && e.key == key; });
}

std::vector<ComponentActivity::Entry>::const_iterator ComponentActivity::find(const common::events::CallbackKey& key) const {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return !e.removed && e.key == key; });
}

}  // namespace boltreef::engine::core
