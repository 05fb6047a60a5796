/*
 * Answers advertising calls locally: each request is recorded by call(), and the cache and show
 * requests then report their outcome to the handler before they return. A caller must therefore
 * expect its handler to run inside its own request.
 */
#include "game/services/AdServiceStandIn.h"

#include "game/services/DebugTrace.h"

namespace boltreef::game::services {

void AdServiceStandIn::call(const std::string& name, const std::string& detail) {
    calls_.push_back(name);
    DebugTrace::traced("Chartboost stand-in:", name, detail);
}

void AdServiceStandIn::report(const std::string& event, const std::string& location) {
    // Without a handler the event is dropped, though the call itself is already recorded.
    if (handler_) handler_(event, location);
}

void AdServiceStandIn::startSession(const std::string& appId, const std::string&) {
    // The signature is a credential: it stays out of the trace.
    call("startSession", appId);
}

void AdServiceStandIn::cacheInterstitial(const std::string& location) {
    call("cacheInterstitial", location);
    report("didCacheInterstitial", location);
}

void AdServiceStandIn::showInterstitial(const std::string& location) {
    call("showInterstitial", location);
    ++shown_;
    report("didDismissInterstitial", location);
}

void AdServiceStandIn::cacheMoreApps() {
    call("cacheMoreApps");
    // Set before the report, so a handler that asks hasCachedMoreApps() already gets true.
    moreAppsCached_ = true;
    report("didCacheMoreApps", {});
}

void AdServiceStandIn::showMoreApps() {
    call("showMoreApps");
    report("didShowMoreApps", {});
}

}  // namespace boltreef::game::services
