/*
 * Converts recorded actions to XML elements and back. Writing stores the tick, the stored type
 * name and a params child that the action's writeFields fills. Reading looks the type name up in a
 * fixed table, makes a default action from it, checks the tick and then passes each parameter to
 * readField.
 */
#include "game/location/walkthrough/ActionRecord.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "common/errors/ContractErrors.h"
#include "common/utils/NumberReader.h"
#include "common/utils/StringUtil.h"
#include "game/location/elements/cannon/CannonFireAction.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "game/location/walkthrough/UpdateCannonAction.h"

namespace boltreef::game::location::walkthrough {

using common::errors::GameError;

namespace {

// Gives every action type a factory of the same plain function signature, so that a pointer to it
// fits in the table.
template <class Action>
std::shared_ptr<RecordableAction> make() {
    return std::make_shared<Action>();
}

// The stored type names: these exact strings are in the level documents.
using Maker = std::shared_ptr<RecordableAction> (*)();
// A new action type needs an entry here and a larger array size; otherwise makeAction finds
// nothing and fromXML refuses its records.
constexpr std::array<std::pair<std::string_view, Maker>, 3> ACTION_TYPES{{
    {ActivateComponentAction::TYPE_NAME, &make<ActivateComponentAction>},
    {UpdateCannonAction::TYPE_NAME, &make<UpdateCannonAction>},
    {elements::cannon::CannonFireAction::TYPE_NAME, &make<elements::cannon::CannonFireAction>},
}};

}  // namespace

ActionRecord ActionRecord::create(std::shared_ptr<RecordableAction> action, std::uint32_t tick) {
    ActionRecord record;
    record.tick = tick;
    record.action = std::move(action);
    return record;
}

std::shared_ptr<RecordableAction> ActionRecord::makeAction(std::string_view qualifiedTypeName) {
    for (const auto& [name, maker] : ACTION_TYPES) {
        if (name == qualifiedTypeName) return maker();
    }
    return nullptr;
}

pugi::xml_node ActionRecord::toXML(pugi::xml_node parent) const {
    // Checked before anything is appended, so a record without an action leaves the parent
    // unchanged.
    if (!action) throw common::errors::NullPointerError();
    pugi::xml_node element = parent.append_child("action");
    element.append_attribute("tick").set_value(std::to_string(tick).c_str());
    element.append_attribute("actionClass").set_value(std::string(action->qualifiedTypeName()).c_str());
    serializeAction(*action, element);
    return element;
}

ActionRecord ActionRecord::fromXML(pugi::xml_node element) {
    const std::string actionClass = element.attribute("actionClass").value();
    std::shared_ptr<RecordableAction> action = makeAction(actionClass);
    if (!action) throw GameError("Unknown action class \"" + actionClass + "\"");
    const std::string tickText = common::utils::StringUtil::trim(element.attribute("tick").value());
    std::optional<std::int64_t> tick = common::utils::NumberReader::readInteger(tickText);
    // The tick is read as 64 bits so that a value too large for 32 is refused instead of wrapping:
    // 4294967295 passes, 4294967296 and -1 throw.
    if (!tick || *tick < 0 || *tick > static_cast<std::int64_t>(UINT32_MAX)) {
        throw GameError("Action tick \"" + tickText + "\" is not a tick number");
    }
    ActionRecord record = create(std::move(action), static_cast<std::uint32_t>(*tick));
    // Without a params element the action keeps its default field values.
    if (pugi::xml_node params = element.child("params")) deserializeAction(*record.action, params);
    return record;
}

pugi::xml_node ActionRecord::serializeAction(const RecordableAction& action, pugi::xml_node parent) {
    pugi::xml_node params = parent.append_child("params");
    action.writeFields(params);
    return params;
}

// An error from readField ends the loop with the earlier fields already set; fromXML lets it pass,
// so no half-filled record is returned.
void ActionRecord::deserializeAction(RecordableAction& action, pugi::xml_node params) {
    for (pugi::xml_node child : params.children()) {
        // Text and comment nodes carry no field name, so only elements reach readField.
        if (child.type() != pugi::node_element) continue;
        action.readField(child.name(), child.text().get());
    }
}

}  // namespace boltreef::game::location::walkthrough
