/*
 * Checks how a bundle turns texts into localised ones: tokens in braces are replaced by their
 * messages, and a text without a token is looked up as a whole. An unknown token stays as it is
 * and logs a warning, which the fixture catches with its own adapter. A last test follows the
 * ready and change events while messages are set and replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "platform/utils/MessageBundle.h"

using boltreef::platform::utils::MessageBundle;
namespace logging = boltreef::common::logging;

namespace {

struct CapturingAdapter : logging::ILogAdapter {
    std::vector<std::string> lines;
    void print(const logging::LogSender&, const logging::LogLevel&, const std::string& line) override {
        lines.push_back(line);
    }
};

class MessageBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::Log::setDefaultAdapter(log);
        bundle.setMessages({{"play", "Play"}, {"level", "Level"}, {"Start game", "Begin"}, {"nested", "{play}"}});
    }
    // The default adapter is process-wide, so a fresh one takes over and later log lines stay out
    // of this test's list.
    void TearDown() override { logging::Log::setDefaultAdapter(std::make_shared<CapturingAdapter>()); }
    std::shared_ptr<CapturingAdapter> log = std::make_shared<CapturingAdapter>();
    MessageBundle bundle{"menu"};
};

}  // namespace

TEST_F(MessageBundleTest, OneUnknownTokenStaysAndWarnsOnce) {
    EXPECT_EQ(bundle.getLocalizedText("{missing}"), "{missing}");
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("warn"), std::string::npos);
    EXPECT_NE(log->lines[0].find("[MessageBundle] - Cannot find message for token '{missing}'"), std::string::npos)
        << log->lines[0];
}

TEST_F(MessageBundleTest, LocalisesTokensAndWholeTexts) {
    struct Case {
        const char* text;
        const char* localised;
        std::size_t warnings;
    };
    // Only a closed, non-empty pair of braces is a token. In "{} and {{play}" the empty pair and
    // the extra brace are kept and just "{play}" is replaced. A failed lookup of a whole text, as
    // with "Quit", gives no warning.
    for (const Case& c : {
             Case{"Start game", "Begin", 0},       // no token: the whole text is a key
             Case{"Quit", "Quit", 0},              // no token, no message
             Case{"{play} {level} 3", "Play Level 3", 0},
             Case{"{level}: {x}{play}", "Level: {x}Play", 1},
             Case{"{nested}", "{play}", 0},        // messages are not searched again
             Case{"{} and {{play}", "{} and {Play", 0},
             Case{"open {play", "open {play", 0},
         }) {
        // The log is shared by the cases, so it is emptied to count the warnings of one call.
        log->lines.clear();
        EXPECT_EQ(bundle.getLocalizedText(c.text), c.localised) << c.text;
        EXPECT_EQ(log->lines.size(), c.warnings) << c.text;
    }
}

TEST(MessageBundleEventsTest, ReadyOnceChangeEveryTime) {
    MessageBundle bundle("tips");
    int ready = 0, changed = 0;
    bundle.readyEvent().addListener([&] { ++ready; });
    bundle.changeEvent().addListener([&] { ++changed; });
    EXPECT_FALSE(bundle.hasMessages());
    EXPECT_FALSE(bundle.hasMessageId("a"));
    // Before any messages arrive a text comes back unchanged.
    EXPECT_EQ(bundle.getLocalizedText("Hello"), "Hello");
    bundle.setMessages({{"a", "A"}});
    // The second set replaces the first instead of adding to it: "a" is gone afterwards. Ready has
    // already fired, so only change fires again.
    bundle.setMessages({{"b", "B"}});
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(changed, 2);
    EXPECT_FALSE(bundle.hasMessageId("a"));
    EXPECT_EQ(bundle.getMessage("b"), "B");
    EXPECT_EQ(bundle.getMessage("a"), std::nullopt);
}
