/*
 * Gives the game one entry to a replaceable advertising service. Requests to show or cache pass
 * through ready(), which starts the session on first use and refuses when advertising is switched
 * off, an id is empty or the service is unsupported. Changing the service clears the started flag,
 * so the next request begins a new session.
 */
#include "game/services/ChartboostUtil.h"

#include "common/errors/ContractErrors.h"
#include "game/services/AdServiceStandIn.h"
#include "game/services/DebugTrace.h"
#include "game/services/LibConsts.h"

namespace boltreef::game::services {

namespace {

struct State {
    // There is a service from the start and setService() refuses null, so service() can
    // dereference without a test.
    std::shared_ptr<IAdService> service = std::make_shared<AdServiceStandIn>();
    bool initialized = false;
};

State& state() {
    static State current;
    return current;
}

}  // namespace

IAdService& ChartboostUtil::service() { return *state().service; }

void ChartboostUtil::setService(std::shared_ptr<IAdService> service) {
    if (!service) throw common::errors::NullPointerError();
    // Must come before the swap: it takes the handler off the old service, not the new one.
    dispose();
    state().service = std::move(service);
    state().initialized = false;
}

void ChartboostUtil::reset() { setService(std::make_shared<AdServiceStandIn>()); }

bool ChartboostUtil::initialized() { return state().initialized; }

void ChartboostUtil::initChartBoost() {
    if (!LibConsts::isChartboostEnabled) return;
    IAdService& ads = service();
    if (ads.isSupported()) {
        // The handler goes in first because a service may report during the call, as
        // AdServiceStandIn does for cacheInterstitial().
        ads.setEventHandler([](const std::string& event, const std::string& location) {
            DebugTrace::traced("Chartboost", event, location);
        });
        ads.startSession(LibConsts::chartboost_appId, LibConsts::chartboost_appSignature);
        ads.cacheInterstitial(DEFAULT_LOCATION);
    }
    // Set for an unsupported service too, so ready() does not repeat the attempt each time; it
    // still returns false.
    state().initialized = true;
}

bool ChartboostUtil::ready() {
    if (!LibConsts::isChartboostEnabled) return false;
    if (!state().initialized) initChartBoost();
    return !LibConsts::chartboost_appId.empty() && !LibConsts::chartboost_appSignature.empty() && service().isSupported();
}

void ChartboostUtil::showFullscreenAd() {
    if (ready()) service().showInterstitial(DEFAULT_LOCATION);
}

void ChartboostUtil::cacheInterstitial() {
    if (ready()) service().cacheInterstitial(DEFAULT_LOCATION);
}

void ChartboostUtil::showMoreAppPage() {
    if (!ready()) return;
    // With nothing cached, this request only fills the cache and shows no page; a later request
    // shows it.
    if (service().hasCachedMoreApps()) {
        service().showMoreApps();
    } else {
        service().cacheMoreApps();
    }
}

void ChartboostUtil::dispose() {
    if (state().service) state().service->setEventHandler({});
}

}  // namespace boltreef::game::services
