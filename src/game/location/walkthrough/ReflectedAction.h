/*
 * Implements the reading and writing of parameters once for actions that publish a field table.
 * Both methods cast to the derived class, take its table from classInfo and choose the FieldText
 * conversion by field type. A derived class must pass itself as the template argument and
 * specialise classInfo; a member left out of the table is not written, and its name is refused on
 * reading.
 */
#pragma once
#include <string>

#include "common/errors/ContractErrors.h"
#include "common/reflection/ClassInfo.h"
#include "game/location/walkthrough/FieldText.h"
#include "game/location/walkthrough/RecordableAction.h"

namespace boltreef::game::location::walkthrough {

// A recordable action whose fields are those of its class's field table (classInfo<Action>()).
template <class Action>
class ReflectedAction : public RecordableAction {
public:
    void writeFields(pugi::xml_node params) const override {
        using common::reflection::FieldType;
        // The field accessors need the derived type; the cast is valid because Action derives from
        // this very instantiation.
        const Action& self = static_cast<const Action&>(*this);
        for (const auto& field : common::reflection::classInfo<Action>().fields()) {
            std::string text;
            switch (field.type()) {
                case FieldType::BOOLEAN: text = FieldText::ofBoolean(field.boolean(self)); break;
                case FieldType::INTEGER: text = FieldText::ofInteger(field.integer(self)); break;
                case FieldType::REAL: text = FieldText::ofReal(field.real(self)); break;
                case FieldType::TEXT: text = field.text(self); break;
            }
            // The text goes in unescaped, since pugixml escapes special characters when it saves.
            params.append_child(field.name.c_str()).text().set(text.c_str());
        }
    }

    void readField(std::string_view name, std::string_view text) override {
        using common::errors::GameError;
        using common::reflection::FieldType;
        const auto& info = common::reflection::classInfo<Action>();
        const auto* field = info.findField(name);
        // Thrown before any assignment, so an unknown name leaves the action as it was.
        if (field == nullptr) throw GameError(info.className() + " has no field " + std::string(name));
        Action& self = static_cast<Action&>(*this);
        // Only builds the error; the callers throw it, so the message is put together just when a
        // number fails.
        auto bad = [&] { return GameError(info.className() + " field " + std::string(name) + ": \"" + std::string(text) + "\" is not a number"); };
        switch (field->type()) {
            case FieldType::BOOLEAN: field->boolean(self) = FieldText::readBoolean(text); break;
            // Decimal text is accepted and cut toward zero, while NaN or a value outside int
            // throws.
            case FieldType::INTEGER: {
                auto value = FieldText::readInteger(text);
                if (!value) throw bad();
                field->integer(self) = *value;
                break;
            }
            // NaN counts as a value here: readReal returns it in a filled optional, so it is
            // stored and does not throw.
            case FieldType::REAL: {
                auto value = FieldText::readReal(text);
                if (!value) throw bad();
                field->real(self) = *value;
                break;
            }
            case FieldType::TEXT: field->text(self) = std::string(text); break;
        }
    }
};

}  // namespace boltreef::game::location::walkthrough
