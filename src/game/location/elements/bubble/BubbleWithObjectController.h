#pragma once
#include <memory>

#include <pugixml.hpp>

#include "common/geometry/Vector2.h"
#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location {
class LocationBuilder;
}

namespace boltreef::game::location::elements::bubble {

// A bubble rising with what it swallowed. A press (recorded) bursts it: its contents come back into
// the level where the bubble is now, as new pieces at rest. Carrying the nut out of the stage loses
// the level.
class BubbleWithObjectController : public ActorState, public walkthrough::ICanBeActivated {
public:
    using Vector2 = common::geometry::Vector2;

    // The bubble does not push when it already rises faster than this (engine units per second).
    static constexpr double MAX_RISE_SPEED = 2;

    // `contents`: a document whose root holds the swallowed items, x and y relative to the bubble.
    explicit BubbleWithObjectController(std::shared_ptr<pugi::xml_document> contents);
    ~BubbleWithObjectController() override;

    std::string_view className() const override { return "BubbleWithObjectController"; }

    pugi::xml_node contents() const { return contents_->document_element(); }
    bool holdsNut() const;

    // Bursts the bubble and puts its contents back into the level.
    void activate() override;

protected:
    void onInitialize() override;

private:
    void onPress();
    void rise();

    std::shared_ptr<pugi::xml_document> contents_;
    // Builds the contents when the bubble bursts; made with the bubble, so that its table of
    // processors is not made in play.
    std::unique_ptr<LocationBuilder> contentsBuilder_;
    double lift_ = 0;
    Vector2 force_;
    Vector2 center_;
};

}  // namespace boltreef::game::location::elements::bubble
