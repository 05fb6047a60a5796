#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/reflection/INumericProperties.h"
#include "motion/ITweenProperty.h"
#include "motion/Tweener.h"
#include "motion/easing/Easing.h"
#include "platform/FrameTicker.h"

namespace boltreef::motion {

// Runs tweens on the platform's frame tick against its millisecond clock
// (platform::Runtime::instance()). There is one shared manager (`instance()`, used by the package
// function `tween`), which keeps running whatever a level does, and any number of own managers:
// each level engine makes one with no arguments, calls `pauseAll()` from its pause, `resumeAll()`
// from its resume and `removeAll()` from its stop, so level tweens freeze and end with the level.
//
// The manager listens to the frame tick only while it is not paused and has tweens. Without an
// installed runtime it holds its tweens and does not tick. A manager may be destroyed from one of
// its own handlers (a level ended by a tween's complete handler): that tick stops right there.
class TweenManager : public platform::IFrameListener {
public:
    using PropertyFactory = std::function<std::unique_ptr<ITweenProperty>()>;

    static constexpr double DEFAULT_DURATION = 500;  // milliseconds

    // Room for this many targets at once without allocating.
    static constexpr std::size_t TARGETS_KEPT = 32;
    static constexpr std::size_t TWEENS_PER_TARGET_KEPT = 4;

    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The shared manager, made on first use; transitions, tooltips and music fades run on it.
    static TweenManager& instance();

    // Makes `name` (conventionally starting with "$") a special property: tweens of that name use
    // an ITweenProperty from `factory` instead of the plain numeric property. Shared by all managers.
    static void registerSpecialProperty(std::string name, PropertyFactory factory);
    template <class Property>
    static void registerSpecialProperty(std::string name) {
        registerSpecialProperty(std::move(name), [] { return std::make_unique<Property>(); });
    }

    // A new tween of `target`, started on the next tick. A negative duration takes the default
    // duration. A null target throws NullPointerError "Target cannot be null". The shared_ptr form
    // keeps the target alive while the tween lasts; with the plain pointer the caller keeps it
    // alive until the tween ends or `removeTweensOf` and a tick have dropped it.
    Tweener& tween(std::shared_ptr<common::reflection::INumericProperties> target, double durationMs = -1);
    Tweener& tween(common::reflection::INumericProperties* target, double durationMs = -1);

    // Makes sure `count` tweens can run at once, on all managers together, before one allocates:
    // a level asks for room for its tweens while it is built.
    static void reserve(std::size_t count);

    // Freezes every tween (no-op when paused already); `resumeAll` continues them where they stood.
    void pauseAll();
    void resumeAll();
    // Ends tweens without their complete handlers or chains; they are dropped on the next tick.
    void removeAll();
    void removeTweensOf(const common::reflection::INumericProperties* target);
    template <class T>
    void removeTweensOf(const std::shared_ptr<T>& target) {
        removeTweensOf(static_cast<const common::reflection::INumericProperties*>(target.get()));
    }

    double defaultDuration() const { return defaultDuration_; }
    void setDefaultDuration(double milliseconds) { defaultDuration_ = milliseconds; }
    const easing::Easing& defaultEasing() const { return defaultEasing_; }
    // An empty function throws NullPointerError "Value should not be null.".
    void setDefaultEasing(easing::Easing function);

    int tweensCount() const { return tweensCount_; }
    bool isPaused() const { return paused_; }
    // Whether the manager listens to the frame tick now.
    bool isActive() const;
    // "tweeners: N\ndictSize: N\nlistSize: N\nactive  : true|false".
    std::string getDebugInfo() const;

    // One frame tick (called by the frame ticker).
    void onFrame() override;

private:
    void add(std::shared_ptr<Tweener> tweener);
    void takeOut(Tweener& tweener);
    void overrideOthers(const Tweener& newest);
    static void overrideChain(Tweener& older, const Tweener& newest);
    void updateSubscription();

    std::shared_ptr<Tweener> head_;  // newest first
    bool paused_ = false;
    platform::FrameTicker* ticker_ = nullptr;  // the ticker listened to, if any
    double pauseTime_ = 0;                     // milliseconds
    double currentTime_ = 0;                   // milliseconds, of the tick being processed
    double defaultDuration_ = DEFAULT_DURATION;
    int tweensCount_ = 0;
    using TargetTable = std::unordered_map<const common::reflection::INumericProperties*, std::vector<Tweener*>>;
    TargetTable targets_;
    // Entries of targets whose tweens have all gone, with their lists' room, for the next targets.
    std::vector<TargetTable::node_type> spareTargets_;
    easing::Easing defaultEasing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed, seen by a running tick
};

}  // namespace boltreef::motion
