/*
 * Searches for a walkthrough that wins a level with 3 way points by playing the level over and
 * over. run() keeps a beam of the best trials; each round grow() extends them by one tap or one
 * cannon shot, play() runs each result in a fresh LevelSession, and Trial::rank() decides which go
 * on. The best trial is then turned into text and played once more by replay(), and that run
 * decides the reported result. The sessions share one runtime and one level model and run one
 * after another, so a trial's data is copied out before its session ends.
 */
#include "app/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <sstream>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "common/logging/TraceLogAdapter.h"
#include "engine/core/Engine.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelSession.h"
#include "game/app/Application.h"
#include "game/data/GameplayConfig.h"
#include "game/data/LevelModel.h"
#include "game/location/elements/cannon/CannonData.h"
#include "game/location/elements/cannon/CannonFireAction.h"
#include "game/location/elements/cannon/CannonReadyState.h"
#include "game/location/elements/skate/SkateController.h"
#include "game/location/walkthrough/ActionRecord.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/UpdateCannonAction.h"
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

// Matches the start of the source id, so "McPlayer" also finds McPlayer6. Looks only at the
// engine's direct children; the pointers are borrowed and last no longer than the actors.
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
    // Way points outweigh distance: it is capped at 999, so getting closer cannot make up for one
    // way point. Two way points, a closest distance of 120 and three taps give 2000 - 120 - 3 =
    // 1877, or 1377 if the level was failed.
    double value = wayPoints * 1000.0 - std::min(closest, 999.0);
    if (won) value += 10000;
    if (failed) value -= 500;
    if (loaded && !shot) value += 500;  // a loaded cannon waits for its shot: worth trying
    return value - static_cast<double>(taps.size());
}

// maxTicks bounds each single run, in play() and replay() alike, not the search as a whole.
LevelSolver::LevelSolver(std::shared_ptr<game::data::LevelModel> level, platform::ManualRuntime& runtime, int maxTicks)
    : level_(std::move(level)), runtime_(runtime), maxTicks_(maxTicks) {}

std::string LevelSolver::walkthroughText(const std::vector<Tap>& taps, const std::vector<Recorded>& cannonActions) {
    pugi::xml_document document;
    pugi::xml_node walkthrough = document.append_child("walkthrough");
    // Taps and cannon actions in the order of their ticks; a cannon action goes after a tap of its tick.
    std::size_t nextCannon = 0;
    // nextCannon only moves forward, so taps and cannon actions must both come sorted by tick;
    // each action is written once.
    auto cannonUntil = [&](std::uint32_t tick) {
        for (; nextCannon < cannonActions.size() && cannonActions[nextCannon].tick <= tick; ++nextCannon) {
            pugi::xml_document piece;
            piece.load_string(cannonActions[nextCannon].xml.c_str());
            walkthrough.append_copy(piece.document_element());
        }
    };
    for (const Tap& tap : taps) {
        // Only cannon actions before this tap's tick go first. With taps at 10 and 20 and cannon
        // actions at 10 and 15 the order is tap 10, cannon 10, cannon 15, tap 20. A tap tick must
        // be at least 1, as 0 would wrap round to the largest value.
        cannonUntil(tap.tick - 1);
        auto action = std::make_shared<game::location::walkthrough::ActivateComponentAction>();
        action->path = tap.path;
        game::location::walkthrough::ActionRecord::create(action, tap.tick).toXML(walkthrough);
    }
    cannonUntil(UINT32_MAX);
    std::ostringstream out;
    walkthrough.print(out, "    ");
    return out.str();
}

std::vector<LevelSolver::Shot> LevelSolver::shotGrid() {
    std::vector<Shot> shots;
    const double limit = game::location::elements::cannon::CannonReadyState::MAX_DEVIATION;
    for (int degrees = -54; degrees <= 54; degrees += SHOT_DEGREES_STEP) {
        // Degrees become radians and are held within the cannon's turning limit: 54 degrees is
        // about 0.942, or the limit if that is smaller.
        const double deviation = std::clamp(degrees * std::numbers::pi / 180, -limit, limit);
        for (int power = SHOT_POWER_MIN; power <= SHOT_POWER_MAX; power += SHOT_POWER_STEP) shots.push_back({deviation, double(power)});
    }
    return shots;
}

std::vector<std::string> LevelSolver::targets() {
    LevelSession session(level_);
    GameLocation& level = session.start();
    std::vector<std::string> paths;
    for (auto* child = level.engine->firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* actor = dynamic_cast<ActorEntity*>(child);
        if (actor == nullptr || !actor->state()) continue;
        // The skate takes no taps: its activation does nothing.
        if (dynamic_cast<game::location::elements::skate::SkateController*>(actor->state().get()) != nullptr) continue;
        if (dynamic_cast<game::location::walkthrough::ICanBeActivated*>(actor->state().get()) != nullptr) {
            // Paths are kept, not pointers, since they have to name the same elements in later
            // sessions.
            paths.push_back(actor->state()->getPath());
        }
    }
    return paths;
}

