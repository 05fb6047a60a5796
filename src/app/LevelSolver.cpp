#include "app/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "common/logging/TraceLogAdapter.h"
#include "engine/core/Engine.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelSession.h"
#include "game/location/walkthrough/ActionRecord.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "game/location/walkthrough/ICanBeActivated.h"
#include "platform/ManualRuntime.h"

namespace boltreef::app {

using game::location::ActorEntity;
using game::location::GameLocation;
using game::location::LevelSession;

namespace {

// The many trial runs would repeat the same warnings thousands of times.
struct Silence : common::logging::ILogAdapter {
    void print(const common::logging::LogSender&, const common::logging::LogLevel&, const std::string&) override {}
};

std::vector<ActorEntity*> actorsNamed(const GameLocation& level, std::string_view prefix) {
    std::vector<ActorEntity*> found;
    for (auto* child = level.engine->firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* actor = dynamic_cast<ActorEntity*>(child);
        if (actor != nullptr && actor->sourceId().starts_with(prefix)) found.push_back(actor);
    }
    return found;
}

}  // namespace

double LevelSolver::Trial::rank() const {
    double value = wayPoints * 1000.0 - std::min(closest, 999.0);
    if (won) value += 10000;
    if (failed) value -= 500;
    return value - static_cast<double>(taps.size());
}

LevelSolver::LevelSolver(std::shared_ptr<game::data::LevelModel> level, platform::ManualRuntime& runtime, int maxTicks)
    : level_(std::move(level)), runtime_(runtime), maxTicks_(maxTicks) {}

std::string LevelSolver::walkthroughText(const std::vector<Tap>& taps) {
    pugi::xml_document document;
    pugi::xml_node walkthrough = document.append_child("walkthrough");
    for (const Tap& tap : taps) {
        auto action = std::make_shared<game::location::walkthrough::ActivateComponentAction>();
        action->path = tap.path;
        game::location::walkthrough::ActionRecord::create(action, tap.tick).toXML(walkthrough);
    }
    std::ostringstream out;
    walkthrough.print(out, "    ");
    return out.str();
}

std::vector<std::string> LevelSolver::targets() {
    LevelSession session(level_);
    GameLocation& level = session.start();
    std::vector<std::string> paths;
    for (auto* child = level.engine->firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* actor = dynamic_cast<ActorEntity*>(child);
        if (actor == nullptr || !actor->state()) continue;
        if (dynamic_cast<game::location::walkthrough::ICanBeActivated*>(actor->state().get()) != nullptr) {
            paths.push_back(actor->state()->getPath());
        }
    }
    return paths;
}

LevelSolver::Trial LevelSolver::play(const std::vector<Tap>& taps) {
    ++trials_;
    Trial trial;
    trial.taps = taps;
    pugi::xml_document walkthrough;
    walkthrough.load_string(walkthroughText(taps).c_str());
    LevelSession session(level_);
    GameLocation& level = session.start(walkthrough.document_element());
    const std::vector<ActorEntity*> bolts = actorsNamed(level, "McBolt");
    while (!session.finished() && level.engine->currentTick() < static_cast<unsigned>(maxTicks_)) {
        runtime_.stepFrame();
        for (ActorEntity* nut : actorsNamed(level, "McPlayer")) {
            for (ActorEntity* bolt : bolts) {
                const double d = std::hypot(nut->position()->x - bolt->position()->x, nut->position()->y - bolt->position()->y);
                trial.closest = std::min(trial.closest, d);
            }
        }
    }
    const LevelSession::Outcome outcome = session.outcome();
    trial.won = outcome.state == LevelSession::State::WON;
    trial.failed = outcome.state == LevelSession::State::FAILED;
    trial.wayPoints = outcome.wayPoints;
    trial.score = outcome.score;
    trial.endTick = outcome.tick;
    if (trial.won) trial.closest = 0;
    return trial;
}

int LevelSolver::run() {
    common::logging::Log::setDefaultAdapter(std::make_shared<Silence>());
    const std::vector<std::string> paths = targets();
    std::vector<Trial> beam{play({})};
    Trial best = beam.front();
    for (int round = 1; round <= MAX_TAPS && !(best.won && best.wayPoints >= 3) && !paths.empty(); ++round) {
        std::vector<Trial> tried;
        for (const Trial& base : beam) {
            const std::uint32_t from = base.taps.empty() ? FIRST_TICK : base.taps.back().tick + TICK_STEP;
            const std::uint32_t until = std::min<std::uint32_t>(base.endTick, static_cast<std::uint32_t>(maxTicks_));
            for (const std::string& path : paths) {
                const bool used = std::any_of(base.taps.begin(), base.taps.end(), [&](const Tap& t) { return t.path == path; });
                if (used) continue;
                for (std::uint32_t tick = from; tick <= until; tick += TICK_STEP) {
                    std::vector<Tap> taps = base.taps;
                    taps.push_back({tick, path});
                    Trial trial = play(taps);
                    if (trial.rank() > best.rank()) best = trial;
                    tried.push_back(std::move(trial));
                    if (best.won && best.wayPoints >= 3) break;
                }
                if (best.won && best.wayPoints >= 3) break;
            }
            if (best.won && best.wayPoints >= 3) break;
        }
        std::sort(tried.begin(), tried.end(), [](const Trial& a, const Trial& b) { return a.rank() > b.rank(); });
        if (tried.size() > BEAM) tried.resize(BEAM);
        if (!tried.empty()) beam = std::move(tried);
    }
    common::logging::Log::setDefaultAdapter(std::make_shared<common::logging::TraceLogAdapter>());
    const bool solved = best.won && best.wayPoints >= 3;
    std::printf("%s", walkthroughText(best.taps).c_str());
    LevelSession::Outcome outcome;
    outcome.state = best.won ? LevelSession::State::WON : best.failed ? LevelSession::State::FAILED : LevelSession::State::RUNNING;
    outcome.tick = best.endTick;
    outcome.wayPoints = best.wayPoints;
    outcome.score = best.score;
    std::printf("%s\n", outcome.describe().c_str());
    std::fprintf(stderr, "boltreef: %s after %d trial runs over %zu tappable elements\n",
                 solved ? "solved" : "no walkthrough wins with 3 way points", trials_, paths.size());
    return solved ? 0 : 1;
}

}  // namespace boltreef::app
