#include "platform/FrameTicker.h"

#include <algorithm>

namespace boltreef::platform {

void FrameTicker::addListener(IFrameListener& listener) {
    if (!hasListener(listener)) listeners_.push_back(&listener);
}

void FrameTicker::removeListener(IFrameListener& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (it == listeners_.end()) return;
    if (dispatchDepth_ > 0) {
        *it = nullptr;  // compacted once the dispatch is over
        hasHoles_ = true;
    } else {
        listeners_.erase(it);
    }
}

bool FrameTicker::hasListener(const IFrameListener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

std::size_t FrameTicker::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](auto* l) { return l != nullptr; }));
}

void FrameTicker::dispatchFrame() {
    ++frameCount_;
    // A listener that throws ends the frame; the guard still tidies the list.
    struct DispatchGuard {
        FrameTicker& ticker;
        explicit DispatchGuard(FrameTicker& t) : ticker(t) { ++ticker.dispatchDepth_; }
        ~DispatchGuard() {
            if (--ticker.dispatchDepth_ == 0 && ticker.hasHoles_) {
                auto& list = ticker.listeners_;
                list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
                ticker.hasHoles_ = false;
            }
        }
    } guard(*this);
    // Only the listeners present when the frame began take part in it.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IFrameListener* listener = listeners_[i]) listener->onFrame();
    }
}

}  // namespace boltreef::platform
