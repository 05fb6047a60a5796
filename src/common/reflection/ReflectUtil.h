#pragma once
#include <string>
#include <vector>

#include "common/reflection/ClassInfo.h"

namespace boltreef::common::reflection {

// Class names and field copying over the field tables of ClassInfo.
class ReflectUtil {
public:
    template <class T>
    static const std::string& getClassName(const T& = T()) {
        return classInfo<T>().className();
    }
    template <class T>
    static const std::string& getFullName(const T& = T()) {
        return classInfo<T>().fullName();
    }

    template <class T>
    static std::vector<std::string> getFields(const T& = T()) {
        std::vector<std::string> names;
        for (const auto& field : classInfo<T>().fields()) names.push_back(field.name);
        return names;
    }

    // Each field of the target that the source has under the same name and type takes the
    // source's value; other fields keep theirs.
    template <class S, class T>
    static void copyFieldsAndProperties(const S& source, T& target) {
        for (const auto& targetField : classInfo<T>().fields()) {
            const auto* sourceField = classInfo<S>().findField(targetField.name);
            if (!sourceField || sourceField->type() != targetField.type()) continue;
            switch (targetField.type()) {
                case FieldType::BOOLEAN: targetField.boolean(target) = sourceField->boolean(source); break;
                case FieldType::INTEGER: targetField.integer(target) = sourceField->integer(source); break;
                case FieldType::REAL: targetField.real(target) = sourceField->real(source); break;
                case FieldType::TEXT: targetField.text(target) = sourceField->text(source); break;
            }
        }
    }

    // A default-made T with every reflected field copied from `object`.
    template <class T>
    static T cloneObject(const T& object) {
        T copy{};
        copyFieldsAndProperties(object, copy);
        return copy;
    }
};

}  // namespace boltreef::common::reflection
