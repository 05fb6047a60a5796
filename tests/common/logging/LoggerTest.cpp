/*
 * Checks what reaches the log adapter and how a logger gets its level. Loggers write to a
 * capturing adapter through a pattern that pads the level and shortens the class name. Levels come
 * from shared configuration, matched by name prefix, with the root entry and then the default
 * level as fallbacks. Because that configuration is shared by the whole process, the fixture
 * resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "common/logging/LoggerConfig.h"
#include "common/logging/PatternFormatter.h"

using namespace boltreef::common::logging;
using boltreef::common::errors::GameError;
using boltreef::common::errors::ItemNotFoundError;
using boltreef::tests::CapturingLogAdapter;

namespace {

// GoogleTest builds a new fixture for each test, so the adapter starts with no lines.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoggerConfig::clear();
        Log::setDefaultLevel(LogLevel::DEBUG);
        Log::setDefaultAdapter(adapter);
    }
    // Removes the levels a test has set, so that they do not leak into tests that run later.
    void TearDown() override {
        LoggerConfig::clear();
        Log::setDefaultLevel(LogLevel::DEBUG);
    }
    std::shared_ptr<CapturingLogAdapter> adapter = std::make_shared<CapturingLogAdapter>();
};

TEST_F(LoggerTest, LineFollowsThePatternWithPaddedLevelAndShortClassName) {
    Logger logger(LogSender::ofClass("project::location::LocationBuilder"));
    // The scope marks of the class name become dots in the logger's name, and the printed line
    // shows only the last part.
    EXPECT_EQ(logger.name(), "project.location.LocationBuilder");
    logger.error("Processor is not found:", "<McFoo x=\"1\"/>");
    // Arguments of different types are joined by single spaces, and a bool is printed as a word.
    // The level is padded on the left to five characters, hence " info" beside "error".
    logger.info("count", 3, true);
    logger.warn("careful");
    ASSERT_EQ(adapter->lines.size(), 3u);
    EXPECT_EQ(adapter->lines[0], "error: [LocationBuilder] - Processor is not found: <McFoo x=\"1\"/>");
    EXPECT_EQ(adapter->lines[1], " info: [LocationBuilder] - count 3 true");
    EXPECT_EQ(adapter->lines[2], " warn: [LocationBuilder] - careful");
}

TEST_F(LoggerTest, LevelFiltersMessagesBelowIt) {
    Logger logger("Quiet");
    logger.setLevel(LogLevel::WARN);
    logger.debug("a");
    logger.info("b");
    logger.warn("c");
    logger.error("d");
    EXPECT_EQ(adapter->lines, (std::vector<std::string>{" warn: [Quiet] - c", "error: [Quiet] - d"}));
}

TEST_F(LoggerTest, BroaderSetLevelDropsNarrowerEntriesAndReachesLiveLoggers) {
    // Created before any level is set, to show that setLevel also changes loggers that already
    // exist.
    Logger before(LogSender::ofClass("project::location::Other"));
    Log::setLevel("project.location", LogLevel::DEBUG);
    // Setting "project" discards the earlier DEBUG entry for "project.location", so both loggers
    // under it report ERROR, while "shared" keeps the default.
    Log::setLevel("project", LogLevel::ERROR);
    Logger after(LogSender::ofClass("project::location::LocationBuilder"));
    EXPECT_EQ(after.level(), LogLevel::ERROR);
    EXPECT_EQ(before.level(), LogLevel::ERROR);
    Logger elsewhere(LogSender::ofClass("shared::Thing"));
    EXPECT_EQ(elsewhere.level(), LogLevel::DEBUG);
}

TEST_F(LoggerTest, LevelOfNewLoggerComesFromLongestPrefixThenRootThenDefault) {
    // Keys may be written with "::" and still match dotted names. "a.b.c" fits both entries and
    // takes the longer one, "a.x" fits only "a", and "z" fits neither, so it uses the default
    // until a root level exists.
    Log::setProperties({{"a::b", "warn"}, {"a", "info"}});
    EXPECT_EQ(Logger("a.b.c").level(), LogLevel::WARN);
    EXPECT_EQ(Logger("a.x").level(), LogLevel::INFO);
    EXPECT_EQ(Logger("z").level(), LogLevel::DEBUG);
    Log::setLevel(LoggerConfig::ROOT, LogLevel::ERROR);
    EXPECT_EQ(Logger("z").level(), LogLevel::ERROR);
}

TEST_F(LoggerTest, ChangingDefaultLevelLeavesExistingLoggers) {
    // The default is read when a logger is created: early keeps DEBUG, and only late sees INFO.
    Logger early("Early");
    Log::setDefaultLevel(LogLevel::INFO);
    Logger late("Late");
    EXPECT_EQ(early.level(), LogLevel::DEBUG);
    EXPECT_EQ(late.level(), LogLevel::INFO);
}

TEST_F(LoggerTest, BadLevelNamesAndNullAdapterAreErrors) {
    EXPECT_THROW(LogLevel::getLevel("verbose"), ItemNotFoundError);
    // An unknown level name is refused while the properties are being set, not when a logger first
    // needs the level.
    EXPECT_THROW(Log::setProperties({{"x", "loud"}}), ItemNotFoundError);
    try {
        Log::setDefaultAdapter(nullptr);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "logAdapter cannot be null.");
    }
    EXPECT_EQ(LogLevel::getLevel("warn").toString(), "LogLevel[warn]");
}

TEST(PatternFormatterTest, OnlyTheFirstPlaceholderOfEachKindIsReplaced) {
    PatternFormatter formatter("{message}|{message}|{level}");
    // The second {message} stays in the output as plain text, and the level is padded here too.
    EXPECT_EQ(formatter.format(LogSender::ofText("S"), LogLevel::INFO, "m"), "m|{message}| info");
}

}  // namespace
