#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/logging/Logger.h"
#include "game/app/AppController.h"
#include "game/location/ProcessorBase.h"

namespace boltreef::game::data {
class LevelModel;
}

namespace boltreef::game::location {

class GameLocation;

// Turns a level document into a location: sets the physics constants, then hands every item to
// the processor of the longest registry key its id begins with, static scenery first, moving
// things next, foreground machinery last.
class LocationBuilder : public app::AppController {
public:
    static constexpr double GRAVITY = 200;        // pixels per second squared, downward
    static constexpr double WORLD_SCALE = 30;     // pixels per engine unit
    static constexpr double TIME_STEP = 1.0 / 20;  // simulated seconds per tick

    struct Entry {
        std::string key;
        std::unique_ptr<ProcessorBase> processor;
    };
    using Registry = std::vector<Entry>;

    // `level` may be none when only addItemsToLocationFromXML is used.
    explicit LocationBuilder(std::shared_ptr<data::LevelModel> level = nullptr);
    ~LocationBuilder() override;

    // A new location of the level, not started.
    std::unique_ptr<GameLocation> createLocation();
    // Builds the level into `location` (made and not yet built).
    void buildInto(GameLocation& location);
    // Builds further items into a running location; they are named by their index among `items`'s
    // parent's children.
    void addItemsToLocationFromXML(const std::vector<pugi::xml_node>& items, GameLocation& location);

    // The processor of the longest key the item's id begins with, or none.
    ProcessorBase* findProcessor(pugi::xml_node item) const;
    // Sortable items (with a processor of a sort order) sorted by order, then document order, put
    // back into the sortable items' places; the others keep theirs.
    std::vector<pugi::xml_node> getSortedItems(const std::vector<pugi::xml_node>& items) const;

    const Registry& registry() const { return registry_; }
    const data::Materials& materials() const;
    const data::GameplayConfig& gameplayConfig() const;

private:
    static Registry createRegistry();
    void initializeProcessors(GameLocation& location);
    void processItems(const std::vector<pugi::xml_node>& items);
    void finalizeProcessors();

    std::shared_ptr<data::LevelModel> level_;
    GameLocation* location_ = nullptr;
    Registry registry_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::LocationBuilder")};
};

}  // namespace boltreef::game::location
