#include "motion/TweenManager.h"

#include <algorithm>
#include <sstream>

#include "common/errors/ContractErrors.h"
#include "motion/PropertyTable.h"
#include "motion/easing/Quad.h"
#include "platform/Runtime.h"

namespace boltreef::motion {

using common::reflection::INumericProperties;

namespace {

double clockNow() { return platform::Runtime::isInstalled() ? platform::Runtime::instance().now() : 0.0; }

}  // namespace

TweenManager::TweenManager() : defaultEasing_(easing::Quad::easeOut) {
    targets_.reserve(TARGETS_KEPT);
    spareTargets_.reserve(TARGETS_KEPT);
    // The spare entries are made now, each with room for a few tweens of its target, under keys
    // that only stand in until an entry is taken.
    for (std::size_t i = 0; i < TARGETS_KEPT; ++i) {
        auto entry = targets_.try_emplace(reinterpret_cast<const INumericProperties*>(i + 1)).first;
        entry->second.reserve(TWEENS_PER_TARGET_KEPT);
        spareTargets_.push_back(targets_.extract(entry));
    }
}

TweenManager::~TweenManager() {
    *alive_ = false;
    if (isActive()) ticker_->removeListener(*this);
    // Unlink node by node: a long list must not be freed by nested destructors, and a tick that
    // is running (this manager destroyed from a handler) must find its tweener cut loose.
    auto node = std::move(head_);
    while (node) {
        node->prev_ = nullptr;
        node = std::move(node->next_);
    }
}

TweenManager& TweenManager::instance() {
    // Never destroyed: tweens may still be released by objects that die at program exit.
    static auto* shared = new TweenManager();
    return *shared;
}

void TweenManager::registerSpecialProperty(std::string name, PropertyFactory factory) {
    if (!factory) throw common::errors::NullPointerError("Value should not be null.");
    motion_internal::registerSpecialProperty(std::move(name), std::move(factory));
}

Tweener& TweenManager::tween(std::shared_ptr<INumericProperties> target, double durationMs) {
    if (!target) throw common::errors::NullPointerError("Target cannot be null");
    auto* raw = target.get();
    std::shared_ptr<Tweener> tweener = Tweener::make(*this, std::move(target), raw, durationMs);
    Tweener& result = *tweener;
    add(std::move(tweener));
    return result;
}

Tweener& TweenManager::tween(INumericProperties* target, double durationMs) {
    if (target == nullptr) throw common::errors::NullPointerError("Target cannot be null");
    std::shared_ptr<Tweener> tweener = Tweener::make(*this, nullptr, target, durationMs);
    Tweener& result = *tweener;
    add(std::move(tweener));
    return result;
}

void TweenManager::reserve(std::size_t count) { Tweener::reservePool(count); }

void TweenManager::pauseAll() {
    if (paused_) return;
    paused_ = true;
    pauseTime_ = clockNow();
    updateSubscription();
}

void TweenManager::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    const double pausedFor = clockNow() - pauseTime_;
    for (Tweener* t = head_.get(); t != nullptr; t = t->next_.get()) t->addTime(pausedFor);
    updateSubscription();
}

void TweenManager::removeAll() {
    for (Tweener* t = head_.get(); t != nullptr; t = t->next_.get()) t->removed_ = true;
}

void TweenManager::removeTweensOf(const INumericProperties* target) {
    auto entry = targets_.find(target);
    if (entry == targets_.end()) return;
    for (Tweener* t : entry->second) t->removed_ = true;
}

void TweenManager::setDefaultEasing(easing::Easing function) {
    if (!function) throw common::errors::NullPointerError("Value should not be null.");
    defaultEasing_ = std::move(function);
}

bool TweenManager::isActive() const {
    return ticker_ != nullptr && platform::Runtime::isInstalled() && &platform::Runtime::instance().frames() == ticker_ &&
           ticker_->hasListener(*this);
}

std::string TweenManager::getDebugInfo() const {
    int listSize = 0;
    for (const Tweener* t = head_.get(); t != nullptr; t = t->next_.get()) ++listSize;
    std::ostringstream info;
    info << "tweeners: " << tweensCount_ << "\ndictSize: " << targets_.size() << "\nlistSize: " << listSize
         << "\nactive  : " << (isActive() ? "true" : "false");
    return info.str();
}

