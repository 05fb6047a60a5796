#pragma once
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "common/reflection/ClassInfo.h"
#include "game/data/DataFormatError.h"
#include "game/data/NumberText.h"
#include "game/data/XmlDocument.h"

namespace boltreef::game::data {

// Turns an element into a T by name: each attribute (in document order), then each child
// element's text (in document order), goes to T's field of that name. Booleans become true
// for exactly "true"; integers and reals must be numbers; texts are taken as they are.
// A name without a field, or a number that does not read, throws DataFormatError naming the
// resource, line, element and attribute (or child).
template <class T>
class XmlToObjectConverter {
public:
    explicit XmlToObjectConverter(const common::reflection::ClassInfo<T>& info = common::reflection::classInfo<T>())
        : info_(info) {}

    // `source` (optional) is the element's document, for the resource and line in errors.
    T convert(pugi::xml_node element, const XmlDocument* source = nullptr) const {
        T object{};
        for (pugi::xml_attribute attribute : element.attributes()) {
            set(object, element, attribute.name(), attribute.value(), "attribute", source);
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            set(object, child, child.name(), child.text().get(), "child", source);
        }
        return object;
    }

private:
    void set(T& object, pugi::xml_node node, const std::string& name, const char* text, const char* kind,
             const XmlDocument* source) const {
        using common::reflection::FieldType;
        const auto* field = info_.findField(name);
        if (!field) fail(node, source, kind, name, std::string("has no field in ") + info_.className());
        switch (field->type()) {
            case FieldType::BOOLEAN: field->boolean(object) = std::string_view(text) == "true"; break;
            case FieldType::INTEGER: {
                std::optional<int> value = NumberText::parseInt(text);
                if (!value) fail(node, source, kind, name, "\"" + std::string(text) + "\" is not a whole number");
                field->integer(object) = *value;
                break;
            }
            case FieldType::REAL: {
                std::optional<double> value = NumberText::parseReal(text);
                if (!value) fail(node, source, kind, name, "\"" + std::string(text) + "\" is not a number");
                field->real(object) = *value;
                break;
            }
            case FieldType::TEXT: field->text(object) = text; break;
        }
    }

    // "config/config.xml:4: <gameplay> attribute crabSpeed: "fast" is not a number"
    [[noreturn]] static void fail(pugi::xml_node node, const XmlDocument* source, const char* kind,
                                  const std::string& name, const std::string& problem) {
        std::string where = source ? source->where(node) + ": " : std::string();
        bool isChild = std::string_view(kind) == "child";
        std::string owner = isChild ? node.parent().name() : node.name();
        throw DataFormatError(where + "<" + owner + "> " + kind + " " + name + ": " + problem);
    }

    const common::reflection::ClassInfo<T>& info_;
};

}  // namespace boltreef::game::data
