#pragma once
#include <memory>
#include <string>

#include "engine/core/ElementBase.h"
#include "game/location/walkthrough/ReflectedAction.h"

namespace boltreef::game::location::walkthrough {

class ICanBeActivated;

// Triggers an element (an ICanBeActivated component) found by its path in the level's tree.
class ActivateComponentAction : public ReflectedAction<ActivateComponentAction> {
public:
    static constexpr std::string_view TYPE_NAME = "project.location.actions::ActivateComponentAction";

    // As the reader makes it: no path, no target.
    ActivateComponentAction() = default;
    // For `target`, an initialized component that is an ICanBeActivated (GameError otherwise).
    explicit ActivateComponentAction(engine::core::ElementBase& target);

    std::string path;

    std::string_view qualifiedTypeName() const override { return TYPE_NAME; }
    // Finds the target by path when it has none; GameError "Target component by path not found: "
    // and the path when there is none there either.
    void execute() override;

private:
    std::weak_ptr<engine::core::ElementBase> target_;
    ICanBeActivated* activatable_ = nullptr;
};

}  // namespace boltreef::game::location::walkthrough

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::walkthrough::ActivateComponentAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::walkthrough::ActivateComponentAction>();
