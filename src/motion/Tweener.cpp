#include "motion/Tweener.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "motion/PropertyTable.h"
#include "motion/TweenManager.h"

namespace boltreef::motion {

namespace {

constexpr const char* VALUE_IS_NULL = "Value should not be null.";
constexpr std::size_t PROPERTIES_KEPT = 2;  // room each tweener has from the start

// An allocator that keeps every single block it is given back and hands it out again: the
// control blocks of the pooled tweeners' shared pointers, which are all of one size.
template <class T>
struct RecycledBlocks {
    using value_type = T;
    RecycledBlocks() = default;
    template <class U>
    RecycledBlocks(const RecycledBlocks<U>&) noexcept {}  // NOLINT: rebinding, as allocators do

    T* allocate(std::size_t count) {
        if (count == 1 && freeList != nullptr) {
            void* block = freeList;
            freeList = *static_cast<void**>(block);
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        static_assert(sizeof(T) >= sizeof(void*));
        if (count != 1) {
            ::operator delete(block);
            return;
        }
        *reinterpret_cast<void**>(block) = freeList;
        freeList = block;
    }
    bool operator==(const RecycledBlocks&) const { return true; }

    static inline void* freeList = nullptr;  // the kept blocks, linked through themselves
};

// Tweeners that have ended, ready for the next tween. Never freed: the program has one thread, and
// the shared manager's tweens may end while it exits.
std::vector<Tweener*>& idleTweeners() {
    static auto* idle = new std::vector<Tweener*>();
    return *idle;
}

}  // namespace

std::shared_ptr<Tweener> Tweener::make(TweenManager& manager, std::shared_ptr<common::reflection::INumericProperties> owner,
                                       common::reflection::INumericProperties* target, double durationMs) {
    auto& idle = idleTweeners();
    Tweener* tweener = nullptr;
    if (idle.empty()) {
        tweener = new Tweener(manager, std::move(owner), target, durationMs);
    } else {
        tweener = idle.back();
        idle.pop_back();
        tweener->manager_ = &manager;
        tweener->owner_ = std::move(owner);
        tweener->target_ = target;
        tweener->duration_ = durationMs < 0 ? manager.defaultDuration() : durationMs;
    }
    return std::shared_ptr<Tweener>(tweener, Recycle{}, RecycledBlocks<Tweener>{});
}

void Tweener::reservePool(std::size_t count) {
    auto& idle = idleTweeners();
    if (idle.size() >= count) return;
    idle.reserve(count);
    std::vector<std::shared_ptr<Tweener>> made;
    made.reserve(count - idle.size());
    while (made.size() + idle.size() < count) made.push_back(make(TweenManager::instance(), nullptr, nullptr, 0));
    made.clear();  // all back in the pool, with their control blocks kept
}

void Tweener::Recycle::operator()(Tweener* tweener) const noexcept {
    tweener->release();
    try {
        idleTweeners().push_back(tweener);
    } catch (...) {
        delete tweener;
    }
}

void Tweener::release() noexcept {
    // A long chain is released link by link rather than by nested calls.
    auto link = std::move(chain_);
    while (link) link = std::move(link->chain_);
    next_.reset();
    prev_ = nullptr;
    owner_.reset();
    target_ = nullptr;
    initialized_ = false;
    completed_ = false;
    removed_ = false;
    startTime_ = 0;
    easing_ = nullptr;
    updateHandler_ = nullptr;
    completeHandler_ = nullptr;
    guard_.reset();
    guarded_ = false;
    properties_.clear();
}

Tweener::Tweener(TweenManager& manager, std::shared_ptr<common::reflection::INumericProperties> owner,
                 common::reflection::INumericProperties* target, double durationMs)
    : manager_(&manager),
      owner_(std::move(owner)),
      target_(target),
      duration_(durationMs < 0 ? manager.defaultDuration() : durationMs) {
    properties_.reserve(PROPERTIES_KEPT);
}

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
    auto special = motion_internal::createSpecialProperty(name);
    auto existing = std::find_if(properties_.begin(), properties_.end(), [&](const Property& p) { return p.name == name; });
    if (existing != properties_.end()) {
        existing->endValue = std::move(endValue);
        existing->number = NumberProperty(name);
        existing->special = std::move(special);
    } else {
        NumberProperty number(name);
        properties_.push_back(Property{std::move(name), std::move(endValue), std::move(number), std::move(special)});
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
    chain_ = make(*manager_, owner_, target_, durationMs);
    chain_->guard_ = guard_;
    chain_->guarded_ = guarded_;
    return *chain_;
}

void Tweener::initialize(double now, const easing::Easing& defaultEasing) {
    if (!easing_) easing_ = defaultEasing;
    startTime_ = now;
    for (auto& p : properties_) p.property().initialize(*target_, p.endValue);
    initialized_ = true;
}

bool Tweener::doStep(double now) {
    const double fraction = duration_ > 0 ? (now - startTime_) / duration_ : 1.0;
    const bool done = !(fraction < 1);
    if (done) {
        completed_ = true;
        for (auto& p : properties_) p.property().applyComplete();
    } else {
        const double eased = easing_(fraction);
        for (auto& p : properties_) p.property().applyTween(eased);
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
