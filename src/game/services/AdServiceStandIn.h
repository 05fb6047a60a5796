#pragma once
#include <string>
#include <vector>

#include "game/services/IAdService.h"

namespace boltreef::game::services {

// The advertising service of a build without one: it takes every call, writes it to the debug
// trace and remembers it, and never reaches the network. A cache request is answered at once
// as if the advertisement had arrived; a shown one is dismissed at once.
class AdServiceStandIn : public IAdService {
public:
    bool isSupported() const override { return true; }
    void setEventHandler(EventHandler handler) override { handler_ = std::move(handler); }
    void startSession(const std::string& appId, const std::string& appSignature) override;
    void cacheInterstitial(const std::string& location) override;
    void showInterstitial(const std::string& location) override;
    bool hasCachedMoreApps() const override { return moreAppsCached_; }
    void cacheMoreApps() override;
    void showMoreApps() override;

    // "startSession", "cacheInterstitial", "showInterstitial", ... in call order.
    const std::vector<std::string>& calls() const { return calls_; }
    int shownCount() const { return shown_; }
    bool hasEventHandler() const { return static_cast<bool>(handler_); }

private:
    void call(const std::string& name, const std::string& detail = {});
    void report(const std::string& event, const std::string& location);

    EventHandler handler_;
    std::vector<std::string> calls_;
    int shown_ = 0;
    bool moreAppsCached_ = false;
};

}  // namespace boltreef::game::services
