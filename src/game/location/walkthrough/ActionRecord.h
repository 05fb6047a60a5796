#pragma once
#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "game/location/walkthrough/RecordableAction.h"

namespace boltreef::game::location::walkthrough {

// One player action and the tick in which it runs, in the document form walkthroughs store:
//   <action tick="98" actionClass="project.location.actions::UpdateCannonAction">
//     <params><path>McCannon30/CannonReadyState1</path><x>612</x><y>124</y></params>
//   </action>
class ActionRecord {
public:
    std::uint32_t tick = 0;
    std::shared_ptr<RecordableAction> action;

    static ActionRecord create(std::shared_ptr<RecordableAction> action, std::uint32_t tick);

    // Appends the <action> element to `parent` and returns it.
    pugi::xml_node toXML(pugi::xml_node parent) const;
    // GameError naming the problem: an unknown action class, a tick that is no whole number, a
    // parameter the action has no field for or whose text does not fit it.
    static ActionRecord fromXML(pugi::xml_node element);

    // A <params> element under `parent` with one child per field of the action.
    static pugi::xml_node serializeAction(const RecordableAction& action, pugi::xml_node parent);
    // Each child of `params`, in order, sets the action's field of its name.
    static void deserializeAction(RecordableAction& action, pugi::xml_node params);

    // A default action of the stored type name, or none for a name outside the table.
    static std::shared_ptr<RecordableAction> makeAction(std::string_view qualifiedTypeName);
};

}  // namespace boltreef::game::location::walkthrough
