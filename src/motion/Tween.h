#pragma once
#include <memory>

#include "motion/TweenManager.h"

namespace boltreef::motion {

// A new tween on the shared manager; see TweenManager::tween.
inline Tweener& tween(std::shared_ptr<common::reflection::INumericProperties> target, double durationMs = -1) {
    return TweenManager::instance().tween(std::move(target), durationMs);
}

inline Tweener& tween(common::reflection::INumericProperties* target, double durationMs = -1) {
    return TweenManager::instance().tween(target, durationMs);
}

}  // namespace boltreef::motion
