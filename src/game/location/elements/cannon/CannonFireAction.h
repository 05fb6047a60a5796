#pragma once
#include <limits>
#include <memory>
#include <string>

#include "engine/core/ElementBase.h"
#include "game/location/walkthrough/ReflectedAction.h"

namespace boltreef::game::location::elements::cannon {

// Fires the loaded cannon from the full configuration it had when the player fired, so that
// a replayed shot does not depend on how closely the replayed aiming followed.
class CannonFireAction : public walkthrough::ReflectedAction<CannonFireAction> {
public:
    static constexpr std::string_view TYPE_NAME = "project.location.elements.cannon::CannonFireAction";
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    CannonFireAction() = default;
    // From the cannon's state (an initialized component that is an ICannonTarget).
    explicit CannonFireAction(engine::core::ElementBase& readyState);

    std::string path;
    double cx = UNSET;
    double cy = UNSET;
    double cr = UNSET;
    double tx = UNSET;
    double ty = UNSET;
    double tr = UNSET;
    double power = UNSET;

    std::string_view qualifiedTypeName() const override { return TYPE_NAME; }
    // GameError "Target component by path not found: " and the path when nothing is there.
    void execute() override;

private:
    std::weak_ptr<engine::core::ElementBase> target_;
};

}  // namespace boltreef::game::location::elements::cannon

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::elements::cannon::CannonFireAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::elements::cannon::CannonFireAction>();
