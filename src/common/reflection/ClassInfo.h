#pragma once
// A small per-type table of named fields: what the XML converter, the stored records and
// the walkthrough's action records read and write by name. Each reflected type declares
// its table by specialising classInfo<T>() next to the type.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace boltreef::common::reflection {

enum class FieldType { BOOLEAN, INTEGER, REAL, TEXT };

template <class T>
class ClassInfo {
public:
    using Member = std::variant<bool T::*, int T::*, double T::*, std::string T::*>;

    struct Field {
        std::string name;
        Member member;

        FieldType type() const { return static_cast<FieldType>(member.index()); }
        bool& boolean(T& object) const { return object.*std::get<bool T::*>(member); }
        int& integer(T& object) const { return object.*std::get<int T::*>(member); }
        double& real(T& object) const { return object.*std::get<double T::*>(member); }
        std::string& text(T& object) const { return object.*std::get<std::string T::*>(member); }
        const bool& boolean(const T& object) const { return object.*std::get<bool T::*>(member); }
        const int& integer(const T& object) const { return object.*std::get<int T::*>(member); }
        const double& real(const T& object) const { return object.*std::get<double T::*>(member); }
        const std::string& text(const T& object) const { return object.*std::get<std::string T::*>(member); }
    };

    // `qualifiedName` as written in C++: "boltreef::game::data::GameplayConfig".
    explicit ClassInfo(std::string_view qualifiedName) {
        std::size_t split = qualifiedName.rfind("::");
        className_ = std::string(split == std::string_view::npos ? qualifiedName : qualifiedName.substr(split + 2));
        for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
            if (qualifiedName.substr(i, 2) == "::") {
                fullName_ += '.';
                ++i;
            } else {
                fullName_ += qualifiedName[i];
            }
        }
    }

    template <class M>
    ClassInfo& field(std::string name, M T::*member) {
        static_assert(std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, double> ||
                          std::is_same_v<M, std::string>,
                      "reflected fields are bool, int, double or std::string");
        fields_.push_back(Field{std::move(name), Member(member)});
        return *this;
    }

    // Short name without namespaces: "GameplayConfig".
    const std::string& className() const { return className_; }
    // Namespaces and class joined by ".": "boltreef.game.data.GameplayConfig".
    const std::string& fullName() const { return fullName_; }
    const std::vector<Field>& fields() const { return fields_; }

    const Field* findField(std::string_view name) const {
        for (const Field& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }

private:
    std::string className_;
    std::string fullName_;
    std::vector<Field> fields_;
};

// The field table of T; every reflected type specialises it.
template <class T>
const ClassInfo<T>& classInfo();

}  // namespace boltreef::common::reflection
