/*
 * Follows elements through their life in the engine's tree: added, initialized when the engine
 * starts, disposed when removed or when it stops. Probes write their hooks to a shared log, so the
 * order of a walk can be compared as a list of strings. Other tests cover generated names, lookups
 * and paths, and the rule that a disposed element needs a reset before it is added again. The
 * later tests check that refused calls raise their errors and leave the tree as it was.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "engine/core/Entity.h"
#include "engine/core/EngineTestSupport.h"

using namespace boltreef::engine::core;
using namespace boltreef::engine::core::testing;
using boltreef::common::errors::AlreadyDisposedError;
using boltreef::common::errors::AlreadyInitializedError;
using boltreef::common::errors::GameError;

namespace {

class ElementTreeTest : public ::testing::Test, protected EngineFixture {};

// The name it reports differs from its C++ name, so the tests can tell that generated names such
// as PhysicsBody1 come from className().
class PhysicsBodyLike : public Component {
public:
    std::string_view className() const override { return "PhysicsBody"; }
};

TEST_F(ElementTreeTest, InitializationIsPostOrderAndDisposalPreOrder) {
    auto a = probe("A", false);
    auto b = probe("B", false);
    auto c = probe("C", false);
    b->addComponent(c);
    engine->addComponents({a, b});
    EXPECT_FALSE(c->isInitialized());  // nothing initializes before the engine starts
    engine->start();
    // C comes before B because a group's children are initialized ahead of its own hook; A and B
    // themselves keep the order in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"init A", "init C", "init B"}));
    log.clear();
    int disposeEvents = 0;
    // The event fires after B's own dispose hook and before its child C is disposed, as the place
    // of "event B" in the log shows.
    b->disposeEvent().addListener([&](ElementBase& sender) {
        EXPECT_EQ(&sender, b.get());
        ++disposeEvents;
        log.push_back("event B");
    });
    engine->stop();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose A", "dispose B", "event B", "dispose C"}));
    EXPECT_EQ(disposeEvents, 1);
    EXPECT_TRUE(c->isDisposed());
    // Disposal also unlinks the elements, so neither C nor the engine keeps a reference to the old
    // tree.
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(engine->childCount(), 0u);
}

TEST_F(ElementTreeTest, ChildAddedByAHookIsInitializedAtOnce) {
    auto parent = probe("P", false);
    auto late = probe("Late", false);
    engine->addComponent(parent);
    engine->start();
    // The parent has finished initializing by now, so no walk is left to pick up the child and
    // adding it must initialize it directly.
    parent->addComponent(late);
    EXPECT_TRUE(late->isInitialized());
    EXPECT_EQ(late->engine(), engine.get());
}

// A child whose hook appends a sibling to the group that is initializing it.
class SiblingMaker : public Probe {
public:
    SiblingMaker(std::vector<std::string>& log, std::shared_ptr<ElementBase> sibling)
        : Probe(log, "Maker", false), sibling_(std::move(sibling)) {}

protected:
    // The base hook runs first, which puts "init Maker" in the log before the sibling is added.
    // The group's child list grows here while the group is still going through it.
    void onInitialize() override {
        Probe::onInitialize();
        parent()->addComponent(sibling_);
    }

private:
    std::shared_ptr<ElementBase> sibling_;
};

TEST_F(ElementTreeTest, SiblingAppendedWhileTheGroupInitializesIsReachedByTheSameWalk) {
    auto late = probe("Late", false);
    engine->addComponents({std::make_shared<SiblingMaker>(log, late), probe("B", false)});
    engine->start();
    // Late comes after B, not right after Maker: adding it only extended the list, and the running
    // walk initialized it when it got there.
    EXPECT_EQ(log, (std::vector<std::string>{"init Maker", "init B", "init Late"}));
    EXPECT_EQ(late->engine(), engine.get());
}

TEST_F(ElementTreeTest, GeneratedNamesArePerEngineAndPathsSkipTheEngine) {
    auto first = std::make_shared<PhysicsBodyLike>();
    auto second = std::make_shared<PhysicsBodyLike>();
    auto entity = std::make_shared<Entity>();
    entity->setName("McBox13");
    auto body = std::make_shared<PhysicsBodyLike>();
    body->setName("McBox1-body");
    entity->addComponent(body);
    engine->addComponents({first, second, entity});
    // Starting hands out the missing names, counted separately for each class name; names set
    // beforehand are kept.
    engine->start();
    EXPECT_EQ(engine->name(), "Engine1");
    EXPECT_EQ(first->name(), "PhysicsBody1");
    EXPECT_EQ(second->name(), "PhysicsBody2");
    EXPECT_EQ(body->getPath(), "McBox13/McBox1-body");
    EXPECT_EQ(entity->toString(), "Entity[McBox13]");
    EXPECT_EQ(engine->getComponentByPath("McBox13/McBox1-body"), body);

    auto other = std::make_shared<Engine>();
    auto third = std::make_shared<PhysicsBodyLike>();
    other->addComponent(third);
    other->start();
    // The count starts at 1 again, although the first engine has already given out two of these
    // names.
    EXPECT_EQ(third->name(), "PhysicsBody1");
}

// The engine is never started here, so lookups are shown to work on a tree that is not
// initialized.
TEST_F(ElementTreeTest, LookupsSeeDirectChildrenInListOrder) {
    auto entity = std::make_shared<Entity>();
    auto unnamed = std::make_shared<PhysicsBodyLike>();
    auto probeA = probe("A", false);
    auto probeB = probe("A", false);
    entity->addComponents({unnamed, probeA, probeB});
    engine->addComponent(entity);
    entity->setName("E");

    // Two children are called "A"; the first in the list wins.
    EXPECT_EQ(entity->getComponentByName("A"), probeA);
    // A base type matches derived elements too, so the first child of whatever kind is returned.
    EXPECT_EQ(entity->getComponentByType<Component>(), unnamed);
    EXPECT_EQ(entity->getComponentsByType<Probe>().size(), 2u);
    EXPECT_EQ(engine->getComponentByName("A"), nullptr);  // not a direct child
    EXPECT_EQ(engine->getComponentByPath("Nope/A"), nullptr);
    EXPECT_EQ(entity->getComponentByPath(""), unnamed);  // the empty name, before names are generated
    EXPECT_TRUE(entity->removeComponentByType<PhysicsBodyLike>());
    // The first call removed the one match, and a call that finds nothing returns false instead of
    // raising an error.
    EXPECT_FALSE(entity->removeComponentByType<PhysicsBodyLike>());
    EXPECT_TRUE(entity->removeComponentByName("A"));
    // Removal by name took the first "A" as well, so probeB is what remains.
    EXPECT_EQ(entity->getComponentList(), (std::vector<GroupBase::ElementPtr>{probeB}));
}

TEST_F(ElementTreeTest, RemovedElementCanBeReaddedAfterReset) {
    auto p = probe("P", false);
    engine->addComponent(p);
    engine->start();
    // Removing an element from a running engine disposes it and cuts its link to the engine.
    p->removeSelf();
    EXPECT_TRUE(p->isDisposed());
    EXPECT_EQ(p->engine(), nullptr);
    // Without this call the next addition would raise AlreadyInitializedError.
    p->resetComponentState();
    engine->addComponent(p);
    EXPECT_TRUE(p->isInitialized());
    EXPECT_FALSE(p->isDisposed());
}

// A group put inside itself, directly or through its own child, would make a loop of owners that
// initialization recurses round for ever: refused, and nothing changes.
TEST_F(ElementTreeTest, GroupCannotBeAddedIntoItselfOrItsOwnChild) {
    auto outer = std::make_shared<Entity>();
    auto inner = std::make_shared<Entity>();
    outer->addComponent(inner);
    EXPECT_THROW(outer->addComponent(outer), boltreef::common::errors::ArgumentError);
    // The loop here is indirect: inner is already a child of outer, so the check has to look up
    // the chain of parents and not just at the group itself.
    EXPECT_THROW(inner->addComponent(outer), boltreef::common::errors::ArgumentError);
    EXPECT_THROW(engine->addComponent(engine), boltreef::common::errors::ArgumentError);
    // The one child is inner, added before the refused calls.
    EXPECT_EQ(outer->childCount(), 1u);
    EXPECT_EQ(inner->childCount(), 0u);
    EXPECT_EQ(outer->parent(), nullptr);
}

// Re-adding a removed element without resetting it fails, and must leave it out of the group:
// linked but uninitializable, it could then be neither removed nor reset and added again.
TEST_F(ElementTreeTest, ReAddingWithoutResetFailsAndLeavesTheGroupAsItWas) {
    auto p = probe("P", false);
    engine->addComponent(p);
    engine->start();
    p->removeSelf();
    // The engine is running, so adding would initialize the element at once, and its old state
    // forbids that.
    EXPECT_THROW(engine->addComponent(p), AlreadyInitializedError);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(engine->childCount(), 0u);
    p->resetComponentState();
    engine->addComponent(p);
    EXPECT_TRUE(p->isInitialized());
    EXPECT_EQ(engine->childCount(), 1u);
}

TEST_F(ElementTreeTest, ContractViolationsRaiseTheirErrors) {
    auto p = probe("P", false);
    auto q = probe("Q", false);
    auto stranger = probe("S", false);
    engine->addComponent(p);
    p->addComponent(q);

    // Runs an action that must raise a GameError with exactly this text. A silent return is
    // recorded as a failure; an exception of another type is not caught and ends the test.
    auto expectMessage = [](auto&& action, const char* message) {
        try {
            action();
            ADD_FAILURE() << "no error for " << message;
        } catch (const GameError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    // q already belongs to p, and an element has one parent at a time.
    expectMessage([&] { engine->addComponent(q); }, "Component is added to another group");
    expectMessage([&] { engine->removeComponent(*stranger); }, "Component is not added to this group");
    expectMessage([&] { (void)p->getPath(); }, "Object is not initialized");
    expectMessage([&] { engine->pause(); }, "Object is not initialized");
    expectMessage([&] { engine->doStepsForce(); }, "Object is not initialized");
    expectMessage([&] { p->removeProcessor(p->tickCallback()); }, "Item not found");

    // Listeners may be registered before the engine starts.
    p->addFrameListener(p->tickCallback());
    // Each tickCallback() call builds a new Callback, yet it is recognised as the same function.
    // The timer below is refused too, so one function cannot serve as both listener and timer.
    expectMessage([&] { p->addFrameListener(p->tickCallback()); }, "Function is already used in FrameProcessor");
    expectMessage([&] { p->addTimer(100, p->tickCallback()); }, "Function is already used in FrameProcessor");

    engine->start();
    EXPECT_THROW(engine->start(), AlreadyInitializedError);
    engine->stop();
    EXPECT_THROW(engine->stop(), AlreadyDisposedError);
    EXPECT_THROW(engine->resume(), AlreadyDisposedError);
    EXPECT_THROW(p->addFrameListener([] {}), AlreadyDisposedError);
    EXPECT_THROW(p->addComponent(stranger), AlreadyDisposedError);

    // A fresh engine is needed, since the first one is disposed by now and would no longer report
    // this state.
    auto empty = std::make_shared<Engine>();
    empty->start();
    expectMessage([&] { empty->start(); }, "Object is already initialized");
    auto neverStarted = probe("N", false);
    // The probe was never added, but the disposed state is checked first, so that error is raised
    // and not the one about membership.
    EXPECT_THROW(engine->removeComponent(*neverStarted), AlreadyDisposedError);
}

}  // namespace