namespace {

std::string recordText(const game::location::walkthrough::ActionRecord& record) {
    pugi::xml_document document;
    record.toXML(document);
    std::ostringstream out;
    document.document_element().print(out, "    ");
    return out.str();
}

}  // namespace

// Plays the level from the start with these taps and, if given, one shot, and notes how far it
// got. The taps go in as a walkthrough; the shot is aimed live, because its tick and aiming point
// depend on the cannon that becomes ready.
LevelSolver::Trial LevelSolver::play(const std::vector<Tap>& taps, const std::optional<Shot>& shot) {
    using game::location::elements::cannon::CannonFireAction;
    using game::location::elements::cannon::CannonReadyState;
    ++trials_;
    Trial trial;
    trial.taps = taps;
    trial.shot = shot;
    pugi::xml_document walkthrough;
    walkthrough.load_string(walkthroughText(taps).c_str());
    LevelSession session(level_);
    GameLocation& level = session.start(walkthrough.document_element());
    const std::vector<ActorEntity*> bolts = actorsNamed(level, "McBolt");
    const std::vector<ActorEntity*> cannons = actorsNamed(level, "McCannon");
    bool aimed = false;
    bool fired = false;
    std::uint32_t fireTick = 0;
    std::weak_ptr<engine::core::ElementBase> aiming;
    while (!session.finished() && level.engine->currentTick() < static_cast<unsigned>(maxTicks_)) {
        runtime_.stepFrame();
        // Keeps the smallest distance between a nut and a bolt over the whole run, for rank(). The
        // nuts are gathered anew after each tick, while bolts and cannons were collected once at
        // the start.
        for (ActorEntity* nut : actorsNamed(level, "McPlayer")) {
            for (ActorEntity* bolt : bolts) {
                const double d = std::hypot(nut->position()->x - bolt->position()->x, nut->position()->y - bolt->position()->y);
                trial.closest = std::min(trial.closest, d);
            }
        }
        for (ActorEntity* cannon : cannons) {
            // The disposed check comes first so that the state of a cannon that has gone is not
            // read.
            auto* ready = cannon->isDisposed() ? nullptr : dynamic_cast<CannonReadyState*>(cannon->state().get());
            if (ready == nullptr || !ready->isSetUp()) continue;
            if (!trial.loaded) {
                trial.loaded = true;
                trial.loadedTick = level.engine->currentTick();
            }
            // Without a shot the trial only notes that a cannon is loaded, which tells grow() to
            // try shots next. `aimed` limits a trial to one shot, from the first cannon found
            // ready.
            if (!shot || aimed) continue;
            // The aiming point that asks for this turn and this power.
            const double direction = cannon->getComponentByType<game::location::elements::cannon::CannonData>()->initialRotation -
                                     std::numbers::pi / 2 + shot->deviation;
            // Power becomes a distance from the cannon in proportion: half of cannonPower gives
            // half the full reach.
            const double reach = shot->power / game::app::Application::instance().data().gameplayConfig().cannonPower * CannonReadyState::FULL_POWER_REACH *
                                 CannonReadyState::STAGE_HEIGHT;
            auto update = std::make_shared<game::location::walkthrough::UpdateCannonAction>();
            update->path = ready->getPath();
            update->x = static_cast<int>(std::trunc(cannon->position()->x + std::cos(direction) * reach));
            update->y = static_cast<int>(std::trunc(cannon->position()->y + std::sin(direction) * reach));
            level.recordAction(update);
            aimed = true;
            // Held weakly, as the cannon may leave this state during the AIM_TICKS before the
            // shot.
            aiming = ready->weak_from_this();
            fireTick = level.engine->currentTick() + AIM_TICKS;
        }
        if (aimed && !fired && level.engine->currentTick() >= fireTick) {
            if (auto state = aiming.lock(); state && !state->isDisposed()) {
                level.recordAction(std::make_shared<CannonFireAction>(*state));
            }
            fired = true;
        }
    }
    // Copied out as text now, as the recorder belongs to the level of a session that ends with
    // this function.
    for (const auto& record : level.actionRecorder->records()) trial.cannonActions.push_back({record.tick, recordText(record)});
    if (fired) trial.loaded = false;
    const LevelSession::Outcome outcome = session.outcome();
    trial.won = outcome.state == LevelSession::State::WON;
    trial.failed = outcome.state == LevelSession::State::FAILED;
    trial.wayPoints = outcome.wayPoints;
    trial.score = outcome.score;
    trial.endTick = outcome.tick;
    if (trial.won) trial.closest = 0;
    return trial;
}

