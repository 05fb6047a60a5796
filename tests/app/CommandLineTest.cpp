/*
 * Checks command-line handling in two ways: in process, by calling CommandLine::parse and looking
 * at the action, options and error text of its result, and from outside, by running the built
 * program and comparing its output and exit status. The first two tests call only the parser,
 * while the last needs BOLTREEF_BUILD_DIR in the environment and is skipped without it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "app/CommandLine.h"

using boltreef::app::CommandLine;

namespace {

CommandLine::Result parse(std::vector<std::string> arguments) { return CommandLine::parse(arguments); }

}  // namespace

// Each group of options is parsed afresh into `result`. The action is asserted before the options
// are read, so a refusal ends the test and prints the parser's message.
TEST(CommandLineTest, GoodValuesAreRead) {
    CommandLine::Result result =
        parse({"--headless", "--scale", "0.5", "--frames", "108000", "--click", "700,0", "--click", "1.5,2e2",
               "--screenshot", "out.png", "--symbol", "McBolt", "--frame", "+3", "--data-dir", "saves"});
    ASSERT_EQ(result.action, CommandLine::Action::RUN) << result.error;
    EXPECT_EQ(result.options.scale, 0.5);
    // 108000 is the highest count accepted; the next test has 108001 refused.
    EXPECT_EQ(result.options.frames, 108000);
    // Repeated --click options are kept in the order given, and exponents are read, 2e2 being 200.
    // An x of 700 is still on the stage, while 701 is refused in the next test.
    EXPECT_EQ(result.options.clicks, (std::vector<std::pair<double, double>>{{700, 0}, {1.5, 200}}));
    EXPECT_EQ(result.options.frame, 3);
    EXPECT_EQ(result.options.window.dataDir, std::filesystem::path("saves"));

    result = parse({"--window", "1024x768", "--quit-after-frames", "30", "--capture-after-frames", "1", "x.png"});
    ASSERT_EQ(result.action, CommandLine::Action::RUN) << result.error;
    EXPECT_EQ(result.options.window.windowWidth, 1024);
    EXPECT_EQ(result.options.window.windowHeight, 768);
    EXPECT_EQ(result.options.window.quitAfterFrames, 30);
    // --help decides the action even when other options come before it.
    EXPECT_EQ(parse({"--frames", "1", "--help"}).action, CommandLine::Action::HELP);

    result = parse({"--headless", "--level", "3", "--ticks", "108000", "--replay"});
    ASSERT_EQ(result.action, CommandLine::Action::RUN) << result.error;
    EXPECT_EQ(result.options.level.level, 3);
    EXPECT_EQ(result.options.level.ticks, 108000);

    result = parse({"--headless", "--screen", "complete:30", "--screenshot", "won.png", "--debug"});
    ASSERT_EQ(result.action, CommandLine::Action::RUN) << result.error;
    // This check has to be fatal, because the lines below dereference `screen`.
    ASSERT_TRUE(result.options.shell.screen);
    EXPECT_EQ(result.options.shell.screen->kind, boltreef::app::ShellOptions::Screen::Kind::COMPLETE);
    EXPECT_EQ(result.options.shell.screen->level, 30);
    EXPECT_TRUE(result.options.shell.debug);
    // "finish" carries no number of its own, yet the level must come out as 30.
    EXPECT_EQ(parse({"--headless", "--screen", "finish", "--screenshot", "x.png"}).options.shell.screen->level, 30);
}

TEST(CommandLineTest, BadValuesAreRefusedWithTheOptionNamed) {
    // Goes in front of each case's arguments, so that a case lists only what it is about.
    const std::vector<std::string> shot{"--headless", "--screenshot", "x.png"};
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // `error` is a fragment the message must contain, often the full wording in one case and just
    // the option's name in its neighbours. Many values are near misses: 108001 is one past the
    // limit, 99999999999 does not fit a 32-bit int, and "0x8" or " 2" would be read as numbers by
    // strtod. "nan" matters because comparisons such as nan < 0.1 and nan > 8 are both false, so a
    // range check written that way would let it through.
    const Case cases[] = {
        {{"--frames", "2147483647"}, "--frames needs a tick count from 0 to 108000"},
        {{"--frames", "108001"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--quit-after-frames", "108001"}, "--quit-after-frames"},
        {{"--capture-after-frames", "99999999999", "x.png"}, "--capture-after-frames"},
        {{"--capture-after-frames", "10", ""}, "--capture-after-frames"},
        {{"--window", "800x600junk"}, "--window needs WxH"},
        {{"--window", "1x99999999999"}, "--window"},
        {{"--window", "0x600"}, "--window"},
        {{"--window", " 800x600"}, "--window"},
        {{"--window", "800"}, "--window"},
        {{"--click", "nan,nan"}, "--click needs X,Y on the stage"},
        {{"--click", "inf,1"}, "--click"},
        {{"--click", "1,2,3"}, "--click"},
        {{"--click", "701,0"}, "--click"},
        {{"--click", "5"}, "--click"},
        {{"--scale", "1e-300"}, "--scale needs a number from 0.1 to 8"},
        {{"--scale", "0x8"}, "--scale"},
        {{"--scale", " 2"}, "--scale"},
        {{"--scale", "2 "}, "--scale"},
        {{"--scale", "9"}, "--scale"},
        {{"--scale", "nan"}, "--scale"},
        {{"--frame", "0"}, "--frame needs a frame number from 1"},
        {{"--frame", "1.5"}, "--frame"},
        {{"--symbol", ""}, "--symbol needs a name"},
        {{"--symbol"}, "--symbol needs a name"},
        {{"--sound", ""}, "--sound needs a sound name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--bogus\nline"}, "unknown option '--bogus?line'"},
        {{"--level", "3", "--ticks", "108001"}, "--ticks needs a tick count from 1 to 108000, not '108001'"},
        {{"--level", "3", "--ticks", "99999999999"}, "--ticks"},
        {{"--level", "3", "--at-tick", "0x10"}, "--at-tick"},
        {{"--level", "0"}, "--level needs a level number from 1, not '0'"},
        {{"--ticks", "5"}, "the level options need --level N"},
        {{"--screen", "level:31"}, "--screen needs start, levels, level:N"},
        {{"--screen", "complete:0x1"}, "not 'complete:0x1'"},
        {{"--screen", "fail"}, "--screen"},
        {{"--screen"}, "--screen"},
        {{"--screen", "start", "--symbol", "McNut"}, "--screen excludes --symbol"},
        {{"--screen", "start", "--level", "2"}, "--screen excludes"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = shot;
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        CommandLine::Result result = parse(arguments);
        // A case may hold a single argument, such as "--symbol" without its value, so the second
        // is printed only when there is one.
        EXPECT_EQ(result.action, CommandLine::Action::FAIL) << c.arguments[0] << " " << (c.arguments.size() > 1 ? c.arguments[1] : "");
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // The "--bogus\nline" case depends on this: its line break must come out as "?" to keep
        // the message on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

// The program itself: one line on stderr and exit status 2, also for a file named on the
// command line that is no document (reading /dev/zero whole would never end).
TEST(CommandLineTest, ProgramEndsWithStatusTwoAndOneLine) {
    // GTEST_SKIP returns from the test, so buildDir is not null when the command is built.
    const char* buildDir = std::getenv("BOLTREEF_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "run through ctest";
    struct Case {
        const char* arguments;
        const char* line;
    };
    // `line` is the complete expected output with its line break, compared for equality rather
    // than searched for as in the test above.
    const Case cases[] = {
        {"--headless --screenshot /dev/null --scale 0x8", "boltreef: --scale needs a number from 0.1 to 8 (see --help)\n"},
        {"--headless --level-file /dev/zero", "boltreef: cannot read /dev/zero: it is not a regular file\n"},
        {"--headless --level 1 --walkthrough /dev/zero", "boltreef: cannot read /dev/zero: it is not a regular file\n"},
    };
    for (const Case& c : cases) {
        // popen's pipe carries standard output only; 2>&1 adds the error stream, so anything extra
        // printed on either one fails the comparison.
        std::string command = std::string(buildDir) + "/boltreef " + c.arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        // fgets stores at most 511 characters per call here, so longer output is gathered in
        // pieces.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // pclose waits for the command to end and returns a wait status, not the exit code;
        // WEXITSTATUS has a meaning only once WIFEXITED holds.
        int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.arguments;
        EXPECT_EQ(output, c.line) << c.arguments;
    }
}
