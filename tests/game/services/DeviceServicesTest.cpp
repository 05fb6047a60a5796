#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ShellFixture.h"
#include "game/dialogs/QuestionDialog.h"
#include "game/services/AdServiceStandIn.h"
#include "game/services/AneUtil.h"
#include "game/services/ChartboostUtil.h"
#include "game/services/DeviceKeyboardManager.h"
#include "game/services/FlurryStandIn.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "game/services/MovieMonitor.h"
#include "game/services/MyFlurry.h"
#include "game/services/ShareUtil.h"
#include "gui/UI.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/TextField.h"

using namespace boltreef::game::services;
using boltreef::game::dialogs::QuestionDialog;
using boltreef::gui::UI;
namespace KeyCode = boltreef::platform::display::KeyCode;

namespace {

// Puts one recording ad service behind ChartboostUtil for the whole test and offers helpers to
// answer the quit question with the pointer.
class DeviceServicesTest : public boltreef::tests::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ChartboostUtil::setService(ads);
    }
    // Without credentials only the flag is set and the two id fields stay as they are, so a test
    // can enable advertising in two stages.
    void enableAds(bool withCredentials = true) {
        LibConsts::isChartboostEnabled = true;
        if (!withCredentials) return;
        LibConsts::chartboost_appId = "000000000000000000000000";
        LibConsts::chartboost_appSignature = "0000000000000000000000000000000000000000";
    }
    // Null when no window is active or the active one is of another kind, so it also tells whether
    // the question has the keys.
    QuestionDialog* question() const { return dynamic_cast<QuestionDialog*>(UI::activeWindow()); }
    // Clicks the middle of the question's button.
    void clickAnswer(const std::string& name) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_NE(question(), nullptr);
        auto button = question()->content()->getChildByName(name);
        ASSERT_NE(button, nullptr) << name;
        const auto bounds = button->getBounds(&backend.stage());
        backend.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<AdServiceStandIn> ads = std::make_shared<AdServiceStandIn>();
};

using Calls = std::vector<std::string>;

}  // namespace

// Goes through three stages on the same service: disabled, enabled without credentials, then fully
// enabled. calls() is never emptied, so each expected list repeats the one before it.
TEST_F(DeviceServicesTest, AdvertisingDoesNothingUntilEnabledAndShowsOnlyWithCredentials) {
    ChartboostUtil::initChartBoost();
    ChartboostUtil::showFullscreenAd();
    EXPECT_TRUE(ads->calls().empty());
    EXPECT_FALSE(ChartboostUtil::initialized());

    enableAds(false);
    ChartboostUtil::showFullscreenAd();  // initialises on the way, but has nothing to show with
    EXPECT_EQ(ads->calls(), (Calls{"startSession", "cacheInterstitial"}));
    EXPECT_EQ(ads->shownCount(), 0);

    enableAds();
    ChartboostUtil::showFullscreenAd();
    ChartboostUtil::showMoreAppPage();
    ChartboostUtil::showMoreAppPage();
    // startSession appears once although three more calls were made after it. The first
    // showMoreAppPage() only caches the page and the second one shows it.
    EXPECT_EQ(ads->calls(), (Calls{"startSession", "cacheInterstitial", "showInterstitial", "cacheMoreApps", "showMoreApps"}));
    // Just the interstitial counts as shown; the more apps page does not add to it.
    EXPECT_EQ(ads->shownCount(), 1);
    EXPECT_TRUE(ads->hasEventHandler());
    ChartboostUtil::dispose();
    EXPECT_FALSE(ads->hasEventHandler());
}

TEST_F(DeviceServicesTest, AnalyticsSessionsStartWithTheScreenSizeAndEndReleasingTheService) {
    std::vector<FlurryStandIn*> made;
    MyFlurry::setFactory([&](bool ios) {
        auto service = std::make_unique<FlurryStandIn>(ios ? "iOS" : "Android");
        // Keeps a bare pointer for inspection while the unique_ptr hands ownership to the caller.
        // made[0] must not be read once endSession() has let the service go.
        made.push_back(service.get());
        return service;
    });
    LibConsts::FLURRY_API_KEY_ANDROID = "STANDINKEY0000000000";
    LibConsts::WIDTH_ACTUAL = 1400;
    LibConsts::HEIGHT_ACTUAL = 1050;
    GameFlurry::startSession();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->system(), "Android");
    // The order matters: version, logging and session length are set before the session starts,
    // and the event with the screen size follows it.
    EXPECT_EQ(made[0]->calls(), (Calls{"setAppVersion 1.0.6", "setEventLoggingEnabled true", "setSessionContinueSeconds 100",
                                       "startSession", "logEvent Flurry started height=1050 width=1400"}));
    const Calls before = made[0]->calls();
    GameFlurry::endSession();
    EXPECT_FALSE(GameFlurry::hasService());

    // The platform is looked up at each session start, so the flag changed between two sessions
    // makes the factory build the other kind.
    LibConsts::isIOS = true;
    GameFlurry::startSession();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->system(), "iOS");
    // Only the Android key was set above, so the iOS session starts without one. Index 3 is the
    // start call, after the three settings.
    EXPECT_EQ(made[1]->calls().at(3), "startSession without a key");
    // The factory captures made by reference and is held statically, so it has to be removed
    // before made goes out of scope.
    MyFlurry::setFactory({});
}

