#include <gtest/gtest.h>

#include "platform/FrameSchedule.h"

using boltreef::platform::FrameSchedule;

TEST(FrameScheduleTest, TicksKeepTheirFixedTimesWhateverTheFrameTakes) {
    FrameSchedule schedule(100, 0);
    EXPECT_EQ(schedule.ticksDue(0), 1);
    EXPECT_EQ(schedule.ticksDue(99), 0);
    EXPECT_DOUBLE_EQ(schedule.waitMs(99), 1);
    EXPECT_EQ(schedule.ticksDue(130), 1);  // late by 30 ms: the next is still due at 200, not 230
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 200);
    int total = 0;
    for (double t = 200; t < 10200; t += 7) total += schedule.ticksDue(t);
    EXPECT_EQ(total, 100);  // no drift over many uneven frames
}

TEST(FrameScheduleTest, AStallCatchesUpAFewTicksThenStartsAfresh) {
    FrameSchedule schedule(100, 0);
    EXPECT_EQ(schedule.ticksDue(0), 1);
    EXPECT_EQ(schedule.ticksDue(250), 2);  // two missed: both run
    EXPECT_EQ(schedule.ticksDue(5000), FrameSchedule::MAX_CATCH_UP);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 5100);
    EXPECT_EQ(schedule.ticksDue(5050), 0);
}
