#pragma once
#include <memory>
#include <utility>

#include "common/events/Callback.h"
#include "common/events/EventManager.h"
#include "engine/core/ComponentActivity.h"
#include "engine/core/Engine.h"
#include "engine/core/GroupBase.h"

namespace boltreef::engine::core {

// An element with lifecycle hooks and per-tick callbacks (frame listeners,
// delayed calls and timers counted in ticks). Callbacks may be registered before
// initialization; they start once the component is in a started engine's tree.
//
// Subscriptions end with the component. Nothing may call into a component once it
// is disposed, so everything it listens to goes through one of these:
//   - bind(&MyState::onTouch): a callback that stays silent from disposal on (and
//     never reaches a destroyed component), whoever still holds it;
//   - events(): records subscriptions to senders (dispose, pause, contact and
//     completion events) and to display events, and ends them all just before
//     onDispose runs, so onDispose unsubscribes nothing by hand;
//   - tween(target, ms): a tween on the level's manager that stops with the component.
//
//     void onInitialize() override {
//         Component::onInitialize();
//         auto& touch = world().getContactListener(Tag::PLAYER, Tag::BASKET)->beginContactEvent();
//         events().registerEvent(touch, bind(&BoltIdleState::onPlayerTouch));
//         events().registerNativeEvent(*clip_, Event::CLICK, bind(&BoltIdleState::onClick));
//         tween(clip_, 300).to("alpha", 0);
//     }
//
// A lambda that captures `this` is covered only when wrapped with guard(...).
class Component : public GroupBase {
public:
    using Callback = common::events::Callback<>;

    Component() = default;
    ~Component() override;

    std::string_view className() const override { return "Component"; }

    bool hasProcessor(const Callback& callback) const;

    // Expires when the component's disposal begins; renewed if it is initialized again.
    // Callbacks and tweens guarded by it go quiet at that moment.
    std::weak_ptr<const void> lifetime();

protected:
    // Derived overrides call the base hook.
    virtual void onInitialize() {}
    virtual void onDispose() {}

    void addFrameListener(const Callback& callback);
    // Makes the frame listener's processor now without registering it, so that registering it
    // later (and again after each removal) allocates nothing.
    void prepareFrameListener(const Callback& callback);
    void addDelayedCall(double milliseconds, const Callback& callback);
    void addTimer(double milliseconds, const Callback& callback);
    // ItemNotFoundError when the callback was never registered.
    void removeProcessor(const Callback& callback);

    // The component's subscriptions; cleared before onDispose.
    common::events::EventManager& events();

    // A method of this component as a callback of any arity, silent once the component is disposed.
    // The component stays alive while the method runs.
    template <class T, class... Args>
    common::events::Callback<Args...> bind(void (T::*method)(Args...)) {
        return common::events::Callback<Args...>::bind(static_cast<T*>(this), method).guardedBy(lifetime());
    }

    // bind(method), kept in `slot` for the present lifetime: a listener registered and removed again
    // and again copies nothing new.
    template <class T>
    const Callback& bindOnce(Callback& slot, void (T::*method)()) {
        if (!slot || slot.expired()) slot = bind(method);
        return slot;
    }

    // A lambda as a guarded callback: `guard<ContactListener&>([this](ContactListener& c) { ... })`.
    template <class... Args, class F>
    common::events::Callback<Args...> guard(F&& function) {
        return common::events::Callback<Args...>(std::forward<F>(function)).guardedBy(lifetime());
    }

    // A tween on the engine's own manager (it pauses and ends with the level) that stops, without
    // its handlers, when this component is disposed. Requires an initialized component.
    template <class Target>
    motion::Tweener& tween(Target&& target, double durationMs = -1) {
        assertIsReady();
        return engine()->tween(std::forward<Target>(target), durationMs).guardedBy(lifetime());
    }

private:
    void afterInitialize() override;
    void beforeDispose() override;
    ComponentActivity& activity();

    std::unique_ptr<ComponentActivity> activity_;
    std::unique_ptr<common::events::EventManager> events_;
    std::shared_ptr<const void> lifetime_;
    bool lifetimeEnded_ = false;
};

}  // namespace boltreef::engine::core
