#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/events/InlineFunction.h"
#include "common/reflection/INumericProperties.h"
#include "motion/ITweenProperty.h"
#include "motion/NumberProperty.h"
#include "motion/TweenValue.h"
#include "motion/easing/Easing.h"

namespace boltreef::motion {

class TweenManager;

// One tween: animates named properties of its target from their values at the tween's first tick
// to the given end values over `duration` milliseconds. Made by TweenManager::tween (or the
// package function `tween`) and configured by chained calls:
//
//     tween(sprite, 300).to("alpha", 0).easing(easing::Sine::easeIn).onComplete([&] { ... });
//     tween(tip, 400).tween(100).to("alpha", 1);   // a 400 ms wait, then a 100 ms fade
//
// The manager owns its tweeners: the reference a call returns is for configuring right away and
// must not be kept past the tween's end: an ended tweener is kept for a later tween, so that
// starting a tween in play allocates nothing once as many have run at once before (see
// TweenManager::reserve). Names starting with "$" are special properties ("$scale", "$volume",
// "$filter", see TweenManager::registerSpecialProperty).
class Tweener {
public:
    // Room for a bound callback with its guard, so that handlers are kept without a heap block.
    using Handler = common::events::InlineFunction<void(), 128>;
    using EndValues = std::vector<std::pair<std::string, TweenValue>>;

    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    ~Tweener();

    // Adds the end values of properties; a name given again replaces its earlier end value.
    // Only before the tween's first tick (AlreadyInitializedError after it).
    Tweener& to(const EndValues& endValues);
    Tweener& to(std::string name, TweenValue endValue);

    // The easing of this tween; the manager's default easing when none is set.
    // An empty function throws NullPointerError "Value should not be null.".
    Tweener& easing(easing::Easing function);

    // Called after every step, with the given arguments (bound now, by value).
    template <class F, class... Args>
    Tweener& onUpdate(F&& handler, Args&&... arguments) {
        updateHandler_ = bindHandler(std::forward<F>(handler), std::forward<Args>(arguments)...);
        return *this;
    }

    // Called once after the last step, unless the tween is removed first.
    template <class F, class... Args>
    Tweener& onComplete(F&& handler, Args&&... arguments) {
        completeHandler_ = bindHandler(std::forward<F>(handler), std::forward<Args>(arguments)...);
        return *this;
    }

    // Ties the tween, and the successors it makes from now on, to an owner's lifetime token: once
    // the token has expired the tween stops where it stands, without handlers or successors.
    Tweener& guardedBy(std::weak_ptr<const void> guard);
    bool expired() const { return guarded_ && guard_.expired(); }

    // Makes the successor on the same target, which starts on the tick after this tween completes,
    // and returns it: the calls after it configure the successor. A negative duration takes the
    // manager's default duration.
    Tweener& tween(double durationMs = -1);

    common::reflection::INumericProperties& target() const { return *target_; }
    double duration() const { return duration_; }  // milliseconds
    TweenManager& manager() const { return *manager_; }
    // The successor made by `tween`, or nullptr.
    Tweener* chain() const { return chain_.get(); }

private:
    friend class TweenManager;

    struct Property {
        std::string name;
        TweenValue endValue;
        NumberProperty number;                    // a plain property is kept here...
        std::unique_ptr<ITweenProperty> special;  // ...a special one here
        ITweenProperty& property() { return special ? *special : number; }
    };
    // Gives a dropped tweener back to the pool rather than deleting it.
    struct Recycle {
        void operator()(Tweener* tweener) const noexcept;
    };

    Tweener(TweenManager& manager, std::shared_ptr<common::reflection::INumericProperties> owner,
            common::reflection::INumericProperties* target, double durationMs);
    // A tweener from the pool (or a new one), configured as the constructor does.
    static std::shared_ptr<Tweener> make(TweenManager& manager, std::shared_ptr<common::reflection::INumericProperties> owner,
                                         common::reflection::INumericProperties* target, double durationMs);
    // Fills the pool up to `count` idle tweeners.
    static void reservePool(std::size_t count);
    // Lets go of everything the tween held (target, handlers, successors), keeping its storage.
    void release() noexcept;

    template <class F, class... Args>
    static Handler bindHandler(F&& handler, Args&&... arguments) {
        if constexpr (sizeof...(Args) == 0) {
            return Handler(std::forward<F>(handler));
        } else {
            return [handler = std::forward<F>(handler), ... arguments = std::forward<Args>(arguments)]() mutable {
                std::invoke(handler, arguments...);
            };
        }
    }

    // Reads the start values; takes `defaultEasing` when the tween has no easing of its own.
    void initialize(double now, const easing::Easing& defaultEasing);
    // One step at `now` (milliseconds); returns whether the tween has completed. Runs the handlers.
    bool doStep(double now);
    // Shifts the start time by `milliseconds` (the length of a pause).
    void addTime(double milliseconds) { startTime_ += milliseconds; }
    // Gives up every property `newer` animates.
    void overrideProperties(const Tweener& newer);
    bool animates(const std::string& name) const;
    std::size_t numProperties() const { return properties_.size(); }

    TweenManager* manager_;
    Tweener* prev_ = nullptr;
    std::shared_ptr<Tweener> next_;
    std::shared_ptr<Tweener> chain_;
    bool initialized_ = false;
    bool completed_ = false;
    bool removed_ = false;
    std::shared_ptr<common::reflection::INumericProperties> owner_;  // keeps a shared target alive; may be empty
    common::reflection::INumericProperties* target_;
    double startTime_ = 0;  // milliseconds on the runtime clock
    double duration_;       // milliseconds
    easing::Easing easing_;
    Handler updateHandler_;
    Handler completeHandler_;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
    std::vector<Property> properties_;
};

}  // namespace boltreef::motion
