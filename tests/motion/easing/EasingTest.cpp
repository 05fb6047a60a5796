/*
 * Checks the easing functions against a table of known values and against properties that their
 * formulas must have. One loop runs the table and tests three points per function: 0, 1 and one in
 * between. Two further tests cover `Back`, which leaves the range 0..1 on its way. To cover
 * another easing, add a row to the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/easing/Back.h"
#include "motion/easing/Cubic.h"
#include "motion/easing/Linear.h"
#include "motion/easing/Quad.h"
#include "motion/easing/Sine.h"

using namespace boltreef::motion::easing;

namespace {

struct EasingCase {
    std::string name;
    Easing function;
    double t;         // a point inside 0..1
    double expected;  // f(t)
};

const std::vector<EasingCase>& cases() {
    // The in-out functions change formula at 0.5, so most have a "low" and a "high" row. The rows
    // with an overshoot s follow t * t * ((s + 1) * t - s): for s = 2 and t = 0.5 that is 0.25 *
    // (1.5 - 2) = -0.125.
    static const std::vector<EasingCase> all{
        {"Linear.easeNone", Linear::easeNone, 0.3, 0.3},
        {"Quad.easeIn", Quad::easeIn, 0.5, 0.25},
        {"Quad.easeOut", Quad::easeOut, 0.5, 0.75},
        {"Quad.easeInOut low", Quad::easeInOut, 0.25, 0.125},
        {"Quad.easeInOut high", Quad::easeInOut, 0.75, 0.875},
        {"Cubic.easeIn", Cubic::easeIn, 0.5, 0.125},
        {"Cubic.easeOut", Cubic::easeOut, 0.5, 0.875},
        {"Cubic.easeInOut low", Cubic::easeInOut, 0.25, 0.0625},
        {"Cubic.easeInOut high", Cubic::easeInOut, 0.75, 0.9375},
        {"Sine.easeIn", Sine::easeIn, 0.5, 0.2928932188134524},
        {"Sine.easeOut", Sine::easeOut, 0.5, 0.7071067811865475},
        {"Sine.easeInOut", Sine::easeInOut, 0.25, 0.1464466094067262},
        {"Back.easeIn", Back::easeIn, 0.5, -0.0876975},
        {"Back.easeOut", Back::easeOut, 0.5, 1.0876975},
        {"Back.easeInOut low", Back::easeInOut, 0.25, -0.09968184375},
        {"Back.easeInOut high", Back::easeInOut, 0.75, 1.09968184375},
        {"Back.easeInWith(2)", Back::easeInWith(2), 0.5, 0.25 * (1.5 - 2)},
        {"Back.easeOutWith(2)", Back::easeOutWith(2), 0.5, 0.25 * (-1.5 + 2) + 1},
        {"Back.easeInOutWith(2)", Back::easeInOutWith(2), 0.25, 0.5 * (0.25 * (4.05 * 0.5 - 3.05))},
    };
    return all;
}

TEST(EasingTest, EveryEasingStartsAtZeroEndsAtOneAndMatchesItsFormulaInBetween) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.function(0), 0.0, 1e-12);
        EXPECT_NEAR(c.function(1), 1.0, 1e-12);
        EXPECT_NEAR(c.function(c.t), c.expected, 1e-12);
    }
}

TEST(EasingTest, BackOutOvershootsThenSettlesExactlyAtOne) {
    double highest = 0;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, Back::easeOut(i / 100.0));
    EXPECT_GT(highest, 1.05);
    // Compared exactly, without a tolerance, so that an eased value ends on its target and not
    // beside it.
    EXPECT_EQ(Back::easeOut(1), 1.0);
    EXPECT_EQ(Back::easeOutWith(3)(1), 1.0);
}

// With s = 0 the formula t * t * ((s + 1) * t - s) shrinks to t * t * t. The points lie on both
// sides of 0.5 and on it, to reach both halves of the in-out form.
TEST(EasingTest, BackWithoutOvershootIsCubic) {
    for (double t : {0.1, 0.4, 0.5, 0.6, 0.9}) {
        EXPECT_NEAR(Back::easeInWith(0)(t), Cubic::easeIn(t), 1e-12);
        EXPECT_NEAR(Back::easeOutWith(0)(t), Cubic::easeOut(t), 1e-12);
        EXPECT_NEAR(Back::easeInOutWith(0)(t), Cubic::easeInOut(t), 1e-12);
    }
}

}  // namespace
