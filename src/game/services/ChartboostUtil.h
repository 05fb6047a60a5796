#pragma once
#include <memory>

#include "game/services/IAdService.h"

namespace boltreef::game::services {

// Full-screen advertisements. Every call does nothing unless LibConsts::isChartboostEnabled;
// the service is the stand-in unless a platform sets its own.
class ChartboostUtil {
public:
    ChartboostUtil() = delete;

    static constexpr const char* DEFAULT_LOCATION = "Default";

    // Subscribes to the service's events (each written to the debug trace), starts its session
    // with the application id and signature and asks for an interstitial.
    static void initChartBoost();
    // Initialises first if needed; shows one when both credentials are set.
    static void showFullscreenAd();
    static void cacheInterstitial();
    // Shows the more-apps page when one is cached, else asks for one.
    static void showMoreAppPage();
    // Drops the event subscription.
    static void dispose();

    static bool initialized();
    static IAdService& service();
    static void setService(std::shared_ptr<IAdService> service);
    // A fresh stand-in and nothing initialised (a test's start, a second start-up).
    static void reset();

private:
    static bool ready();
};

}  // namespace boltreef::game::services
