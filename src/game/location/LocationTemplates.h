#pragma once
#include <memory>
#include <string>

namespace boltreef::platform::display {
class DisplayContainer;
class DisplayObject;
}  // namespace boltreef::platform::display

namespace boltreef::game::location {

// The level's drawn templates, by name, as fresh display trees.
class LocationTemplates {
public:
    LocationTemplates() = delete;

    // A new instance of the template; ItemNotFoundError naming it when there is none, GameError
    // when it is not a container.
    static std::shared_ptr<platform::display::DisplayContainer> instantiate(const std::string& name);
    static bool exists(const std::string& name);
    // Stops the object and every animated clip inside it.
    static void stopAll(platform::display::DisplayObject& object);
    // An animated clip of more than one frame, or a container with one anywhere below it.
    static bool isAnimated(const platform::display::DisplayObject& object);
};

}  // namespace boltreef::game::location
