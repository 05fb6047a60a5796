/*
 * Takes an element through initialization and disposal, calling the virtual hooks at fixed points
 * between state changes. Groups recurse through the children hooks, and components act in
 * afterInitialize and beforeDispose. The assert helpers read the same two flags that these steps
 * set.
 */
#include "engine/core/ElementBase.h"

#include <vector>

#include "common/errors/ContractErrors.h"
#include "engine/core/Engine.h"
#include "engine/core/GroupBase.h"

namespace boltreef::engine::core {

using common::errors::AlreadyDisposedError;
using common::errors::AlreadyInitializedError;
using common::errors::NotInitializedError;

ElementBase::~ElementBase() = default;

ElementBase::DisposeEvent& ElementBase::disposeEvent() {
    if (!disposeEvent_) disposeEvent_ = std::make_unique<DisposeEvent>(*this);
    return *disposeEvent_;
}

void ElementBase::removeSelf() {
    if (parent_ == nullptr) throw common::errors::GameError("Component is not added to this group");
    parent_->removeComponent(*this);
}

std::string ElementBase::getPath() const {
    assertInitialized();
    std::string path = name_;
    // With groups a and b below the engine, element c gives "a/b/c". After disposal the parent
    // link is gone, so only the element's own name is returned.
    for (const GroupBase* ancestor = parent_; ancestor != nullptr && ancestor != engine_; ancestor = ancestor->parent()) {
        path = ancestor->name() + std::string(PATH_SEPARATOR) + path;
    }
    return path;
}

// The name is kept, so initializing again does not generate a new one.
void ElementBase::resetComponentState() {
    initialized_ = false;
    disposed_ = false;
}

void ElementBase::assertInitialized() const {
    if (!initialized_) throw NotInitializedError();
}

void ElementBase::assertNotDisposed() const {
    if (disposed_) throw AlreadyDisposedError();
}

void ElementBase::assertIsReady() const {
    assertInitialized();
    assertNotDisposed();
}

std::string ElementBase::toString() const { return std::string(className()) + "[" + name_ + "]"; }

// Post-order: children first, then this element, then (for components) the hook.
void ElementBase::initialize(Engine& engine) {
    initializeChildren(engine);
    if (initialized_) throw AlreadyInitializedError();
    if (name_.empty()) engine.nameManager().assignUniqueName(name_, className());
    // Engine and flag are set before the hook, because components reach for engine() inside it.
    engine_ = &engine;
    initialized_ = true;
    afterInitialize();
}

// Pre-order: this element (hook and dispose event first), then its children.
void ElementBase::dispose() {
    // Checked before the hook so that a second dispose never runs onDispose twice.
    if (!initialized_) throw NotInitializedError();
    if (disposed_) throw AlreadyDisposedError();
    // Runs while engine and parent are still set, so the hook can use both.
    beforeDispose();
    engine_ = nullptr;
    parent_ = nullptr;
    // Set before the event goes out, so listeners already see the element as disposed.
    disposed_ = true;
    if (disposeEvent_) disposeEvent_->dispatch();
    disposeChildren();
}

}  // namespace boltreef::engine::core
