#pragma once
#include <string>
#include <vector>

#include "game/services/Iflurry.h"

namespace boltreef::game::services {

// The analytics service of a build without one: every call goes to the debug trace and is
// remembered ("startSession", "logEvent Flurry started width=700 height=525", ...); nothing
// leaves the program.
class FlurryStandIn : public Iflurry {
public:
    // `system`: "Android" or "iOS", for the trace.
    explicit FlurryStandIn(std::string system) : system_(std::move(system)) {}

    void setAppVersion(const std::string& version) override { call("setAppVersion " + version); }
    void setEventLoggingEnabled(bool enabled) override { call(std::string("setEventLoggingEnabled ") + (enabled ? "true" : "false")); }
    void setSessionContinueSeconds(int seconds) override { call("setSessionContinueSeconds " + std::to_string(seconds)); }
    // The key is a credential: the trace does not show it.
    void startSession(const std::string& apiKey) override { call(apiKey.empty() ? "startSession without a key" : "startSession"); }
    void endSession() override { call("endSession"); }
    void logEvent(const std::string& name, const Parameters& parameters) override { call("logEvent " + describe(name, parameters)); }
    void logError(const std::string& id, const std::string& message) override { call("logError " + id + " " + message); }
    void startTimedEvent(const std::string& name, const Parameters& parameters) override {
        call("startTimedEvent " + describe(name, parameters));
    }
    void endTimedEvent(const std::string& name, const Parameters& parameters) override {
        call("endTimedEvent " + describe(name, parameters));
    }
    void setUserId(const std::string& id) override { call("setUserId " + id); }
    void setUserAge(int age) override { call("setUserAge " + std::to_string(age)); }
    void setUserGender(const std::string& gender) override { call("setUserGender " + gender); }
    void setLocation(double latitude, double longitude) override {
        call("setLocation " + std::to_string(latitude) + " " + std::to_string(longitude));
    }

    const std::string& system() const { return system_; }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    static std::string describe(const std::string& name, const Parameters& parameters);
    void call(std::string line);

    std::string system_;
    std::vector<std::string> calls_;
};

}  // namespace boltreef::game::services
