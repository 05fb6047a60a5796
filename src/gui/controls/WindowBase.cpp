/*
 * Carries a window through attachment, activation, key input and removal by turning the manager's
 * calls into overridable hooks. State flags change before the hooks run, so a hook sees the new
 * state. The event manager is created at the first registration.
 */
#include "gui/controls/WindowBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace boltreef::gui::controls {

namespace {

std::string demangle(const char* name) {
    int status = 0;
    // The result is allocated with malloc, so it is copied and then freed. On failure the raw name
    // is used, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable != nullptr ? readable : name;
    std::free(readable);
    return result;
}

}  // namespace

WindowBase::WindowBase(std::string name) : name_(std::move(name)) {
    setMouseChildren(true);
    if (!name_.empty()) setName(name_);
}

WindowBase::~WindowBase() = default;

const std::string& WindowBase::windowName() const {
    // Known only once the object is complete, so taken on first use.
    if (name_.empty()) name_ = demangle(typeid(*this).name());
    return name_;
}

common::events::EventManager& WindowBase::events() {
    if (!events_) events_ = std::make_unique<common::events::EventManager>();
    return *events_;
}

void WindowBase::setHitArea(std::shared_ptr<platform::display::DisplayObject> area) {
    hitArea_ = std::move(area);
    if (auto* container = dynamic_cast<platform::display::DisplayContainer*>(hitArea_.get())) {
        container->setMouseChildren(false);
    }
}

void WindowBase::applyEnabled() { setMouseChildren(enabled()); }

void WindowBase::activate() {
    active_ = true;
    onActivate();
    if (!everActivated_) {
        // Set before the hook, so a nested activation cannot run it twice. onActivate has already
        // run by now.
        everActivated_ = true;
        onFirstActivate();
    }
}

void WindowBase::deactivate() {
    active_ = false;
    onDeactivate();
}

void WindowBase::processAdd() { onAdd(); }

void WindowBase::processRemove() {
    // Subscriptions end before onRemove, so the hook runs without them.
    if (events_) events_->clearEvents();
    onRemove();
}

void WindowBase::processKey(const platform::display::KeyEvent& event) { onKeyPress(event); }

}  // namespace boltreef::gui::controls
