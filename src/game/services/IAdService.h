#pragma once
#include <functional>
#include <string>

namespace boltreef::game::services {

// The phone's full-screen advertising service, as the game uses it.
class IAdService {
public:
    // Events: "didCacheInterstitial", "didClickInterstitial", "didCloseInterstitial",
    // "didDismissInterstitial", "didFailToLoadInterstitial", "didCacheMoreApps",
    // "didFailToLoadMoreApps", "didShowMoreApps"; with the location they concern.
    using EventHandler = std::function<void(const std::string& event, const std::string& location)>;

    virtual ~IAdService() = default;
    virtual bool isSupported() const = 0;
    // An empty handler unsubscribes.
    virtual void setEventHandler(EventHandler handler) = 0;
    virtual void startSession(const std::string& appId, const std::string& appSignature) = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual bool hasCachedMoreApps() const = 0;
    virtual void cacheMoreApps() = 0;
    virtual void showMoreApps() = 0;
};

}  // namespace boltreef::game::services
