#pragma once

#include <cstdint>
#include <string>

namespace boltreef::physics {

// A shape tag with an identity of its own: two tags are the same only if they are the same
// object, and an object that lives on at a reused address, or one of the same name, is another
// tag (each gets a serial number that is never handed out again). Tags are long-lived constants;
// they cannot be copied or moved, and ShapeTag refuses temporaries.
// The game's own tags derive from it (the physics layer carries and compares them unaware).
class NamedTag {
public:
    explicit NamedTag(std::string name);
    NamedTag(const NamedTag&) = delete;
    NamedTag& operator=(const NamedTag&) = delete;
    virtual ~NamedTag() = default;

    const std::string& name() const { return name_; }
    std::uint64_t serial() const { return serial_; }
    // "Tag(" + name + ")".
    std::string toString() const { return "Tag(" + name_ + ")"; }

    bool operator==(const NamedTag& other) const { return serial_ == other.serial_; }

private:
    std::string name_;
    std::uint64_t serial_;
};

}  // namespace boltreef::physics
