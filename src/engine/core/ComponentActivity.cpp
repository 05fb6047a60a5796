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
    for (Entry& entry : table_) {
        entry.second->setOwner(owner_);
        processManager_->addProcessor(entry.second);
    }
}

void ComponentActivity::dispose() {
    for (Entry& entry : table_) entry.second->markDisposed();
    table_.clear();
    processManager_ = nullptr;
}

unsigned ComponentActivity::millisecondsToTicks(double milliseconds) {
    int frameRate = platform::Runtime::isInstalled() ? platform::Runtime::instance().frameRate()
                                                     : platform::FrameTicker::DEFAULT_FRAME_RATE;
    const double ticks = milliseconds / 1000.0 * frameRate;
    // Converting a double outside unsigned's range is undefined: clamp first (NaN fails both tests).
    if (!(ticks > 1.0)) return 1;
    constexpr double longest = std::numeric_limits<unsigned>::max();
    return ticks >= longest ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(ticks);
}

void ComponentActivity::addFrameListener(const Callback& callback) {
    add(callback, std::make_shared<FrameProcessor>(callback));
}

void ComponentActivity::addDelayedCall(double milliseconds, const Callback& callback) {
    add(callback, std::make_shared<DelayedProcessor>(callback, millisecondsToTicks(milliseconds)));
}

void ComponentActivity::addTimer(double milliseconds, const Callback& callback) {
    add(callback, std::make_shared<TimerProcessor>(callback, millisecondsToTicks(milliseconds)));
}

void ComponentActivity::add(const Callback& callback, std::shared_ptr<EngineProcessor> processor) {
    if (!callback) throw common::errors::NullPointerError();
    auto existing = find(callback.key());
    if (existing != table_.end() && !existing->second->isDisposed()) {
        throw common::errors::GameError("Function is already used in " + std::string(existing->second->kindName()));
    }
    if (existing != table_.end()) {
        existing->second = processor;
    } else {
        table_.emplace_back(callback.key(), processor);
    }
    if (processManager_ != nullptr) {
        processor->setOwner(owner_);
        processManager_->addProcessor(std::move(processor));
    }
}

void ComponentActivity::removeProcessor(const Callback& callback) {
    auto it = find(callback.key());
    if (it == table_.end()) throw common::errors::ItemNotFoundError();
    it->second->markDisposed();
    table_.erase(it);
}

bool ComponentActivity::hasProcessor(const Callback& callback) const { return find(callback.key()) != table_.end(); }

std::vector<ComponentActivity::Entry>::iterator ComponentActivity::find(const common::events::CallbackKey& key) {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return e.first == key; });
}

std::vector<ComponentActivity::Entry>::const_iterator ComponentActivity::find(const common::events::CallbackKey& key) const {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return e.first == key; });
}

}  // namespace boltreef::engine::core
