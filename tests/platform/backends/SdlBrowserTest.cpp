// The desktop backend hands links to the system browser once its window is open, and gives
// the logging default back when it closes. Nothing is really opened here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/desktop/SdlBrowser.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/LoggingBrowser.h"

using namespace boltreef::platform;
using backends::desktop::DesktopBackend;
using backends::desktop::SdlBrowser;
using utils::BrowserUtil;
using utils::LoggingBrowser;

namespace {

// SDL's window-less video driver for the duration of a test.
class DummyVideo {
public:
    DummyVideo() {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) old_ = old;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~DummyVideo() {
        if (old_) {
            setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(SdlBrowserTest, OpenWindowInstallsTheSystemBrowserAndClosingRestoresTheLoggingOne) {
    DummyVideo video;
    BrowserUtil::setBrowser(std::make_shared<LoggingBrowser>());
    {
        DesktopBackend backend;
        EXPECT_NE(dynamic_cast<LoggingBrowser*>(&BrowserUtil::browser()), nullptr) << "not before the window opens";
        ASSERT_TRUE(backend.open()) << backend.error();
        auto* browser = dynamic_cast<SdlBrowser*>(&BrowserUtil::browser());
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->pageAddress(), std::nullopt);
        EXPECT_EQ(BrowserUtil::getURL(), std::nullopt);
        // Refused addresses never reach the system browser.
        EXPECT_FALSE(BrowserUtil::navigate("file:///etc/passwd"));
        EXPECT_FALSE(BrowserUtil::navigate("javascript:alert(1)"));
    }
    EXPECT_NE(dynamic_cast<LoggingBrowser*>(&BrowserUtil::browser()), nullptr);
}

TEST(SdlBrowserTest, ClosingLeavesABrowserSetBySomeoneElse) {
    DummyVideo video;
    auto other = std::make_shared<LoggingBrowser>(std::string("https://example.org/page"));
    {
        DesktopBackend backend;
        ASSERT_TRUE(backend.open()) << backend.error();
        BrowserUtil::setBrowser(other);
    }
    EXPECT_EQ(&BrowserUtil::browser(), other.get());
    BrowserUtil::setBrowser(std::make_shared<LoggingBrowser>());
}
