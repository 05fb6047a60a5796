/*
 * Copies reflected objects to and from stored key-value form, with the field list of
 * classInfo<T>() driving both directions. toStorage writes every field under its name, and apply
 * reads such an object back into an existing T. Since apply changes only what it can read, the
 * caller's T should already hold the defaults.
 */
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "common/reflection/ClassInfo.h"
#include "platform/storage/StorageValue.h"

namespace boltreef::game::data {

// Reflected objects as stored values: one entry per field, keeping the field's type.
class StoredObject {
public:
    template <class T>
    static platform::storage::StorageObject toStorage(const T& object) {
        using common::reflection::FieldType;
        platform::storage::StorageObject stored;
        for (const auto& field : common::reflection::classInfo<T>().fields()) {
            switch (field.type()) {
                case FieldType::BOOLEAN: stored.emplace(field.name, field.boolean(object)); break;
                // Integers are widened to 64 bits because apply looks for std::int64_t; another
                // stored type would be reported as wrong.
                case FieldType::INTEGER: stored.emplace(field.name, std::int64_t{field.integer(object)}); break;
                case FieldType::REAL: stored.emplace(field.name, field.real(object)); break;
                case FieldType::TEXT: stored.emplace(field.name, field.text(object)); break;
            }
        }
        return stored;
    }

    // Copies every field that `stored` has with the field's type; returns the names of the
    // fields it has with another type (those keep their values). Other keys are ignored.
    template <class T>
    static std::vector<std::string> apply(const platform::storage::StorageObject& stored, T& object) {
        using common::reflection::FieldType;
        std::vector<std::string> wrong;
        for (const auto& field : common::reflection::classInfo<T>().fields()) {
            auto it = stored.find(field.name);
            // A missing key is no error: the field keeps its value and its name is not returned.
            if (it == stored.end()) continue;
            const platform::storage::StorageScalar& value = it->second;
            // Stays false unless a case below finds the right type, so a mismatch ends up in
            // `wrong`.
            bool ok = false;
            switch (field.type()) {
                case FieldType::BOOLEAN:
                    if ((ok = std::holds_alternative<bool>(value))) field.boolean(object) = std::get<bool>(value);
                    break;
                case FieldType::INTEGER:
                    if (const auto* number = std::get_if<std::int64_t>(&value)) {
                        // The range is tested on the 64-bit value, before the cast. 3000000000 is
                        // above 2147483647, so the field keeps its value and its name is returned.
                        ok = *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
                        if (ok) field.integer(object) = static_cast<int>(*number);
                    }
                    break;
                case FieldType::REAL:
                    // No conversion from whole numbers: a stored integer 2 does not fill a real
                    // field, only a double 2.0 does.
                    if ((ok = std::holds_alternative<double>(value))) field.real(object) = std::get<double>(value);
                    break;
                case FieldType::TEXT:
                    if ((ok = std::holds_alternative<std::string>(value))) {
                        field.text(object) = std::get<std::string>(value);
                    }
                    break;
            }
            if (!ok) wrong.push_back(field.name);
        }
        return wrong;
    }
};

}  // namespace boltreef::game::data
