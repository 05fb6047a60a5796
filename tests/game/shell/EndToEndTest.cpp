// The player's way through the game with scripted pointer input: from the start screen to level
// 1, won by its walkthrough's taps, on to level 2; then a second process reads what was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/app/Application.h"
#include "game/data/AppData.h"
#include "game/data/LevelModel.h"
#include "game/dialogs/OurLevelCompleteDialog.h"
#include "game/location/walkthrough/ActionPlayer.h"
#include "game/screens/LevelSelectScreen.h"
#include "game/screens/StartScreen.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/TempFolder.h"

namespace fs = std::filesystem;
using boltreef::game::data::AppData;
using boltreef::game::dialogs::OurLevelCompleteDialog;
using boltreef::platform::storage::DesktopRecordStorage;

namespace {

// Carries the storage folder to the second process; its absence there means an ordinary run.
constexpr const char* SAVED_DIR_VARIABLE = "BOLTREEF_TEST_END_TO_END_DIR";

// Swaps the fixture's storage for one on disk, since a second process could not see records kept
// in memory.
class EndToEndTest : public boltreef::tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        storage_ = std::make_shared<DesktopRecordStorage>(folder.path());
    }
    // Launches Main itself so that storage_ can be passed in; the sounds still come from the
    // fixture.
    void launchOnDisk() {
        main = boltreef::game::shell::Main::launch(backend.stagePointer(),
                                                   {boltreef::game::shell::Main::INSTALLED_ADDRESS, false, storage_, sounds});
    }
    std::string runSecondProcess() {
        // Runs this same test program again with a filter for one suite. The process id is spelled
        // out because /proc/self would mean the process started by the shell. Error output is
        // joined to the normal output, so one pipe catches both.
        const std::string command = std::string(SAVED_DIR_VARIABLE) + "='" + folder.path().string() + "' /proc/" +
                                    std::to_string(::getpid()) + "/exe --gtest_filter=EndToEndSecondProcess.* 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        // "no processes" is a marker the test turns into a skip, for platforms where popen is not
        // implemented; other failures give a text that fails the checks.
        if (!pipe) return errno == ENOSYS ? "no processes" : "popen failed";
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // This is the raw wait status, so on Linux an exit code of 1 appears as 256.
        const int status = ::pclose(pipe);
        return status == 0 ? output : "exit status " + std::to_string(status) + "\n" + output;
    }

    // Declared before storage_, so the storage is destroyed first and the folder after it.
    boltreef::tests::TempFolder folder;
    std::shared_ptr<DesktopRecordStorage> storage_;
};

}  // namespace

// Runs only inside the process the test below starts.
TEST(EndToEndSecondProcess, FindsLevelOneWonAndLevelTwoOpen) {
    const char* dir = std::getenv(SAVED_DIR_VARIABLE);
    if (!dir) GTEST_SKIP() << "started by EndToEndTest.FromTheStartScreenThroughLevelOneToLevelTwo";
    // Loads the game data from the folder the first process wrote, with nothing else passed
    // between them.
    AppData data("localhost", std::make_shared<DesktopRecordStorage>(dir));
    EXPECT_EQ(data.getLevelInfo(1).wayPointCount, 3);
    EXPECT_EQ(data.getLevelInfo(1).score, 30);
    EXPECT_EQ(data.activeLevelNum(), 2);
    // Equals the score of level 1, as no other level has been won.
    EXPECT_EQ(data.getTotalScore(), 30);
    // Printed even when an expectation above has failed, so the parent also looks for the line
    // that reports the test as passed.
    std::cout << "second process: level 1 won with 3 way points\n";
}

TEST_F(EndToEndTest, FromTheStartScreenThroughLevelOneToLevelTwo) {
    launchOnDisk();
    backend.step(121);  // the splash
    ASSERT_NE(screen<boltreef::game::screens::StartScreen>(), nullptr);
    clickOnScreen("btnPlay");
    ASSERT_NE(screen<boltreef::game::screens::LevelSelectScreen>(), nullptr);
    backend.step(2);
    clickOnScreen("btnLevel1");
    ASSERT_NE(waitForLevel(), nullptr);
    EXPECT_EQ(level()->levelModel->num, 1);

    // The taps of the level's walkthrough, each at its recorded tick.
    int completeDialogs = 0;
    // Adds one for each window that is a level complete dialog and nothing for others, which
    // catches a dialog opened twice for the same win.
    boltreef::gui::UIEvents::WindowEvent::Listener2 countCompletes(
        [&](boltreef::gui::UIEvents&, boltreef::gui::controls::WindowBase* const& window) { completeDialogs += dynamic_cast<OurLevelCompleteDialog*>(window) != nullptr; });
    // Added before the walkthrough starts, so that the dialog's arrival cannot be missed.
    boltreef::gui::UI::events().windowAdded().addListener(countCompletes);
    level()->actionPlayer->play(level()->levelModel->walkthrough());
    // Ends on the tick the dialog appears; 1800 ticks, a minute at 30 a second, is the limit for a
    // walkthrough that does not win.
    for (int tick = 0; tick < 1800 && dialog<OurLevelCompleteDialog>() == nullptr; ++tick) backend.step();
    ASSERT_NE(dialog<OurLevelCompleteDialog>(), nullptr) << "level 1 is won";
    EXPECT_EQ(level()->wayPointsCount, 3);
    backend.step(20);  // the dialog grows out of the middle
    EXPECT_EQ(completeDialogs, 1);
    EXPECT_EQ(ads->shownCount(), 1) << "one advertisement for the win";
    // The listener writes to a local variable by reference, so it is removed while that variable
    // still exists.
    boltreef::gui::UI::events().windowAdded().removeListener(countCompletes);
    clickPart(*dialog<OurLevelCompleteDialog>()->content(), "btnNext");
    ASSERT_NE(waitForLevel(), nullptr);
    EXPECT_EQ(level()->levelModel->num, 2);

    // The first game is still running here, so the win must already be on disk without waiting for
    // a shutdown.
    const std::string output = runSecondProcess();
    if (output == "no processes") GTEST_SKIP() << "no second process in WebAssembly";
    // The first text shows that the other test ran and was not skipped, the second that its
    // expectations held.
    EXPECT_NE(output.find("second process: level 1 won with 3 way points"), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
