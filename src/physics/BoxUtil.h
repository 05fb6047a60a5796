#pragma once

#include <box2d/b2_math.h>

namespace boltreef::physics {

class BoxUtil {
public:
    // Shared zero vector: the initial gravity and the velocity that stops a body. Read-only.
    static inline const b2Vec2 NULL_VECTOR{0.0f, 0.0f};
};

}  // namespace boltreef::physics
