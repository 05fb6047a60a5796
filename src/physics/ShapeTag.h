#pragma once

#include <cstdint>
#include <string>

#include "physics/NamedTag.h"

namespace boltreef::physics {

// The tag of a fixture, by which contacts are recognised: none, a text (a template marker's name,
// compared by value), or a NamedTag such as the game's Tag constants (compared by identity). Only
// those convert: a temporary tag, or any other object with a text form, does not. A ShapeTag keeps
// the tag's serial and text, never its address, so it stays valid whatever happens to the tag.
class ShapeTag {
public:
    ShapeTag() = default;
    ShapeTag(std::string text) : text_(std::move(text)), kind_(Kind::TEXT) {}  // NOLINT: implicit on purpose
    ShapeTag(const char* text) : ShapeTag(std::string(text)) {}               // NOLINT
    ShapeTag(const NamedTag& tag)                                              // NOLINT: tags pass where a tag is expected
        : text_(tag.toString()), serial_(tag.serial()), kind_(Kind::NAMED) {}
    ShapeTag(const NamedTag&&) = delete;  // a temporary's identity would mean nothing

    static ShapeTag none() { return {}; }

    bool isNone() const { return kind_ == Kind::NONE; }
    explicit operator bool() const { return !isNone(); }
    bool isNamed() const { return kind_ == Kind::NAMED; }
    // "null" for none, the text, or the tag's text form ("Tag(player)").
    std::string toString() const { return isNone() ? std::string("null") : text_; }

    bool operator==(const ShapeTag& other) const {
        if (kind_ != other.kind_) return false;
        if (kind_ == Kind::NAMED) return serial_ == other.serial_;
        return kind_ == Kind::NONE || text_ == other.text_;
    }

private:
    enum class Kind { NONE, TEXT, NAMED };

    std::string text_;
    std::uint64_t serial_ = 0;
    Kind kind_ = Kind::NONE;
};

}  // namespace boltreef::physics
