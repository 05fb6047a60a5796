/*
 * Checks that a component's subscriptions end with it, whichever side dies first. Listener
 * subscribes to an event sender, an engine event, a named-event source and a tween when it is
 * initialized, and each handler writes a line into the shared `heard` log. The tests set off the
 * sources, remove or destroy the component or a source, and set them off again. Both the log and
 * the listener counts left on the sources are compared, because a silent handler may still be
 * registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "common/events/EventSender.h"
#include "common/reflection/INumericProperties.h"
#include "engine/core/Entity.h"

namespace boltreef::engine::core::testing {
namespace {

using common::events::Callback;
using common::events::EventSender;

struct Subject {
    EventSender<Subject> happened{*this};
};

// A display-like source of named events, held by shared_ptr like the display tree's objects.
struct Button : std::enable_shared_from_this<Button> {
    struct Entry {
        std::string type;
        Callback<> listener;
    };
    std::vector<Entry> listeners;
    void addEventListener(const std::string& type, const Callback<>& listener, bool) { listeners.push_back({type, listener}); }
    void removeEventListener(const std::string& type, const Callback<>& listener, bool) {
        // Matching needs both the type and an equal callback, so the callback passed for removal
        // must compare equal to the one that was added. Every matching entry goes, and no match is
        // no error.
        std::erase_if(listeners, [&](const Entry& e) { return e.type == type && e.listener == listener; });
    }
    void click() {
        // Walks a copy, since a listener may add or remove entries during the click and that would
        // invalidate iterators into the live vector.
        for (const Entry& entry : std::vector<Entry>(listeners)) entry.listener();
    }
};

struct Dial : common::reflection::INumericProperties {
    double value = 0;
    bool hasNumericProperty(std::string_view name) const override { return name == "value"; }
    double getNumericProperty(std::string_view) const override { return value; }
    void setNumericProperty(std::string_view, double v) override { value = v; }
};

// Subscribes to one source of every kind; each handler reads the component's own members, so a
// call after destruction is a use after free that the sanitizer reports.
class Listener : public Component {
public:
    Listener(std::vector<std::string>& heard, Subject& subject, Button& button, std::shared_ptr<Dial> dial)
        : heard_(&heard), subject_(&subject), button_(&button), dial_(std::move(dial)) {
        setName("listener");
    }
    Callback boundHandler() { return bind(&Listener::onHappened); }
    Callback guardedLambda() {
        // The lambda holds a bare `this`, which keeps nothing alive. The guard is what silences it
        // once the component is disposed, even while a foreign sender still holds the callback.
        return guard<>([this] { note("lambda"); });
    }

protected:
    void onInitialize() override {
        Component::onInitialize();
        // Subscribing waits until initialization because the engine's event and the tween need the
        // component to be in an engine's tree.
        events().registerEvent(subject_->happened, bind(&Listener::onHappened));
        events().registerEvent(engine()->pauseEvent(), bind(&Listener::onPaused));
        events().registerNativeEvent(*button_, "click", bind(&Listener::onClick));
        // This lambda has no guard of its own, so it relies on the tween being ended together with
        // the component.
        tween(dial_, 1000).to("value", 100).onUpdate([this] { note("tween"); });
    }

private:
    void onHappened() { note("happened"); }
    void onPaused() { note("paused"); }
    void onClick() { note("click"); }
    void note(const std::string& what) { heard_->push_back(name() + " " + what); }

    std::vector<std::string>* heard_;
    // Subject and button are not owned and are read only in onInitialize, so a test may destroy
    // them once the engine has started.
    Subject* subject_;
    Button* button_;
    std::shared_ptr<Dial> dial_;
};

class SubscriptionsTest : public ::testing::Test, protected EngineFixture {
protected:
    Subject subject;
    std::shared_ptr<Button> button = std::make_shared<Button>();
    std::shared_ptr<Dial> dial = std::make_shared<Dial>();
    std::vector<std::string> heard;

    std::shared_ptr<Listener> makeListener() { return std::make_shared<Listener>(heard, subject, *button, dial); }

    // Sets off every source once.
    void fireAll() {
        subject.happened.dispatch();
        // The resume must follow the pause, or the tween would stay frozen in the frame stepped
        // below. Listener subscribes to the pause only, so the pair adds one line to the log.
        engine->pause();
        engine->resume();
        button->click();
        runtime.stepFrames(1);
    }
};

TEST_F(SubscriptionsTest, DisposedComponentHearsNothingWhetherKeptOrDestroyed) {
    for (bool keepReference : {true, false}) {
        SCOPED_TRACE(keepReference);
        // Each pass ends by stopping its engine, so the next one starts with a new engine.
        engine = std::make_shared<Engine>();
        auto listener = makeListener();
        auto entity = Entity::fromComponents(listener);
        engine->addComponent(entity);
        engine->start();
        heard.clear();
        fireAll();
        EXPECT_EQ(heard, (std::vector<std::string>{"listener happened", "listener paused", "listener click", "listener tween"}));

        std::weak_ptr<Listener> watch = listener;
        entity->removeComponent(*listener);
        if (!keepReference) listener.reset();
        // With the test's reference gone the listener must expire at once, which shows that
        // neither the tree nor a subscription still owns it.
        EXPECT_EQ(watch.expired(), !keepReference);
        heard.clear();
        fireAll();
        runtime.stepFrames(40);  // well past the tween's end
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(subject.happened.listenerCount(), 0u);
        EXPECT_EQ(engine->pauseEvent().listenerCount(), 0u);
        EXPECT_TRUE(button->listeners.empty());
        EXPECT_EQ(engine->tweenManager().tweensCount(), 0);
        engine->stop();
    }
}

// A bound method and a guarded lambda handed out and subscribed elsewhere, past the component's own records.
TEST_F(SubscriptionsTest, BoundHandlerHeldElsewhereGoesQuietAtDisposalAndIsDroppedLater) {
    auto listener = makeListener();
    engine->addComponent(listener);
    engine->start();
    Subject other;
    other.happened.addListener(listener->boundHandler());
    other.happened.addListener(listener->guardedLambda());
    other.happened.dispatch();
    ASSERT_EQ(heard, (std::vector<std::string>{"listener happened", "listener lambda"}));

    engine->removeComponent(*listener);
    other.happened.dispatch();
    listener.reset();
    other.happened.dispatch();
    // The count of 2 comes from the first dispatch. The second found the component disposed but
    // alive, the third found it destroyed, and neither added a line.
    EXPECT_EQ(heard.size(), 2u);
    other.happened.addListener([] {});
    EXPECT_EQ(other.happened.listenerCount(), 1u);  // the silent entries went with the change
}

// Sources that die first are forgotten, and a component destroyed without being disposed still
// ends what it subscribed to.
TEST_F(SubscriptionsTest, SourcesMayDieBeforeTheComponentAndTheComponentBeforeItsDisposal) {
    auto doomedSubject = std::make_unique<Subject>();
    auto doomedButton = std::make_shared<Button>();
    auto early = std::make_shared<Listener>(heard, *doomedSubject, *doomedButton, dial);
    auto late = makeListener();
    engine->addComponent(early);
    engine->addComponent(late);
    engine->start();
    // Both sources die while `early` is still subscribed, so its disposal must not reach back into
    // them.
    doomedSubject.reset();
    doomedButton.reset();
    EXPECT_NO_THROW(engine->removeComponent(*early));

    // Gives up the test's own reference, leaving the tree as the owner, so that dropping the
    // engine next destroys the component.
    late.reset();
    engine.reset();  // dropped without stop: nothing is disposed, the engine's own events go first
    EXPECT_EQ(subject.happened.listenerCount(), 0u);
    EXPECT_TRUE(button->listeners.empty());
}

}  // namespace
}  // namespace boltreef::engine::core::testing
