#pragma once
#include <memory>
#include <string>

#include "engine/core/ElementBase.h"
#include "game/location/walkthrough/ReflectedAction.h"

namespace boltreef::game::location::walkthrough {

class ICannonTarget;

// Moves the loaded cannon's aiming point. The last path and target are kept for the whole
// type, to spare lookups while the player aims; a disposed target is looked up again.
class UpdateCannonAction : public ReflectedAction<UpdateCannonAction> {
public:
    static constexpr std::string_view TYPE_NAME = "project.location.actions::UpdateCannonAction";

    UpdateCannonAction() = default;
    // From the cannon's state (an initialized component that is an ICannonTarget).
    explicit UpdateCannonAction(engine::core::ElementBase& readyState);

    std::string path;
    int x = 0;
    int y = 0;

    std::string_view qualifiedTypeName() const override { return TYPE_NAME; }
    // GameError "Target component by path not found: " and the path when nothing is there.
    void execute() override;

private:
    static std::string lastPath_;
    static std::weak_ptr<engine::core::ElementBase> lastTarget_;
};

}  // namespace boltreef::game::location::walkthrough

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::walkthrough::UpdateCannonAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::walkthrough::UpdateCannonAction>();
