// One physics world step of a 60-body scene at the game's settings (scale 30, gravity 200 px/s^2 down,
// 1/20 s per tick, 10 velocity and 10 position iterations), and the full engine tick of the same scene
// (step plus every body's sync and the force components), with a count of heap allocations per tick.
// Then the cost of a tick that destroys queued bodies as the world grows: N bodies in the world and N/4
// of them queued each tick, which must grow with N, not with N x N/4.
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/forces/RadialMassRelativeForce.h"
#include "physics/joints/DistanceJoint.h"
#include "physics/joints/RevoluteJoint.h"
#include "platform/ManualRuntime.h"

namespace {

using boltreef::common::geometry::Vector2;
using boltreef::engine::components::Position;
using boltreef::engine::components::Rotation;
using boltreef::engine::core::Engine;
using boltreef::engine::core::Entity;
using namespace boltreef::physics;

// Walls, a grid of 60 bodies, four joints and one force, already running when the constructor
// returns. The runtime is declared first, so it is built before the engine and the world and
// destroyed after them.
struct Scene {
    boltreef::platform::ManualRuntime runtime;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<PhysicsWorld> world = std::make_shared<PhysicsWorld>(false);
    int dynamicBodies = 0;

    Scene() {
        world->setWorldScale(30);
        world->setGravity(Vector2(0, 200));
        world->setTimeStep(1.0 / 20.0);
        engine->addComponent(world);
        const Material stone{3.0, 0.8, 0.0};
        const Material wood{1.0, 0.5, 0.1};
        const Material rubber{0.8, 0.3, 0.6};

        // One static body carries the floor and both side walls. It sits at 0, 0, so its polygons
        // are given in scene coordinates.
        auto walls = std::make_shared<PhysicsBody>(world);
        walls->addPolygon({{0, 490}, {700, 490}, {700, 525}, {0, 525}}, &stone);
        walls->addPolygon({{-20, 0}, {0, 0}, {0, 525}, {-20, 525}}, &stone);
        walls->addPolygon({{700, 0}, {720, 0}, {720, 525}, {700, 525}}, &stone);
        add(walls, 0, 0, BodyType::STATIC);

        // Filled row by row, so a body's index is row * 10 + col; the joints below pick their
        // bodies by that index.
        std::vector<std::shared_ptr<PhysicsBody>> dynamic;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 10; ++col) {
                auto body = std::make_shared<PhysicsBody>(world);
                // Boxes and circles alternate like a chessboard. Box half-sizes go 10, 13, 16 by
                // column, circle radii 9, 12, 15 by row.
                if ((row + col) % 2 == 0) {
                    const double h = 10 + col % 3 * 3;
                    body->addPolygon({{-h, -h}, {h, -h}, {h, h}, {-h, h}}, &wood);
                } else {
                    body->addCircle(Vector2(0, 0), 9 + row % 3 * 3, &rubber);
                }
                // Odd rows are shifted 12 to the right. The last body, row 5 and col 9, starts at
                // 612, 335, above the floor's top at 490.
                add(body, 60 + col * 60 + (row % 2) * 12, 60 + row * 55, BodyType::DYNAMIC);
                dynamic.push_back(body);
            }
        }
        dynamicBodies = static_cast<int>(dynamic.size());
        auto joints = std::make_shared<Entity>();
        engine->addComponent(joints);
        // The anchors repeat the grid's numbers: body 0 starts at 60, 60 and body 9 at 600, 60, so
        // each hangs from a point 20 above its centre. A change to the grid spacing has to be
        // carried over here.
        joints->addComponent(std::make_shared<joints::RevoluteJoint>(dynamic[0], nullptr, Vector2(60, 40)));
        joints->addComponent(std::make_shared<joints::RevoluteJoint>(dynamic[9], nullptr, Vector2(600, 40)));
        // Body 12 is row 1, col 2: x = 60 + 120 + 12 = 192, y = 60 + 55 = 115. Both distance
        // joints are thus anchored at the starting centres of two neighbours, 60 apart.
        joints->addComponent(std::make_shared<joints::DistanceJoint>(dynamic[12], Vector2(192, 115), dynamic[13],
                                                                     Vector2(252, 115)));
        joints->addComponent(std::make_shared<joints::DistanceJoint>(dynamic[25], Vector2(360, 170), dynamic[26],
                                                                     Vector2(420, 170)));
        joints->addComponent(std::make_shared<forces::RadialMassRelativeForce>(dynamic[40], Vector2(350, 400)));
        engine->start();
        engine->doStepsForce(2);  // the first tick takes the processors in
    }

    // Position, rotation and type are all set before the body enters the engine, wrapped in an
    // entity of its own.
    void add(const std::shared_ptr<PhysicsBody>& body, double x, double y, const BodyType& type) {
        body->setPosition(std::make_shared<Position>(x, y));
        body->setRotation(std::make_shared<Rotation>(0));
        body->setType(type);
        engine->addComponent(Entity::fromComponents(body));
    }
};

// The caller works out the allocation difference before this body runs, so the counters added here
// are not part of it. Contacts are those left after the last step.
void report(benchmark::State& state, const Scene& scene, long allocations) {
    state.counters["dynamic_bodies"] = scene.dynamicBodies;
    state.counters["contacts"] = scene.world->boxWorld().GetContactCount();
    boltreef::bench::reportAllocationsPerTick(state, allocations);
}

// The baseline is read after the scene is built, which keeps its allocations out of the count.
// Steps carry on from one another; only a new repetition starts with a fresh scene.
void BM_PhysicsWorldStep60Bodies(benchmark::State& state) {
    Scene scene;
    const long before = boltreef::bench::allocationCount();
    for (auto _ : state) scene.world->step();
    report(state, scene, boltreef::bench::allocationCount() - before);
}
BENCHMARK(BM_PhysicsWorldStep60Bodies)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PhysicsEngineTick60Bodies(benchmark::State& state) {
    Scene scene;
    const long before = boltreef::bench::allocationCount();
    for (auto _ : state) scene.engine->doStepsForce(1);
    report(state, scene, boltreef::bench::allocationCount() - before);
}
BENCHMARK(BM_PhysicsEngineTick60Bodies)->Repetitions(9)->ReportAggregatesOnly(true);

// With N = 256, 192 bodies stay and 64 are created and queued in each iteration, so the world
// holds 256 when the step begins. The bodies have no fixtures and Box2D's default static type, so
// no contacts or motion blur the cost of destroying them.
void BM_PhysicsWorldStepDestroyingAQuarterOfNBodies(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    auto world = std::make_shared<PhysicsWorld>(false);
    const auto bodies = static_cast<int>(state.range(0));
    const int queuedPerTick = bodies / 4;
    b2BodyDef definition;
    for (int i = 0; i < bodies - queuedPerTick; ++i) world->boxWorld().CreateBody(&definition);
    std::vector<b2Body*> doomed(static_cast<std::size_t>(queuedPerTick));
    for (auto _ : state) {
        // Overwrites every pointer from the previous iteration before any is read, as those bodies
        // are gone after the step. Creating and queueing are timed along with the step.
        for (b2Body*& body : doomed) body = world->boxWorld().CreateBody(&definition);
        for (b2Body* body : doomed) world->removeBody(body);
        world->step();
    }
    state.SetComplexityN(bodies);
    state.counters["queued_per_tick"] = queuedPerTick;
}
// Runs N = 256, 1024, 4096 and 16384, and fits a growth curve to the times using the N set above.
BENCHMARK(BM_PhysicsWorldStepDestroyingAQuarterOfNBodies)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace

BOLTREEF_BENCHMARK_MAIN()
