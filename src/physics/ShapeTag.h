#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace boltreef::physics {

// The tag of a fixture, by which contacts are recognised. Either none, a text (the template marker's
// name, compared by value), or a game object such as a Tag constant (compared by identity; the object
// must outlive the fixtures and listeners that carry it, which static tag constants do).
class ShapeTag {
public:
    ShapeTag() = default;
    ShapeTag(std::string text) : text_(std::move(text)), kind_(Kind::TEXT) {}  // NOLINT: implicit on purpose
    ShapeTag(const char* text) : ShapeTag(std::string(text)) {}               // NOLINT
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, ShapeTag> && requires(const T& t) {
            { t.toString() } -> std::convertible_to<std::string>;
        })
    ShapeTag(const T& object)  // NOLINT: implicit, so game tags pass where a tag is expected
        : text_(object.toString()), identity_(&object), kind_(Kind::OBJECT) {}

    static ShapeTag none() { return {}; }

    bool isNone() const { return kind_ == Kind::NONE; }
    explicit operator bool() const { return !isNone(); }
    // The object of an object tag, else null.
    const void* identity() const { return identity_; }
    // "null" for none, the text, or the object's own text form.
    std::string toString() const { return isNone() ? std::string("null") : text_; }

    bool operator==(const ShapeTag& other) const {
        if (kind_ != other.kind_) return false;
        if (kind_ == Kind::OBJECT) return identity_ == other.identity_;
        return kind_ == Kind::NONE || text_ == other.text_;
    }

private:
    enum class Kind { NONE, TEXT, OBJECT };

    std::string text_;
    const void* identity_ = nullptr;
    Kind kind_ = Kind::NONE;
};

}  // namespace boltreef::physics
