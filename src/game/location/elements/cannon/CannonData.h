#pragma once
#include "engine/core/Component.h"

namespace boltreef::game::location::elements::cannon {

// What a cannon remembers for the whole level: the direction its barrel rests in.
class CannonData : public engine::core::Component {
public:
    explicit CannonData(double rotation) : initialRotation(rotation) {}

    std::string_view className() const override { return "CannonData"; }

    double initialRotation;  // radians; 0 points the barrel up
};

}  // namespace boltreef::game::location::elements::cannon