// Plays the text and nothing else: no aiming happens here, so a shot has to come from its recorded
// actions.
LevelSolver::Trial LevelSolver::replay(const std::string& text) {
    pugi::xml_document walkthrough;
    walkthrough.load_string(text.c_str());
    LevelSession session(level_);
    GameLocation& level = session.start(walkthrough.document_element());
    while (!session.finished() && level.engine->currentTick() < static_cast<unsigned>(maxTicks_)) runtime_.stepFrame();
    const LevelSession::Outcome outcome = session.outcome();
    Trial trial;
    trial.won = outcome.state == LevelSession::State::WON;
    trial.failed = outcome.state == LevelSession::State::FAILED;
    trial.wayPoints = outcome.wayPoints;
    trial.score = outcome.score;
    trial.endTick = outcome.tick;
    return trial;
}

// Tries the ways to add one step to `base` and returns the trials, raising `best` as it goes.
// Returns early, with the trials so far, once `best` wins with 3 way points.
std::vector<LevelSolver::Trial> LevelSolver::grow(const Trial& base, const std::vector<std::string>& paths, Trial& best) {
    auto solved = [&best] { return best.won && best.wayPoints >= 3; };
    std::vector<Trial> tried;
    auto consider = [&](Trial trial) {
        if (trial.rank() > best.rank()) best = trial;
        tried.push_back(std::move(trial));
    };
    // A loaded cannon is dealt with before more taps: this base is extended by shots alone.
    if (base.loaded && !base.shot) {
        for (const Shot& shot : shotGrid()) {
            consider(play(base.taps, shot));
            if (solved()) return tried;
        }
        return tried;
    }
    // New taps come after the last one, which keeps the list sorted as walkthroughText() needs.
    std::uint32_t from = base.taps.empty() ? FIRST_TICK : base.taps.back().tick + TICK_STEP;
    // Taps after a shot come once it is away.
    for (const Recorded& action : base.cannonActions) from = std::max(from, action.tick + 1);
    // A tap after the base run's end would find nothing left to play.
    const std::uint32_t until = std::min<std::uint32_t>(base.endTick, static_cast<std::uint32_t>(maxTicks_));
    for (const std::string& path : paths) {
        const bool used = std::any_of(base.taps.begin(), base.taps.end(), [&](const Tap& t) { return t.path == path; });
        if (used) continue;
        for (std::uint32_t tick = from; tick <= until; tick += TICK_STEP) {
            std::vector<Tap> taps = base.taps;
            taps.push_back({tick, path});
            consider(play(taps, base.shot));
            if (solved()) return tried;
        }
    }
    return tried;
}

int LevelSolver::run() {
    common::logging::Log::setDefaultAdapter(std::make_shared<Silence>());
    const std::vector<std::string> paths = targets();
    std::vector<Trial> beam{play({})};
    Trial best = beam.front();
    auto solved = [&best] { return best.won && best.wayPoints >= 3; };
    // One round more than MAX_TAPS leaves room for the shot, which takes a round of its own.
    for (int round = 1; round <= MAX_TAPS + 1 && !solved(); ++round) {
        std::vector<Trial> tried;
        for (const Trial& base : beam) {
            std::vector<Trial> grown = grow(base, paths, best);
            tried.insert(tried.end(), std::make_move_iterator(grown.begin()), std::make_move_iterator(grown.end()));
            if (solved()) break;
        }
        std::sort(tried.begin(), tried.end(), [](const Trial& a, const Trial& b) { return a.rank() > b.rank(); });
        if (tried.size() > BEAM) tried.resize(BEAM);
        // The parents are dropped even if they ranked higher; `best` keeps the top trial apart
        // from the beam. If nothing was tried the beam stays as it is.
        if (!tried.empty()) beam = std::move(tried);
    }
    const std::string text = walkthroughText(best.taps, best.cannonActions);
    // The walkthrough as stored, played on its own: what the level test will see.
    Trial check = replay(text);
    common::logging::Log::setDefaultAdapter(std::make_shared<common::logging::TraceLogAdapter>());
    // Judged by the replay and not by `best`, since the text has to win by itself.
    const bool found = check.won && check.wayPoints >= 3;
    // The walkthrough and the result line go to standard output and the summary to standard error,
    // so the output can be redirected without it.
    std::printf("%s", text.c_str());
    LevelSession::Outcome outcome;
    outcome.state = check.won ? LevelSession::State::WON : check.failed ? LevelSession::State::FAILED : LevelSession::State::RUNNING;
    outcome.tick = check.endTick;
    outcome.wayPoints = check.wayPoints;
    outcome.score = check.score;
    std::printf("%s\n", outcome.describe().c_str());
    std::fprintf(stderr, "boltreef: %s after %d trial runs over %zu tappable elements\n",
                 found ? "solved" : "no walkthrough wins with 3 way points", trials_, paths.size());
    return found ? 0 : 1;
}

}  // namespace boltreef::app
