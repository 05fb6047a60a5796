#pragma once
#include <string>

namespace boltreef::game::location {

// The tags by which level contacts are recognised. A closed set of constants, compared by
// identity; the text form is "Tag(" + name + ")".
class Tag {
public:
    static const Tag PLAYER;
    static const Tag BASKET;
    static const Tag BOMB;
    static const Tag SPRING;
    static const Tag WAY_POINT;
    static const Tag AIR_FLOW_BODY;
    static const Tag AIR_FLOW_SENSOR;
    static const Tag ROCKET;
    static const Tag BONUS;
    static const Tag CANNON1;
    static const Tag CANNON2;
    static const Tag TUBE_SENSOR;
    static const Tag DYNAMIC;

    Tag(const Tag&) = delete;
    Tag& operator=(const Tag&) = delete;

    const std::string& name() const { return name_; }
    std::string toString() const { return "Tag(" + name_ + ")"; }

private:
    explicit Tag(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace boltreef::game::location
