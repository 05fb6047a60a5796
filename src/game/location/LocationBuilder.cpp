/*
 * Builds a playable location from a level document. A fixed registry of processors is made with
 * the builder; each build binds them to the location, initializes them, feeds them the items in
 * sorted order and finalizes those that were used. A full build first sets up the physics world
 * and the body factory, which the processors rely on, and afterwards adds the press area and two
 * decorative controllers. Adding items to a running location goes through the same three phases
 * without that setup.
 */
#include "game/location/LocationBuilder.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "common/geometry/Vector2.h"
#include "common/utils/Random.h"
#include "engine/components/Direction8.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/location/PressArea.h"
#include "game/location/elements/airbubbles/AirBubblesController.h"
#include "game/location/elements/airflow/AirFlowProcessor.h"
#include "game/location/elements/background/BackgroundProcessor.h"
#include "game/location/elements/bobber/BobberProcessor.h"
#include "game/location/elements/bolt/BoltProcessor.h"
#include "game/location/elements/bomb/BombProcessor.h"
#include "game/location/elements/bubble/BubbleWithObjectProcessor.h"
#include "game/location/elements/cannon/CannonProcessor.h"
#include "game/location/elements/crab/CrabProcessor.h"
#include "game/location/elements/disobject/DisObjectProcessor.h"
#include "game/location/elements/fish/FishController.h"
#include "game/location/elements/joints/DefJointProcessor.h"
#include "game/location/elements/joints/DistJointProcessor.h"
#include "game/location/elements/mill/MillProcessor.h"
#include "game/location/elements/player/PlayerProcessor.h"
#include "game/location/elements/scenery/DecorationProcessor.h"
#include "game/location/elements/scenery/DynamicObjectProcessor.h"
#include "game/location/elements/scenery/StaticObjectProcessor.h"
#include "game/location/elements/shark/SharkProcessor.h"
#include "game/location/elements/skate/SkateProcessor.h"
#include "game/location/elements/spider/SpiderProcessor.h"
#include "game/location/elements/spring/SpringProcessor.h"
#include "game/location/elements/tips/StaticTipProcessor.h"
#include "game/location/elements/tips/TextTipProcessor.h"
#include "game/location/elements/tube/TubeProcessor.h"
#include "game/location/elements/waypoints/BonusProcessor.h"
#include "game/location/elements/waypoints/WayPointProcessor.h"
#include "physics/PhysicsWorld.h"
#include "physics/TemplateBodyFactory.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location {

