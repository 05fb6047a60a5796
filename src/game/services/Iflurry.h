/*
 * Separates the game from a platform's analytics: settings, session, events and user data all pass
 * through this interface.
 */
#pragma once
#include <map>
#include <string>

namespace boltreef::game::services {

// The phone's usage-analytics service, one implementation per operating system.
class Iflurry {
public:
    using Parameters = std::map<std::string, std::string>;

    // Virtual because MyFlurry owns and deletes the implementation through a pointer to this base.
    virtual ~Iflurry() = default;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void setEventLoggingEnabled(bool enabled) = 0;
    virtual void setSessionContinueSeconds(int seconds) = 0;
    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    // The empty default belongs to calls made through this interface; an override that doesn't
    // repeat it needs both arguments when called on its own type.
    virtual void logEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
    virtual void startTimedEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void endTimedEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserAge(int age) = 0;
    virtual void setUserGender(const std::string& gender) = 0;
    virtual void setLocation(double latitude, double longitude) = 0;
};

}  // namespace boltreef::game::services
