#pragma once

#include <string>
#include <string_view>

#include <box2d/b2_body.h>

namespace boltreef::physics {

// The three kinds of body. A closed set: compare by identity (&type == &BodyType::DYNAMIC) or by ==.
class BodyType {
public:
    static const BodyType STATIC;
    static const BodyType DYNAMIC;
    static const BodyType KINEMATIC;

    BodyType(const BodyType&) = delete;
    BodyType& operator=(const BodyType&) = delete;

    b2BodyType boxType() const { return boxType_; }
    std::string_view name() const { return name_; }
    // ItemNotFoundError for a code outside the set.
    static const BodyType& fromBoxType(b2BodyType code);
    std::string toString() const;

    bool operator==(const BodyType& other) const { return this == &other; }

private:
    BodyType(b2BodyType boxType, std::string_view name) : boxType_(boxType), name_(name) {}

    b2BodyType boxType_;
    std::string_view name_;
};

}  // namespace boltreef::physics
