#pragma once
#include <functional>
#include <memory>

#include "game/services/Iflurry.h"

namespace boltreef::game::services {

// The analytics service of the system the game runs on: the iOS one when LibConsts::isIOS,
// else the Android one. Both are stand-ins unless a platform supplies its own.
class MyFlurry {
public:
    using Factory = std::function<std::unique_ptr<Iflurry>(bool ios)>;

    MyFlurry();
    Iflurry& service() { return *service_; }
    bool isIOS() const { return ios_; }

    // How services are made (a platform's real ones, a test's recorder); empty: the stand-ins.
    static void setFactory(Factory factory);

private:
    bool ios_;
    std::unique_ptr<Iflurry> service_;
};

}  // namespace boltreef::game::services
