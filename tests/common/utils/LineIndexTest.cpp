/*
 * Checks how text offsets map to line numbers counted from 1.
 */
#include "common/utils/LineIndex.h"

#include <gtest/gtest.h>

using boltreef::common::utils::LineIndex;

TEST(LineIndexTest, ALineEndsWithItsLineFeed) {
    const LineIndex lines("ab\n\ncd\n");
    const std::pair<std::ptrdiff_t, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {4, 3}, {6, 3}, {7, 4}, {99, 4}, {-1, 0}};
    for (const auto& [offset, line] : cases) EXPECT_EQ(lines.lineAt(offset), line) << offset;
    EXPECT_EQ(LineIndex().lineAt(0), 0);  // no text: no lines known
}
