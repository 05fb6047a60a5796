/*
 * Shows the splash, runs the virtual initialize and then follows the application's activation
 * until the root is destroyed. Timers and stage events call back into this object, so their ids
 * and listeners are kept and withdrawn in the destructor. The two activation handlers share
 * lastDeactivation_: leaving stores the time, returning measures the absence against it.
 */
#include "game/shell/Root.h"

#include "common/logging/Logger.h"
#include "engine/cache/BitmapUtil.h"
#include "game/services/ChartboostUtil.h"
#include "game/services/DeviceKeyboardManager.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "game/services/Mobile.h"
#include "platform/Runtime.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::game::shell {

using platform::display::Event;

namespace {

common::logging::Logger& logger() {
    static common::logging::Logger log(common::logging::LogSender::ofClass("boltreef::game::shell::Root"));
    return log;
}

}  // namespace

Root::~Root() {
    // The timer callbacks hold a bare this and must not fire after destruction. The runtime may be
    // gone before the root, hence the check.
    if (platform::Runtime::isInstalled()) {
        for (platform::TimerQueue::TimerId id : timers_) platform::Runtime::instance().timers().cancel(id);
    }
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(Event::ACTIVATE, activateListener_);
        stage->removeEventListener(Event::DEACTIVATE, deactivateListener_);
    }
}

void Root::start(const std::shared_ptr<platform::display::Stage>& stage) {
    stage_ = stage;
    // The splash: drawn once into a picture over the whole screen, the root's first child.
    auto picture = platform::symbols::SymbolLibrary::instance().create("McSplash");
    // Drawn at the game area's 700 by 525, then stretched to the stage's own size.
    splash_ = engine::cache::BitmapUtil::convertToBitmap(*picture, platform::display::Rectangle{0, 0, 700, 525}, false);
    splash_->setName("splash");
    splash_->setWidth(stage->stageWidth());
    splash_->setHeight(stage->stageHeight());
    addChildAt(splash_, 0);

    // In Main this override performs the whole application start, so a throw from it also skips
    // the advertising calls below.
    initialize();

    if (services::LibConsts::isShowFullAdInit) services::ChartboostUtil::showFullscreenAd();
    if (services::LibConsts::isChartboostEnabled) services::ChartboostUtil::initChartBoost();
}

void Root::initialize() {
    services::LibConsts::isIOS = services::Mobile::isIOS();
    auto stage = stage_.lock();
    services::DeviceKeyboardManager::instance().initialize(stage);
    stage->addEventListener(Event::ACTIVATE, activateListener_);
    stage->addEventListener(Event::DEACTIVATE, deactivateListener_);
    scheduleSplashRemoval(SPLASH_TIME);
    // The game starts active: that is its first activation.
    if (stage->isActive()) onActivate();
}

void Root::scheduleSplashRemoval(double milliseconds) {
    timers_.push_back(platform::Runtime::instance().startTimer(milliseconds, [this] { removeSplash(); }));
}

void Root::removeSplash() {
    if (!splash_) return;
    logger().info("Splash removed");
    if (splash_->parent() != nullptr) splash_->parent()->removeChild(splash_.get());
    // Frees the pixels even if someone who called splash() still holds the bitmap.
    splash_->setBitmapData(nullptr);
    splash_.reset();
    // splash_ is already null here, so an action that itself calls afterSplash gets its new action
    // run at once and does not change the list being walked.
    auto actions = std::move(afterSplash_);
    afterSplash_.clear();
    for (auto& action : actions) action();
}

void Root::afterSplash(std::function<void()> action) {
    if (!splash_) return action();
    afterSplash_.push_back(std::move(action));
}

void Root::onDeactivate() {
    logger().info("onDeactivate");
    lastDeactivation_ = platform::Runtime::instance().now();
    services::GameFlurry::endSession();
}

void Root::onActivate() {
    logger().info("onActivate");
    const double now = platform::Runtime::instance().now();
    // Before any deactivation the difference is hugely negative: at 5000 it is 5000 - 2147483647,
    // so the first activation shows no advertisement. Putting the marker back afterwards stops a
    // second activation without a deactivation between from showing another.
    if (now - lastDeactivation_ >= services::LibConsts::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE) {
        lastDeactivation_ = NOT_DEACTIVATED;
        services::ChartboostUtil::showFullscreenAd();
    }
    // Keeping the screen awake and the silent switch are the phone's: a desktop window keeps the
    // screen on while it shows, and has no switch.
    services::GameFlurry::startSession();
}

}  // namespace boltreef::game::shell
