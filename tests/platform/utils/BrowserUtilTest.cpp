/*
 * Checks that an address reaches the installed browser only in an accepted form and under a known
 * window name, and that a refused address is logged as an error. The browser slot and the default
 * log adapter are process-wide, so the fixture installs a recording pair before each test and
 * swaps in fresh objects afterwards. The tests then compare the return value, the list of opened
 * pages and the error count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/LoggingBrowser.h"

using namespace boltreef::platform::utils;
namespace logging = boltreef::common::logging;

namespace {

// Lines and error count grow for the adapter's whole life and nothing here clears them, so a test
// has to compare with a value read earlier.
struct CapturingAdapter : logging::ILogAdapter {
    std::vector<std::string> lines;
    std::size_t errors = 0;
    void print(const logging::LogSender&, const logging::LogLevel& level, const std::string& line) override {
        lines.push_back(line);
        // The level is matched by address, not by value: this counts only while ERROR is one
        // shared object handed on by reference. A copied level would be missed.
        if (&level == &logging::LogLevel::ERROR) ++errors;
    }
};

class BrowserUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::Log::setDefaultAdapter(log);
        BrowserUtil::setBrowser(browser);
    }
    void TearDown() override {
        // The slot refuses null, so it cannot just be emptied. A new browser without a page
        // address takes over, and later calls no longer land in this test's list.
        BrowserUtil::setBrowser(std::make_shared<LoggingBrowser>());
        logging::Log::setDefaultAdapter(std::make_shared<CapturingAdapter>());
    }
    std::shared_ptr<CapturingAdapter> log = std::make_shared<CapturingAdapter>();
    std::shared_ptr<LoggingBrowser> browser = std::make_shared<LoggingBrowser>("https://games.example.com/play");
};

}  // namespace

TEST_F(BrowserUtilTest, OnlyPlainWebAndMailAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opened;
    };
    for (const Case& c : {
             Case{"http://example.com/games", true},
             Case{"HTTPS://example.com/a?b=c", true},
             Case{"mailto:hello@example.com", true},
             Case{"javascript:alert(1)", false},
             Case{"file:///etc/passwd", false},
             Case{"app:/Main.swf", false},
             Case{"example.com", false},
             Case{"http:", false},
             Case{"http:relative", false},
             Case{"http:///path", false},
             // No host.
             Case{"https://?x", false},
             Case{"https://#", false},
             Case{"https://:80", false},
             Case{"https://@", false},
             Case{"https://user@:80/x", false},
             Case{"https://example.com:8080/x?y#z", true},
             // Browsers go to evil.com: a "\" before the path is refused.
             Case{"https://evil.com\\@good.com", false},
             Case{"https://good.com\\x", false},
             Case{"https://good.com/a\\b", true},
             Case{"https://example.com/a b", false},
             Case{"https://example.com/\n--flag", false},
             Case{"", false},
         }) {
        // Browser and log are shared by the whole table, so each case measures growth only: one
        // page and no error when accepted, no page and one error when refused.
        const std::size_t before = browser->opened().size();
        const std::size_t errorsBefore = log->errors;
        EXPECT_EQ(BrowserUtil::navigateBlank(c.url), c.opened) << c.url;
        EXPECT_EQ(browser->opened().size() - before, c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log->errors - errorsBefore, c.opened ? 0u : 1u) << c.url;
    }
    // A refused address with a line break still logs on one line.
    for (const auto& line : log->lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(BrowserUtilTest, WindowTargets) {
    EXPECT_TRUE(BrowserUtil::navigateSelf("http://example.com/1"));
    EXPECT_TRUE(BrowserUtil::navigateParent("http://example.com/2"));
    EXPECT_TRUE(BrowserUtil::navigateTop("http://example.com/3"));
    EXPECT_TRUE(BrowserUtil::navigate("http://example.com/4", "_blank"));
    EXPECT_FALSE(BrowserUtil::navigate("http://example.com/5", "popup"));
    // The refused "popup" leaves no entry, so five calls give four pages. ASSERT ends the test
    // here on a mismatch, before the indexing below could run past the list.
    ASSERT_EQ(browser->opened().size(), 4u);
    EXPECT_EQ(browser->opened()[0].window, "_self");
    EXPECT_EQ(browser->opened()[1].window, "_parent");
    EXPECT_EQ(browser->opened()[2].window, "_top");
    EXPECT_EQ(browser->opened()[3].window, "_blank");
}

TEST_F(BrowserUtilTest, PageAddressComesFromTheBrowser) {
    EXPECT_EQ(BrowserUtil::getURL(), "https://games.example.com/play");
    BrowserUtil::setBrowser(std::make_shared<LoggingBrowser>());
    EXPECT_EQ(BrowserUtil::getURL(), std::nullopt);
    EXPECT_THROW(BrowserUtil::setBrowser(nullptr), boltreef::common::errors::NullPointerError);
}
