#include "engine/core/Component.h"

#include "common/errors/ContractErrors.h"
#include "engine/core/Engine.h"

namespace boltreef::engine::core {

Component::~Component() = default;

ComponentActivity& Component::activity() {
    if (!activity_) {
        ProcessManager* manager = isInitialized() && !isDisposed() ? &engine()->processManager() : nullptr;
        activity_ = std::make_unique<ComponentActivity>(weak_from_this(), manager);  // no owner yet in the constructor
    }
    return *activity_;
}

void Component::addFrameListener(const Callback& callback) {
    assertNotDisposed();
    activity().addFrameListener(callback);
}

void Component::prepareFrameListener(const Callback& callback) {
    assertNotDisposed();
    activity().prepareFrameListener(callback);
}

void Component::addDelayedCall(double milliseconds, const Callback& callback) {
    assertNotDisposed();
    activity().addDelayedCall(milliseconds, callback);
}

void Component::addTimer(double milliseconds, const Callback& callback) {
    assertNotDisposed();
    activity().addTimer(milliseconds, callback);
}

void Component::removeProcessor(const Callback& callback) {
    assertNotDisposed();
    if (!activity_) throw common::errors::ItemNotFoundError();
    activity_->removeProcessor(callback);
}

bool Component::hasProcessor(const Callback& callback) const {
    return activity_ != nullptr && activity_->hasProcessor(callback);
}

std::weak_ptr<const void> Component::lifetime() {
    // Made on first use, so components that subscribe to nothing carry none. Once ended it stays
    // empty (expired) until the component is initialized again.
    if (!lifetime_ && !lifetimeEnded_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

common::events::EventManager& Component::events() {
    if (!events_) events_ = std::make_unique<common::events::EventManager>();
    return *events_;
}

void Component::afterInitialize() {
    lifetimeEnded_ = false;
    if (activity_) {
        activity_->setOwner(weak_from_this());
        activity_->initialize(engine()->processManager());
    }
    onInitialize();
}

void Component::beforeDispose() {
    // Subscriptions end first: whatever onDispose sets off (bodies removed, events sent) can no
    // longer reach this component's handlers.
    lifetimeEnded_ = true;
    lifetime_.reset();
    if (events_) events_->clearEvents();
    onDispose();
    if (activity_) {
        activity_->dispose();
        activity_.reset();
    }
}

}  // namespace boltreef::engine::core