// Answers the question in four ways: with the No button, with a second press of the back key, with
// the default answer on Space, and with the Yes button. The exit handler may run for the last one
// alone.
TEST_F(DeviceServicesTest, TheBackKeyAsksToQuitAndOnlyYesEndsTheGame) {
    initializeUI();
    int exits = 0;
    AneUtil::setExitHandler([&] { ++exits; });
    DeviceKeyboardManager::instance().initialize(backend.stagePointer());

    backend.key(KeyCode::ESCAPE);
    ASSERT_NE(question(), nullptr);
    EXPECT_TRUE(AneUtil::isAskingToExit());
    auto title = std::dynamic_pointer_cast<boltreef::platform::display::TextField>(question()->content()->getChildByName("txtTitle"));
    auto message = std::dynamic_pointer_cast<boltreef::platform::display::TextField>(question()->content()->getChildByName("txtMessage"));
    // Both casts must succeed before the texts are read through the pointers.
    ASSERT_TRUE(title && message);
    EXPECT_EQ(title->text(), "Quit Game");
    EXPECT_EQ(message->text(), "Are you sure you want quit the game?");
    clickAnswer("btnNo");
    EXPECT_FALSE(UI::dialogExists());
    EXPECT_EQ(exits, 0);

    backend.key(KeyCode::BACK);
    backend.key(KeyCode::BACK);  // asked again while open: answered no
    EXPECT_FALSE(UI::dialogExists());
    backend.key(KeyCode::ESCAPE);
    backend.key(KeyCode::SPACE);  // the default answer is no
    EXPECT_FALSE(UI::dialogExists());
    EXPECT_EQ(exits, 0);

    backend.key(KeyCode::ESCAPE);
    clickAnswer("btnYes");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(UI::dialogExists());
    // The two clicks, No and Yes, make a sound; the answers given by key are silent.
    EXPECT_EQ(played("button"), 2);  // one press sound per button pressed
    AneUtil::setExitHandler({});
}

// Calls answer() directly, so this covers the link from answer to handler without pointer or keys.
// Each question is answered before the next is shown.
TEST_F(DeviceServicesTest, TheQuestionShowsItsTextsAndCallsTheHandlerOfThePressedButton) {
    initializeUI();
    std::vector<std::string> answers;
    ASSERT_TRUE(AneUtil::showDialog("Title", "Message", "Sure", "Never", [&] { answers.push_back("yes"); },
                                    [&] { answers.push_back("no"); }));
    ASSERT_NE(question(), nullptr);
    question()->answer(QuestionDialog::YES);
    AneUtil::showDialog("Title", "Message", "Sure", "Never", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    question()->answer(QuestionDialog::NO);
    EXPECT_EQ(answers, (Calls{"yes", "no"}));
    UI::dispose();
    // With the UI disposed there is nowhere to show a dialog, and the result tells the caller so.
    EXPECT_FALSE(AneUtil::showDialog("T", "M", "Y", "N", nullptr, nullptr));
}

// Outside debug mode the key does not even create the monitor. In debug mode the first press
// creates and shows it, and the next one hides it but keeps the object.
TEST_F(DeviceServicesTest, TheMenuKeyTogglesTheOverlayOnlyInDebugMode) {
    DeviceKeyboardManager& keys = DeviceKeyboardManager::instance();
    keys.initialize(backend.stagePointer());
    backend.key(DeviceKeyboardManager::DESKTOP_MENU);
    EXPECT_EQ(keys.monitor(), nullptr);
    LibConsts::isDebug = true;
    backend.key(DeviceKeyboardManager::MENU);
    ASSERT_NE(keys.monitor(), nullptr);
    EXPECT_TRUE(keys.monitor()->visible());
    // Lets the monitor gather more than a second of frames at 30 ticks a second. The 33 ms
    // expected per frame is 1000 / 30 without its fraction.
    backend.step(40);
    const std::string text = keys.monitor()->text();
    for (const char* part : {"FPS MONITOR", "FPS: 30 / 30", "Minute average: ", "ms per frame: 33", "MEMORY MONITOR",
                             "Direct: ", "Max direct: ", "Total: ", "Garbage: ", "STAGE MONITOR", "Width: ", "Children: "}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
    backend.key(DeviceKeyboardManager::DESKTOP_MENU);
    EXPECT_FALSE(keys.monitor()->visible());
}

// The store is read at each call: the first page uses the setting the test began with, the other
// two the one assigned in between.
TEST_F(DeviceServicesTest, StoreLinksOpenTheStorePagesOfTheChosenStore) {
    ShareUtil::ALL_GAMES();
    LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_AMAZON;
    ShareUtil::ALL_GAMES();
    ShareUtil::SHARE();
    const auto pages = openedPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].rfind("https://play.google.com/store/apps/developer?id=", 0), 0u) << pages[0];
    EXPECT_EQ(pages[1].rfind("https://www.amazon.com/", 0), 0u) << pages[1];
    // The store address travels as a parameter inside the share link, so its colon and slashes
    // appear percent-encoded as %3A and %2F.
    EXPECT_NE(pages[2].find("https%3A%2F%2Fwww.amazon.com"), std::string::npos) << pages[2];
}
