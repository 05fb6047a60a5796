#pragma once

namespace boltreef::game::location::walkthrough {

// An element the player triggers: a recorded action calls `activate` when it runs.
class ICanBeActivated {
public:
    virtual ~ICanBeActivated() = default;
    virtual void activate() = 0;
};

}  // namespace boltreef::game::location::walkthrough
