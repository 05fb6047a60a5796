/*
 * Declares the identity easing, a static function that fits Easing.
 */
#pragma once

namespace boltreef::motion::easing {

class Linear {
public:
    static double easeNone(double t);
};

}  // namespace boltreef::motion::easing