void TweenManager::onFrame() {
    if (!platform::Runtime::isInstalled()) return;
    currentTime_ = platform::Runtime::instance().now();
    const std::shared_ptr<bool> alive = alive_;

    // Whatever ends the tick (the last tweener, a handler's error), the subscription follows the list.
    struct SubscriptionUpdate {
        TweenManager& manager;
        const std::shared_ptr<bool>& alive;
        ~SubscriptionUpdate() {
            if (*alive) manager.updateSubscription();
        }
    } subscriptionUpdate{*this, alive};

    // Newest first. Tweeners made during the tick join at the head and wait for the next one;
    // removals are only marks, so the remembered successor is always still linked.
    std::shared_ptr<Tweener> current = head_;
    while (current) {
        std::shared_ptr<Tweener> next = current->next_;
        if (current->removed_ || current->expired()) {
            takeOut(*current);
            current = std::move(next);
            continue;
        }
        bool completed = false;
        try {
            if (!current->initialized_) {
                current->initialize(currentTime_, defaultEasing_);
                overrideOthers(*current);
            }
            completed = current->doStep(currentTime_);
        } catch (...) {
            // A tween that cannot run (missing property, failing handler) is dropped, not retried every tick.
            current->removed_ = true;
            throw;
        }
        if (!*alive) return;
        if (completed) {
            // A tween removed by its own handler does not start its successor.
            if (current->chain_ && !current->removed_ && !current->expired()) add(std::move(current->chain_));
            takeOut(*current);
        }
        current = std::move(next);
    }
}

void TweenManager::add(std::shared_ptr<Tweener> tweener) {
    ++tweensCount_;
    auto entry = targets_.find(tweener->target_);
    if (entry == targets_.end()) {
        if (spareTargets_.empty()) {
            entry = targets_.try_emplace(tweener->target_).first;
        } else {
            TargetTable::node_type spare = std::move(spareTargets_.back());
            spareTargets_.pop_back();
            spare.key() = tweener->target_;
            entry = targets_.insert(std::move(spare)).position;
        }
    }
    entry->second.push_back(tweener.get());
    tweener->prev_ = nullptr;
    if (head_) head_->prev_ = tweener.get();
    tweener->next_ = std::move(head_);
    head_ = std::move(tweener);
    updateSubscription();
}

void TweenManager::takeOut(Tweener& tweener) {
    --tweensCount_;
    auto entry = targets_.find(tweener.target_);
    if (entry != targets_.end()) {
        std::erase(entry->second, &tweener);
        if (entry->second.empty()) {
            if (spareTargets_.size() < TARGETS_KEPT) {
                spareTargets_.push_back(targets_.extract(entry));
            } else {
                targets_.erase(entry);
            }
        }
    }
    // The caller holds `tweener` alive while it is unlinked.
    if (tweener.next_) tweener.next_->prev_ = tweener.prev_;
    if (tweener.prev_ != nullptr) {
        tweener.prev_->next_ = std::move(tweener.next_);
    } else {
        head_ = std::move(tweener.next_);
    }
    tweener.prev_ = nullptr;
    tweener.next_.reset();
}

void TweenManager::overrideOthers(const Tweener& newest) {
    auto entry = targets_.find(newest.target_);
    if (entry == targets_.end()) return;
    for (Tweener* other : entry->second) {
        if (other == &newest || other->completed_ || other->removed_) continue;
        if (other->numProperties() > 0) {
            other->overrideProperties(newest);
            if (other->numProperties() == 0) {
                other->removed_ = true;  // its successors go with it
                continue;
            }
        }
        overrideChain(*other, newest);
    }
}

void TweenManager::overrideChain(Tweener& older, const Tweener& newest) {
    Tweener* previous = &older;
    for (Tweener* successor = older.chain_.get(); successor != nullptr;
         previous = successor, successor = successor->chain_.get()) {
        if (successor->numProperties() == 0 || successor->removed_) continue;
        successor->overrideProperties(newest);
        if (successor->numProperties() == 0) {
            previous->chain_.reset();  // this successor and all after it
            return;
        }
    }
}

void TweenManager::updateSubscription() {
    if (!platform::Runtime::isInstalled()) return;
    auto& frames = platform::Runtime::instance().frames();
    const bool wanted = !paused_ && head_ != nullptr;
    // A ticker other than the installed one is not touched: it belongs to a runtime that is gone.
    const bool listening = ticker_ == &frames && frames.hasListener(*this);
    if (wanted && !listening) {
        frames.addListener(*this);
        ticker_ = &frames;
    } else if (!wanted && listening) {
        frames.removeListener(*this);
        ticker_ = nullptr;
    }
}

}  // namespace boltreef::motion
