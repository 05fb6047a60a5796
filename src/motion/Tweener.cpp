#include "motion/Tweener.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "motion/PropertyTable.h"
#include "motion/TweenManager.h"

namespace boltreef::motion {

namespace {
constexpr const char* VALUE_IS_NULL = "Value should not be null.";
}

Tweener::Tweener(TweenManager& manager, std::shared_ptr<common::reflection::INumericProperties> owner,
                 common::reflection::INumericProperties* target, double durationMs)
    : manager_(&manager),
      owner_(std::move(owner)),
      target_(target),
      duration_(durationMs < 0 ? manager.defaultDuration() : durationMs) {}

Tweener::~Tweener() {
    // A long chain is released link by link rather than by nested destructors.
    auto link = std::move(chain_);
    while (link) link = std::move(link->chain_);
}

Tweener& Tweener::to(const EndValues& endValues) {
    for (const auto& [name, value] : endValues) to(name, value);
    return *this;
}

Tweener& Tweener::to(std::string name, TweenValue endValue) {
    // Start values are read on the first tick; a property added later would have none.
    if (initialized_) throw common::errors::AlreadyInitializedError("Tween has already started");
    auto property = motion_internal::createProperty(name);
    auto existing = std::find_if(properties_.begin(), properties_.end(), [&](const Property& p) { return p.name == name; });
    if (existing != properties_.end()) {
        existing->endValue = std::move(endValue);
        existing->property = std::move(property);
    } else {
        properties_.push_back(Property{std::move(name), std::move(endValue), std::move(property)});
    }
    return *this;
}

Tweener& Tweener::easing(easing::Easing function) {
    if (!function) throw common::errors::NullPointerError(VALUE_IS_NULL);
    easing_ = std::move(function);
    return *this;
}

Tweener& Tweener::guardedBy(std::weak_ptr<const void> guard) {
    for (Tweener* t = this; t != nullptr; t = t->chain_.get()) {
        t->guard_ = guard;
        t->guarded_ = true;
    }
    return *this;
}

Tweener& Tweener::tween(double durationMs) {
    chain_.reset(new Tweener(*manager_, owner_, target_, durationMs));
    chain_->guard_ = guard_;
    chain_->guarded_ = guarded_;
    return *chain_;
}

void Tweener::initialize(double now, const easing::Easing& defaultEasing) {
    if (!easing_) easing_ = defaultEasing;
    startTime_ = now;
    for (auto& p : properties_) p.property->initialize(*target_, p.endValue);
    initialized_ = true;
}

bool Tweener::doStep(double now) {
    const double fraction = duration_ > 0 ? (now - startTime_) / duration_ : 1.0;
    const bool done = !(fraction < 1);
    if (done) {
        completed_ = true;
        for (auto& p : properties_) p.property->applyComplete();
    } else {
        const double eased = easing_(fraction);
        for (auto& p : properties_) p.property->applyTween(eased);
    }
    // Handlers may end the manager itself: nothing of it is touched from here on.
    if (updateHandler_) updateHandler_();
    if (done && completeHandler_ && !expired()) completeHandler_();  // the update handler may have ended the owner
    return done;
}

bool Tweener::animates(const std::string& name) const {
    return std::any_of(properties_.begin(), properties_.end(), [&](const Property& p) { return p.name == name; });
}

void Tweener::overrideProperties(const Tweener& newer) {
    std::erase_if(properties_, [&](const Property& p) { return newer.animates(p.name); });
}

}  // namespace boltreef::motion
