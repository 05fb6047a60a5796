/*
 * Runs one level from start to result, with an optional replay. Starting makes the level current,
 * shows it and ticks it, stopping disposes it, and a restart does both with the same level model.
 * The outcome is read from the live level, so it has to be asked for before stopping.
 */
#include "game/location/LevelSession.h"

#include "common/errors/ContractErrors.h"
#include "game/location/GameLocation.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

std::string LevelSession::Outcome::describe() const {
    const char* word = state == State::WON ? "won" : state == State::FAILED ? "failed" : "running";
    return std::string("result: ") + word + " tick=" + std::to_string(tick) + " waypoints=" + std::to_string(wayPoints) +
           " score=" + std::to_string(score);
}

LevelSession::LevelSession(std::shared_ptr<data::LevelModel> level, std::shared_ptr<platform::display::DisplayContainer> view)
    : level_(std::move(level)), view_(std::move(view)) {
    if (!level_) throw common::errors::NullPointerError();
}

LevelSession::~LevelSession() { stop(); }

GameLocation& LevelSession::start(pugi::xml_node walkthrough) {
    if (walkthrough) {
        // The copy outlives the caller's document and serves restart, which passes no node but
        // leaves replays_ set. Cleared first, as document_element takes the first root.
        walkthrough_.reset();
        walkthrough_.append_copy(walkthrough);
        replays_ = true;
    }
    GameLocation& location = GameLocation::createInstance(level_);
    location_ = &location;
    if (view_) view_->addChild(location.content);
    location.start();
    if (replays_) location.playWalkthrough(walkthrough_.document_element());
    return location;
}

GameLocation& LevelSession::restart() {
    stop();
    return start();
}

void LevelSession::stop() {
    if (location_ == nullptr) return;
    location_ = nullptr;
    // Disposing throws when the level is already gone, and the destructor also comes through here.
    if (GameLocation::instance() != nullptr) GameLocation::disposeInstance();
}

LevelSession::Outcome LevelSession::outcome() const {
    Outcome result;
    if (location_ == nullptr) return result;
    const GameLocation& level = *location_;
    result.wayPoints = level.wayPointsCount;
    result.score = level.scorePoints;
    result.tick = level.engine->currentTick();
    // Asked before failed, so a caught nut counts as won: caught at tick 120 and read at 300, it
    // reports 120.
    if (level.nutCaughtTick != 0) {
        result.state = State::WON;
        result.tick = level.nutCaughtTick;
    } else if (level.failed) {
        result.state = State::FAILED;
    }
    return result;
}

}  // namespace boltreef::game::location
