#pragma once
#include <memory>

#include "common/events/Callback.h"
#include "engine/core/ComponentActivity.h"
#include "engine/core/GroupBase.h"

namespace boltreef::engine::core {

// An element with lifecycle hooks and per-tick callbacks (frame listeners,
// delayed calls and timers counted in ticks). Callbacks may be registered before
// initialization; they start once the component is in a started engine's tree.
class Component : public GroupBase {
public:
    using Callback = common::events::Callback<>;

    Component() = default;
    ~Component() override;

    std::string_view className() const override { return "Component"; }

    bool hasProcessor(const Callback& callback) const;

protected:
    // Derived overrides call the base hook.
    virtual void onInitialize() {}
    virtual void onDispose() {}

    void addFrameListener(const Callback& callback);
    void addDelayedCall(double milliseconds, const Callback& callback);
    void addTimer(double milliseconds, const Callback& callback);
    // ItemNotFoundError when the callback was never registered.
    void removeProcessor(const Callback& callback);

    template <class T>
    Callback bind(void (T::*method)()) {
        return Callback::bind(static_cast<T*>(this), method);
    }

private:
    void afterInitialize() override;
    void beforeDispose() override;
    ComponentActivity& activity();

    std::unique_ptr<ComponentActivity> activity_;
};

}  // namespace boltreef::engine::core
