/*
 * Gives engine tests a component that records its life in a log, and a fixture that supplies the
 * manual runtime, an engine and that log. A test builds probes through the fixture, adds them to
 * the engine, starts it and then compares the log. Probes listen for frames from initialization on
 * unless told not to.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "platform/ManualRuntime.h"

namespace boltreef::engine::core::testing {

// Writes what happens to it into a shared log: "init NAME", "dispose NAME",
// "NAME@TICK" for each frame callback.
class Probe : public Component {
public:
    // The log is held by reference and must outlive the probe's last write to it.
    explicit Probe(std::vector<std::string>& log, std::string name = {}, bool listenOnInit = true)
        : log_(log), listenOnInit_(listenOnInit) {
        setName(std::move(name));
    }
    std::string_view className() const override { return "Probe"; }

    void tick() {
        // Needs an engine, so this may run only while the probe is attached to one.
        log_.push_back(name() + "@" + std::to_string(engine()->currentTick()));
        // The entry is written first, so whatever onTick does comes after it in the log.
        if (onTick) onTick();
    }
    Callback tickCallback() { return bind(&Probe::tick); }

    using Component::addDelayedCall;
    using Component::addFrameListener;
    using Component::addTimer;
    using Component::removeProcessor;

    std::function<void()> onTick;

protected:
    void onInitialize() override {
        Component::onInitialize();
        log_.push_back("init " + name());
        if (listenOnInit_) addFrameListener(tickCallback());
    }
    void onDispose() override {
        // Logged before the base class disposes, the reverse of the order used when initializing.
        log_.push_back("dispose " + name());
        Component::onDispose();
    }

private:
    std::vector<std::string>& log_;
    bool listenOnInit_;
};

class EngineFixture {
protected:
    // Declared before the engine, so it is built first and destroyed after the fixture's own
    // pointer to the engine is released.
    platform::ManualRuntime runtime;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::vector<std::string> log;

    std::shared_ptr<Probe> probe(std::string name, bool listenOnInit = true) {
        return std::make_shared<Probe>(log, std::move(name), listenOnInit);
    }
    // Log entries of frame callbacks only.
    std::vector<std::string> ticks() const {
        std::vector<std::string> result;
        for (const std::string& entry : log) {
            // Frame entries are told apart by the "@" alone, so a probe's name must not contain
            // one.
            if (entry.find('@') != std::string::npos) result.push_back(entry);
        }
        return result;
    }
};

}  // namespace boltreef::engine::core::testing
