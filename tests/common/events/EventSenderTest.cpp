/*
 * Checks how listeners are added, found, called and removed on an EventSender, and how an
 * EventManager undoes the subscriptions made through it. A dispatch works on the listeners present
 * when it began, so changes made by a listener show up on the next one. Listeners are matched by
 * identity, which is why the tests keep a named Callback or bind the same object and method again.
 * The manager tests go through register and then clear, with both an EventSender and a fake native
 * object as sources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/events/EventManager.h"
#include "common/events/EventSender.h"

using namespace boltreef::common::events;
using boltreef::common::errors::GameError;
using boltreef::common::errors::NullPointerError;

namespace {

// Each sender is given a reference to the Owner that contains it, and that is what a listener
// receives as its sender argument.
struct Owner {
    std::string name = "owner";
    EventSender<Owner, int> changed{*this};
    EventSender<Owner> done{*this};
};

// The log is borrowed, so the vector must outlive the watcher.
struct Watcher {
    std::vector<std::string>* log;
    void onDone() { log->push_back("watcher"); }
};

TEST(EventSenderTest, ListenerFormsReceiveNothingSenderOrSenderAndValue) {
    Owner owner;
    std::vector<std::string> log;
    owner.changed.addListener([&] { log.push_back("none"); });
    owner.changed.addListener([&](Owner& sender) { log.push_back("sender " + sender.name); });
    owner.changed.addListener([&](Owner& sender, const int& value) { log.push_back(sender.name + " " + std::to_string(value)); });
    // One dispatch serves all three listener forms in the order they were added; each gets only as
    // many arguments as it accepts.
    owner.changed.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"none", "sender owner", "owner 7"}));
}

TEST(EventSenderTest, DispatchWithNoListenersDoesNothing) {
    Owner owner;
    EXPECT_NO_THROW(owner.done.dispatch());
}

TEST(EventSenderTest, ChangesDuringDispatchTakeEffectOnTheNextOne) {
    Owner owner;
    std::vector<std::string> log;
    // Named callbacks are needed here because the first listener has to ask for the same
    // identities again. They are captured by reference and must live through both dispatches.
    Callback<> second = [&] { log.push_back("second"); };
    Callback<> late = [&] { log.push_back("late"); };
    Callback<> first;
    first = [&] {
        log.push_back("first");
        // The guards matter on the second dispatch, when first runs again: second is already gone
        // and late already present, so an unguarded remove or add would raise an error.
        if (owner.done.hasListener(second)) owner.done.removeListener(second);
        if (!owner.done.hasListener(late)) owner.done.addListener(late);
    };
    owner.done.addListener(first);
    owner.done.addListener(second);
    owner.done.dispatch();
    // second still runs although first removed it, and late does not although it was added: this
    // dispatch keeps the listeners it started with.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    owner.done.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventSenderTest, BoundMethodsHaveOneIdentityAndDuplicatesAreErrors) {
    Owner owner;
    std::vector<std::string> log;
    Watcher watcher{&log};
    // Every bind call builds a new Callback, so the later lookups succeed only because equality
    // rests on the bound object and method.
    owner.done.addListener(Callback<>::bind(&watcher, &Watcher::onDone));
    EXPECT_TRUE(owner.done.hasListener(Callback<>::bind(&watcher, &Watcher::onDone)));
    try {
        owner.done.addListener(Callback<>::bind(&watcher, &Watcher::onDone));
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "List already contains such listener");
    }
    owner.done.removeListener(Callback<>::bind(&watcher, &Watcher::onDone));
    try {
        owner.done.removeListener(Callback<>::bind(&watcher, &Watcher::onDone));
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "List doesn't contain such listener");
    }
    // A Callback with nothing in it is refused when it is added, not when the event is dispatched.
    EXPECT_THROW(owner.done.addListener(Callback<>()), NullPointerError);
}

TEST(EventSenderTest, ThrowingListenerStopsTheDispatch) {
    Owner owner;
    int calls = 0;
    owner.done.addListener([] { throw GameError("boom"); });
    owner.done.addListener([&] { ++calls; });
    // The exception reaches the caller of dispatch, and listeners after the throwing one are
    // skipped, so calls stays 0.
    EXPECT_THROW(owner.done.dispatch(), GameError);
    EXPECT_EQ(calls, 0);
}

// A completion listener may destroy the object that owns the event (a level ended from its own
// handler): the dispatch goes on with its copy of the listeners without touching the dead sender.
TEST(EventSenderTest, ListenerMayDestroyTheOwnerOfTheEvent) {
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> log;
    // The lambda captures the owning pointer by reference, so the reset destroys the sender while
    // its dispatch is still running. The log is a separate local and stays valid for the second
    // listener.
    owner->done.addListener([&] {
        log.push_back("first");
        owner.reset();
    });
    owner->done.addListener([&] { log.push_back("second"); });
    owner->done.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

// Stands in for a native event source. It records only the direction and type of each call, "+"
// for add and "-" for remove, and ignores the callback and the flag.
struct FakeDisplayObject {
    std::vector<std::string> types;
    void addEventListener(const std::string& type, const Callback<>&, bool) { types.push_back("+" + type); }
    void removeEventListener(const std::string& type, const Callback<>&, bool) { types.push_back("-" + type); }
};

TEST(EventManagerTest, ClearEventsUnsubscribesOwnThenNativeAndIsIdempotent) {
    Owner owner;
    FakeDisplayObject object;
    EventManager manager;
    Callback<> handler = [] {};
    manager.registerNativeEvent(object, "click", handler);
    manager.registerEvent(owner.done, handler);
    // The rejected duplicate must not add a second subscription, so the listener count stays at 1.
    EXPECT_THROW(manager.registerEvent(owner.done, handler), GameError);
    EXPECT_EQ(owner.done.listenerCount(), 1u);
    manager.clearEvents();
    EXPECT_EQ(owner.done.listenerCount(), 0u);
    EXPECT_EQ(object.types, (std::vector<std::string>{"+click", "-click"}));
    // After the first clear the manager holds no subscriptions: clearing again has nothing to do,
    // while unregistering a particular one is an error.
    EXPECT_NO_THROW(manager.clearEvents());
    EXPECT_THROW(manager.unregisterEvent(owner.done, handler), GameError);
}

// An owner clears its subscriptions when it is disposed; one that fails (its listener was taken
// off the sender directly) must not leave the others subscribed to a dead owner.
TEST(EventManagerTest, ClearEventsUnsubscribesTheRestWhenOneFails) {
    Owner owner;
    FakeDisplayObject object;
    EventManager manager;
    Callback<> first = [] {};
    Callback<> second = [] {};
    manager.registerEvent(owner.done, first);
    manager.registerEvent(owner.done, second);
    manager.registerNativeEvent(object, "click", first);
    // Removing the listener behind the manager's back leaves it with a subscription that the
    // sender no longer knows, so its removal fails during clearEvents.
    owner.done.removeListener(first);
    // The failure is still reported, but only after the rest is done: second is off the sender,
    // the native listener is removed and the manager counts no events.
    EXPECT_THROW(manager.clearEvents(), GameError);
    EXPECT_EQ(owner.done.listenerCount(), 0u);
    EXPECT_EQ(object.types, (std::vector<std::string>{"+click", "-click"}));
    EXPECT_EQ(manager.eventCount(), 0u);
}

}  // namespace
