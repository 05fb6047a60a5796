#pragma once
// Box2D turns angles into rotations with sinf / cosf in every solver step. Box2D itself and
// every file that sees its headers are compiled with this header first (the box2d::box2d
// target adds it), so all of them use the game's own functions and the desktop and the
// browser build move every body identically.
#include <math.h>

#include "common/geometry/FloatTrig.h"

#define sinf boltreef_sinf
#define cosf boltreef_cosf
