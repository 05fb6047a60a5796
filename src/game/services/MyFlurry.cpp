/*
 * Chooses the analytics service once, at construction, so a factory set later affects only new
 * objects.
 */
#include "game/services/MyFlurry.h"

#include "game/services/FlurryStandIn.h"
#include "game/services/LibConsts.h"

namespace boltreef::game::services {

namespace {

MyFlurry::Factory& factory() {
    static MyFlurry::Factory current;
    return current;
}

}  // namespace

void MyFlurry::setFactory(Factory value) { factory() = std::move(value); }

MyFlurry::MyFlurry() : ios_(LibConsts::isIOS) {
    if (factory()) service_ = factory()(ios_);
    // Covers an unset factory and one that returned null, so service() can dereference the
    // pointer.
    if (!service_) service_ = std::make_unique<FlurryStandIn>(ios_ ? "iOS" : "Android");
}

}  // namespace boltreef::game::services
