#pragma once
#include <memory>

namespace boltreef::platform::display {
class DisplayContainer;
}

namespace boltreef::game::app {

// Hooks for a page that hosts the game; the installed game has none, so they do nothing.
class ExternalAPI {
public:
    virtual ~ExternalAPI() = default;
    virtual void initialize(const std::shared_ptr<platform::display::DisplayContainer>& /*root*/) {}
    virtual void submitBadge(int /*badge*/) {}
    virtual void submitScore(int /*score*/) {}
};

}  // namespace boltreef::game::app