namespace {

// Scales a fractional draw to a whole number before the cast drops the rest: 0.5 becomes
// 4503599627370496. Cast unscaled, a fraction below 1 would give 0.
std::uint64_t decorativeSeed(common::utils::Random& source) {
    return static_cast<std::uint64_t>(source.next() * 9007199254740992.0);  // 2^53: every bit of the draw
}

// Raw format adds no indentation or line breaks, which keeps a logged item compact.
std::string xmlText(pugi::xml_node item) {
    std::ostringstream out;
    item.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

// Each builder gets processors of its own, so what they remember is not shared between builders.
LocationBuilder::LocationBuilder(std::shared_ptr<data::LevelModel> level)
    : level_(std::move(level)), registry_(createRegistry()) {}

LocationBuilder::~LocationBuilder() = default;

// The order of the entries is the order in which processors are initialized and finalized. It does
// not decide which processor gets an item, since that goes by key length, so a key may stand
// before or after a longer one that begins with it.
LocationBuilder::Registry LocationBuilder::createRegistry() {
    Registry registry;
    auto add = [&registry](std::string key, std::unique_ptr<ProcessorBase> processor) {
        registry.push_back(Entry{std::move(key), std::move(processor)});
    };
    using namespace elements;
    // Derives three names from the kind: McDisRect1 also gives McDisRect1Anim and
    // McDisRect1Hiding. The returned pointer does not own the processor; it stays valid after the
    // move because the registry takes over the same heap object, even when the vector grows.
    auto disObject = [&add](const std::string& kind) {
        auto processor = std::make_unique<disobject::DisObjectProcessor>(kind, kind + "Anim", kind + "Hiding");
        disobject::DisObjectProcessor& made = *processor;
        add(kind, std::move(processor));
        return &made;
    };
    add("back", std::make_unique<background::BackgroundProcessor>());
    add("McPlayer", std::make_unique<player::PlayerProcessor>());
    add("McBolt", std::make_unique<bolt::BoltProcessor>());
    add("McBomb", std::make_unique<bomb::BombProcessor>());
    add("McDefJoint", std::make_unique<joints::DefJointProcessor>());
    add("McSpring", std::make_unique<spring::SpringProcessor>());
    add("McDistJoint", std::make_unique<joints::DistJointProcessor>());
    add("McMill", std::make_unique<mill::MillProcessor>());
    add("McSpiderOff", std::make_unique<spider::SpiderProcessor>(false));
    add("McSpiderOn", std::make_unique<spider::SpiderProcessor>(true));
    add("McWayPoint", std::make_unique<waypoints::WayPointProcessor>());
    add("McBonus", std::make_unique<waypoints::BonusProcessor>());
    add("McShark", std::make_unique<shark::SharkProcessor>());
    add("McAirFlow", std::make_unique<airflow::AirFlowProcessor>());
    add("McCannon", std::make_unique<cannon::CannonProcessor>());
    add("Skate", std::make_unique<skate::SkateProcessor>());
    for (const char* kind : {"McDisSquare1", "McDisSquare2", "McDisRect1", "McDisRect2"}) disObject(kind);
    disObject("McDisCircle2")->setDynamic();
    auto loose = [&add](const char* kind) { add(kind, std::make_unique<scenery::DynamicObjectProcessor>(kind, "wood")); };
    for (const char* kind : {"McBox1", "McBox2", "McBox3", "McMatch"}) loose(kind);
    // McBlock2 and McBlock3 are drawn and joinable like McBlock1; they build the same way.
    for (const char* kind : {"McBlock1", "McBlock2", "McBlock3", "McStone1", "McStone2", "McStone3"}) {
        add(kind, std::make_unique<scenery::StaticObjectProcessor>(kind, "stone"));
    }
    add("McShell", std::make_unique<scenery::StaticObjectProcessor>("McShell", "wood"));
    for (const char* kind : {"McBobber1", "McBobber2"}) add(kind, std::make_unique<bobber::BobberProcessor>(kind));
    add("McBubbleWithObject", std::make_unique<bubble::BubbleWithObjectProcessor>("McBubbleWithObject", "bubbleWithObject"));
    add("McTube", std::make_unique<tube::TubeProcessor>());
    add("McCrabRight", std::make_unique<crab::CrabProcessor>("McCrabRight", "crab", engine::components::Direction8::RIGHT));
    add("McCrabLeft", std::make_unique<crab::CrabProcessor>("McCrabLeft", "crab", engine::components::Direction8::LEFT));
    for (const char* kind : {"McBall1", "McBall2", "McBall3"}) loose(kind);
    for (const char* kind : {"McGrass1", "McGrass1b", "McGrass2", "McGrass2b", "McGrass3", "McGrass3b", "McGrass3bb", "McGrass4",
                             "McGrass4b", "McMoss1", "McMoss2", "McMoss3", "McMoss4", "McWood1", "McWood1b"}) {
        add(kind, std::make_unique<scenery::DecorationProcessor>(kind));
    }
    add("McStaticTip", std::make_unique<tips::StaticTipProcessor>());
    add("McArrow", std::make_unique<tips::StaticTipProcessor>());
    add("McTextTip", std::make_unique<tips::TextTipProcessor>());
    return registry;
}

const data::Materials& LocationBuilder::materials() const { return appData().materials(); }
const data::GameplayConfig& LocationBuilder::gameplayConfig() const { return appData().gameplayConfig(); }

// If the build throws, the half-built location is destroyed here and the caller gets none.
std::unique_ptr<GameLocation> LocationBuilder::createLocation() {
    auto location = std::make_unique<GameLocation>();
    buildInto(*location);
    return location;
}

void LocationBuilder::buildInto(GameLocation& location) {
    // Checked before the location is touched, so a builder without a level leaves it unchanged.
    if (!level_) throw common::errors::NullPointerError("The builder has no level");
    location_ = &location;
    // Must be set before the items are processed: the processors read positions, rotations and
    // sizes through the location's model, not through the builder.
    location.levelModel = level_;
    location.prevMedalNum = appData().getMedalNum();

    physics::PhysicsWorld& world = *location.world;
    world.setWorldScale(WORLD_SCALE);
    world.setGravity(common::geometry::Vector2(0, GRAVITY));
    world.setTimeStep(TIME_STEP);
    location.setDebugDrawEnabled(appData().debugDrawEnabled());
    // Needed before any item is processed, because ProcessorBase::createBody uses it without a
    // check.
    location.bodyFactory = std::make_unique<physics::TemplateBodyFactory>(location.world);

    initializeProcessors(location);
    std::vector<pugi::xml_node> items;
    // Text and comments in the document are dropped. The list holds light node handles, so sorting
    // it later leaves the document as it is and entityName still counts document positions.
    for (pugi::xml_node item : level_->content().children()) {
        if (item.type() == pugi::node_element) items.push_back(item);
    }
    processItems(getSortedItems(items));
    finalizeProcessors();
    location.content->setMouseEnabled(true);
    location.content->setMouseChildren(true);
    // Index 0 puts the area behind everything the processors have added to the content.
    location.content->addChildAt(std::make_shared<PressArea>(platform::display::Rectangle{
                                     0, 0, double(platform::display::Stage::WIDTH), double(platform::display::Stage::HEIGHT)}),
                                 0);
    // The living sea draws from generators of its own, seeded from the program's decorative source.
    auto& decoration = common::utils::Random::shared();
    // The two seeds come from successive draws, so swapping these lines would swap which
    // controller gets which seed.
    location.engine->addComponent(std::make_shared<elements::airbubbles::AirBubblesController>(location.content, decorativeSeed(decoration)));
    location.engine->addComponent(std::make_shared<elements::fish::FishController>(decorativeSeed(decoration)));
}

// The builder's own level is not read on this path, which is why it may be missing; the location
// must already have its model, world and body factory.
void LocationBuilder::addItemsToLocationFromXML(const std::vector<pugi::xml_node>& items, GameLocation& location) {
    initializeProcessors(location);
    processItems(getSortedItems(items));
    finalizeProcessors();
}

// Binding and initializing happen entry by entry, so while one processor initializes, those after
// it still hold their earlier location, or none on the first build. An initialize must not count
// on the others being bound.
void LocationBuilder::initializeProcessors(GameLocation& location) {
    location_ = &location;
    for (Entry& entry : registry_) {
        entry.processor->loc = &location;
        entry.processor->initialize();
    }
}

void LocationBuilder::processItems(const std::vector<pugi::xml_node>& items) {
    for (pugi::xml_node item : items) {
        ProcessorBase* processor = findProcessor(item);
        if (processor == nullptr) {
            // An item that matches no key is logged and skipped, and the rest of the level is
            // still built.
            logger_.error("Processor is not found:", xmlText(item));
            continue;
        }
        processor->used = true;
        processor->process(item);
    }
}

// Runs after the whole list is processed, so a finalize can count on every item of its kind having
// been handled.
void LocationBuilder::finalizeProcessors() {
    for (Entry& entry : registry_) {
        if (entry.processor->used) entry.processor->finalize();
    }
}

// An item without an id has no processor. For the id McGrass3bb the keys McGrass3, McGrass3b and
// McGrass3bb all match, with 8, 9 and 10 characters, and the last wins. The comparison is strict,
// so of two equal keys the earlier entry would be used.
ProcessorBase* LocationBuilder::findProcessor(pugi::xml_node item) const {
    pugi::xml_attribute idAttribute = item.attribute("id");
    if (!idAttribute) return nullptr;
    const std::string_view id = idAttribute.value();
    const Entry* best = nullptr;
    for (const Entry& entry : registry_) {
        if (id.starts_with(entry.key) && (best == nullptr || entry.key.size() > best->key.size())) best = &entry;
    }
    return best != nullptr ? best->processor.get() : nullptr;
}

// Both build paths call this after initialize, so a sort order set there still counts. Items
// without a processor stay in the list, which lets processItems report them. Example: orders 3,
// NONE, 2 at places 0, 1, 2 give the keys 3000000 and 2000002 and the slots 0 and 2, so the result
// is the third item, the second, then the first.
std::vector<pugi::xml_node> LocationBuilder::getSortedItems(const std::vector<pugi::xml_node>& items) const {
    struct Sortable {
        std::int64_t key;
        pugi::xml_node item;
    };
    std::vector<Sortable> sortable;
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ProcessorBase* processor = findProcessor(items[i]);
        if (processor == nullptr || processor->sortOrder == SortOrders::NONE) continue;
        // The index in the low digits makes every key distinct, so std::sort, which is not stable,
        // still keeps document order within one sort order. This holds while a list has at most a
        // million items; beyond that an index would spill into the next order.
        sortable.push_back({static_cast<std::int64_t>(processor->sortOrder) * 1000000 + static_cast<std::int64_t>(i), items[i]});
        slots.push_back(i);
    }
    std::sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) { return a.key < b.key; });
    std::vector<pugi::xml_node> sorted = items;
    // Slots were collected in ascending order, one per sortable entry, so the n-th smallest key
    // goes to the n-th free place.
    for (std::size_t n = 0; n < slots.size(); ++n) sorted[slots[n]] = sortable[n].item;
    return sorted;
}

}  // namespace boltreef::game::location
