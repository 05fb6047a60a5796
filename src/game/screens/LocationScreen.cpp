/*
 * Hosts one running level and ties its life to the time the screen is on show. On arrival the
 * level is built at once if the bitmap cache is complete; otherwise the screen shows a still
 * picture and a loading dialog, pushes the cache job on and builds the level from the completion
 * event. Both routes end in createLocation(), which starts the level, optionally hands it to the
 * recorded walkthrough and then announces it. On removal the level is disposed.
 */
#include "game/screens/LocationScreen.h"

#include "common/logging/Logger.h"
#include "engine/cache/BitmapUtil.h"
#include "game/data/LevelModel.h"
#include "game/dialogs/LoadingDialog.h"
#include "game/location/GameLocation.h"
#include "game/shell/Navigation.h"
#include "game/ui/UIUtil.h"
#include "gui/UI.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/TextField.h"

namespace boltreef::game::screens {

namespace {

common::logging::Logger& logger() {
    static common::logging::Logger log(common::logging::LogSender::ofClass("boltreef::game::screens::LocationScreen"));
    return log;
}

}  // namespace

LocationScreen::~LocationScreen() = default;

void LocationScreen::prepare() {
    prepareButton("btnBack", [] { shell::Navigation::returnFromGame(); });
    prepareButton("btnRestart", [] { shell::Navigation::restartLevel(); });
    const auto& level = appData().currentLevel;
    ui::UIUtil::initTextField(*partAs<platform::display::TextField>("txtLevel"), level ? level->name : std::string());
    // Made before the old screen goes: a picture of it, for the wait.
    if (!app().prepareCacheCommand().completed() && app().root()) {
        waitingPicture_ = engine::cache::BitmapUtil::convertToBitmap(*app().root(), platform::display::Rectangle{0, 0, 700, 525}, false);
    }
}

void LocationScreen::onAdd() {
    // The base closes every open dialog, so it has to run before waitForCache() shows the loading
    // dialog.
    AppScreen::onAdd();
    if (app().prepareCacheCommand().completed()) {
        createLocation();
    } else {
        waitForCache();
    }
}

void LocationScreen::waitForCache() {
    if (waitingPicture_) addChild(waitingPicture_);
    loading_ = std::make_shared<dialogs::LoadingDialog>();
    loading_->show();
    app::PrepareCacheCommand& job = app().prepareCacheCommand();
    // Registered before enforce(), so that a job finishing inside that call is still noticed.
    registerEvent(job.completeEvent(), cacheListener_);
    job.enforce();
}

void LocationScreen::onCacheReady() {
    // Taken off first, so that another completion of the job cannot build a second level.
    unregisterEvent(app().prepareCacheCommand().completeEvent(), cacheListener_);
    // The dialog may have been closed already, in which case it has no parent; naming it leaves
    // other open dialogs alone.
    if (loading_ && loading_->parent() != nullptr) gui::UI::hideDialog(loading_.get());
    loading_.reset();
    if (waitingPicture_ && waitingPicture_->parent() != nullptr) waitingPicture_->parent()->removeChild(waitingPicture_.get());
    waitingPicture_.reset();
    // A dialog still open (the quit question) keeps the keys until it closes.
    if (!gui::UI::dialogExists()) gui::UI::activateWindow(this);
    createLocation();
}

void LocationScreen::createLocation() {
    location::GameLocation& level = location::GameLocation::createInstance(appData().currentLevel);
    // A plain pointer that does not own the level: it is cleared in onRemove(), and the level ends
    // through disposeInstance().
    location_ = &level;
    // Index 0 puts the level beneath the template's own parts, so the buttons stay on top.
    content()->addChildAt(level.content, 0);
    level.start();
    if (play_ == Play::WALKTHROUGH) {
        // Before its first recorded tick; the player watches.
        level.walkthroughCompletesLevel = true;
        level.playWalkthrough(level.levelModel->walkthrough());
        // Only the level's children stop taking taps; the back and restart buttons lie outside
        // this clip and keep working.
        level.content->setMouseChildren(false);
    }
    logger().info(play_ == Play::WALKTHROUGH ? "Walkthrough started - level" : "Level started - level", level.levelModel->num);
    // Sent last, so a listener finds location() set and the level started.
    readyEvent_.dispatch();
}

void LocationScreen::onRemove() {
    // If another level has become the current instance by now, it is left running. A screen
    // removed while still waiting has no level to dispose.
    if (location_ != nullptr && location::GameLocation::instance() == location_) location::GameLocation::disposeInstance();
    location_ = nullptr;
}

// Replaces the base handler without calling it, so both keys are dealt with here.
void LocationScreen::onKeyPress(const platform::display::KeyEvent& event) {
    // Backspace goes back from here even when a field had the focus.
    if (event.keyCode() == platform::display::KeyCode::R) {
        shell::Navigation::restartLevel();
    } else if (event.keyCode() == platform::display::KeyCode::BACKSPACE) {
        shell::Navigation::returnFromGame();
    }
}

void LocationScreen::doBackAction() { shell::Navigation::returnFromGame(); }

}  // namespace boltreef::game::screens
