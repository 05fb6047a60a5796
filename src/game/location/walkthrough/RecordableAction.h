#pragma once
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "game/location/commands/LocationCommandBase.h"

namespace boltreef::game::location::walkthrough {

// A player action that can be stored in a walkthrough: a command whose public fields are
// written to, and read back from, the children of a <params> element, and whose type is
// known by its stored name.
class RecordableAction : public commands::LocationCommandBase {
public:
    // The stored type name, as walkthroughs carry it ("project.location.actions::ActivateComponentAction").
    virtual std::string_view qualifiedTypeName() const = 0;
    // One child per field, named after it, holding the value's text.
    virtual void writeFields(pugi::xml_node params) const = 0;
    // GameError naming the field when the action has no field of that name, or the text is no
    // value of the field's type.
    virtual void readField(std::string_view name, std::string_view text) = 0;
};

}  // namespace boltreef::game::location::walkthrough
