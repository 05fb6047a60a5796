#include "engine/core/Engine.h"

namespace boltreef::engine::core {

Engine::Engine() : logger_(common::logging::LogSender::ofClass("boltreef::engine::core::Engine")) {}

Engine::~Engine() = default;

void Engine::start() {
    ElementBase::initialize(*this);
    processManager_.start();
    logger_.debug("initialized");
}

void Engine::stop() {
    // A dispose listener may drop the last reference to the engine.
    const auto self = weak_from_this().lock();
    try {
        ElementBase::dispose();
    } catch (...) {
        // A dispose hook failed part-way: what is left of the tree must not go on ticking.
        if (isDisposed()) stopTicking();
        throw;
    }
    stopTicking();
    logger_.debug("disposed");
}

void Engine::stopTicking() {
    processManager_.stop();
    tweens_.removeAll();
}

void Engine::pause() {
    assertIsReady();
    if (paused_) return;
    processManager_.stop();
    tweens_.pauseAll();
    paused_ = true;
    logger_.debug("paused");
    pauseEvent_.dispatch();
}

void Engine::resume() {
    assertIsReady();
    if (!paused_) return;
    processManager_.start();
    paused_ = false;
    tweens_.resumeAll();
    logger_.debug("resumed");
    resumeEvent_.dispatch();
}

void Engine::doStepsForce(int count) {
    assertIsReady();
    // A tick may stop the engine and drop the last reference to it.
    const auto self = weak_from_this().lock();
    for (int i = 0; i < count && !isDisposed(); ++i) processManager_.doStep();
}

}  // namespace boltreef::engine::core
