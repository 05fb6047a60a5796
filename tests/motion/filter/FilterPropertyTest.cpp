/*
 * Runs filter tweens on a hand-driven clock and checks the clip's filter list after each frame. A
 * FilterTween names its filter by index, class or instance and is passed as the "$filter" value.
 * Creating the tween touches nothing: the first tick finds or adds the filter, or raises the
 * error, and later ticks move its settings. Tests therefore call frameAfter(0) before letting time
 * pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestTarget.h"
#include "common/errors/ContractErrors.h"
#include "motion/TweenManager.h"
#include "motion/easing/Linear.h"
#include "motion/filter/FilterProperty.h"
#include "motion/filter/FilterTween.h"
#include "platform/ManualRuntime.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"

using namespace boltreef::motion;
using namespace boltreef::motion::filter;
using namespace boltreef::platform::display;
using boltreef::common::errors::ArgumentError;

namespace {

class FilterPropertyTest : public ::testing::Test {
protected:
    // The clock moves before the frame goes out, so the frame already sees the new time; 0 ms
    // gives a tick without progress.
    void frameAfter(double ms) {
        rt.clock().advance(ms);
        rt.runtime().frames().dispatchFrame();
    }
    // Linear easing keeps expected values proportional to time: 50 of 100 ms is exactly halfway.
    Tweener& filterTween(TweenValue value, double ms = 100) {
        return manager.tween(clip, ms).easing(easing::Linear::easeNone).to("$filter", std::move(value));
    }
    // The error text the first tick raises.
    std::string errorOfFirstTick() {
        // Only ArgumentError is turned into text; another exception escapes and fails the test.
        try {
            frameAfter(0);
        } catch (const ArgumentError& e) {
            return e.what();
        }
        return "no error";
    }
    template <class T>
    const T& filterAt(std::size_t index) const {
        // A wrong index or filter type throws here, so the test fails instead of reading a bad
        // reference.
        return dynamic_cast<const T&>(*clip->filters().at(index));
    }

    boltreef::platform::ManualRuntime rt;
    TweenManager manager;
    std::shared_ptr<DisplayObject> clip = std::make_shared<DisplayObject>();
};

TEST_F(FilterPropertyTest, ByClassAddsADefaultFilterAnimatesItAndAutoRemoveTakesItOutAtTheEnd) {
    clip->setFilters({std::make_shared<GlowFilter>()});
    // The glow filter already there doesn't match the class, so the blur is appended at index 1.
    filterTween(FilterTween::byClass<BlurFilter>().to({{"blurX", 24}, {"blurY", 4}}).autoRemove());
    frameAfter(0);
    ASSERT_EQ(clip->filters().size(), 2u);
    EXPECT_EQ(filterAt<BlurFilter>(1).blurX(), BlurFilter().blurX());  // default settings at the start
    frameAfter(50);
    EXPECT_DOUBLE_EQ(filterAt<BlurFilter>(1).blurX(), (BlurFilter().blurX() + 24) / 2);
    frameAfter(50);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_NE(dynamic_cast<const GlowFilter*>(clip->filters()[0].get()), nullptr);
}

TEST_F(FilterPropertyTest, WithoutAutoRemoveTheFilterStaysWithItsExactEndValues) {
    clip->setFilters({std::make_shared<BlurFilter>(0, 0)});
    filterTween(FilterTween().to("blurX", 10), 90);  // index 0 by default
    frameAfter(0);
    // The 100 ms step overshoots the 90 ms tween; unclamped progress would give about 11.1 instead
    // of 10.
    frameAfter(100);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_EQ(filterAt<BlurFilter>(0).blurX(), 10);
}

TEST_F(FilterPropertyTest, TwoTweensOfTheSameFilterBothAnimateItAndTheLaterOneWinsASharedSetting) {
    clip->setFilters({std::make_shared<BlurFilter>(0, 0)});
    // Both descriptions resolve to the one blur filter. At 50 ms the first alone would set blurX
    // to 50, but the second, applied later, leaves 5; blurY has one writer and reaches 25.
    filterTween(std::vector<FilterTween>{FilterTween::byNum(0).to({{"blurX", 100}, {"blurY", 50}}),
                                         FilterTween::byClass<BlurFilter>().to("blurX", 10)});
    frameAfter(0);
    frameAfter(50);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_DOUBLE_EQ(filterAt<BlurFilter>(0).blurX(), 5);
    EXPECT_DOUBLE_EQ(filterAt<BlurFilter>(0).blurY(), 25);
    frameAfter(50);
    EXPECT_EQ(filterAt<BlurFilter>(0).blurX(), 10);
    EXPECT_EQ(filterAt<BlurFilter>(0).blurY(), 50);
}

TEST_F(FilterPropertyTest, ByInstanceAppendsAFilterNotInTheListAndKeepsTheOthersInOrder) {
    clip->setFilters({std::make_shared<GlowFilter>()});
    auto tint = std::make_shared<ColorMatrixFilter>();
    filterTween(FilterTween::byInstance(tint).to({{"m0", 0}, {"m4", 255}}));
    frameAfter(0);
    frameAfter(50);
    ASSERT_EQ(clip->filters().size(), 2u);
    // m0 starts at 1, so halfway to 0 is 0.5.
    EXPECT_DOUBLE_EQ(filterAt<ColorMatrixFilter>(1).matrix()[0], 0.5);
    EXPECT_DOUBLE_EQ(filterAt<ColorMatrixFilter>(1).matrix()[4], 127.5);
    frameAfter(50);
    EXPECT_EQ(filterAt<ColorMatrixFilter>(1).matrix()[4], 255);
}

TEST_F(FilterPropertyTest, OneDescriptionCanServeTwoObjects) {
    auto other = std::make_shared<DisplayObject>();
    const auto fadeOut = FilterTween::byClass<GlowFilter>().to("alpha", 0);
    filterTween(fadeOut);
    // No easing is chosen here, so the values are compared only at the end.
    manager.tween(other, 100).to("$filter", fadeOut);
    frameAfter(0);
    frameAfter(100);
    EXPECT_EQ(filterAt<GlowFilter>(0).alpha(), 0);
    EXPECT_EQ(dynamic_cast<const GlowFilter&>(*other->filters().at(0)).alpha(), 0);
}

TEST_F(FilterPropertyTest, ErrorsWhenTheTweenStarts) {
    struct Case {
        std::string name;
        std::function<void()> setUp;
        std::string error;
    };
    const std::vector<Case> cases{
        {"index 0 without filters", [&] { filterTween(FilterTween::byNum(0).to("blurX", 1)); },
         FilterProperty::INVALID_INDEX},
        {"index past the list",
         [&] {
             // With one filter the only valid index is 0, making 1 the first one past the end.
             clip->setFilters({std::make_shared<BlurFilter>()});
             filterTween(FilterTween::byNum(1));
         },
         FilterProperty::INVALID_INDEX},
        {"negative index", [&] { filterTween(FilterTween::byNum(-1)); }, FilterProperty::INVALID_INDEX},
        {"no filter object", [&] { filterTween(FilterTween::byInstance(nullptr)); }, FilterProperty::FILTER_NOT_SPECIFIED},
        {"no filter class", [&] { filterTween(FilterTween::byClass(FilterClass{})); }, FilterProperty::FILTER_NOT_SPECIFIED},
        {"a number", [&] { filterTween(3); }, FilterProperty::INVALID_PARAMETER},
        {"a string", [&] { filterTween(std::string("blur")); }, FilterProperty::INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case put in the list; the index 0 case also relies on it being
        // empty.
        clip->setFilters({});
        c.setUp();
        EXPECT_EQ(errorOfFirstTick(), c.error);
        // Runs outside the catching helper, so a tween that raised its error again would fail the
        // test.
        frameAfter(0);  // the failed tween is dropped
        EXPECT_EQ(manager.tweensCount(), 0);
    }
}

TEST_F(FilterPropertyTest, TargetThatIsNotADisplayObjectIsRefused) {
    boltreef::motion::test::TestTarget notDisplayed;
    manager.tween(&notDisplayed, 100).to("$filter", FilterTween());
    // Only the tick is inside the check: creating the tween must succeed, and the refusal comes
    // when it starts.
    EXPECT_THROW(frameAfter(0), ArgumentError);
}

}  // namespace
