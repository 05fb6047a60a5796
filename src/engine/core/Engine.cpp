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
    ElementBase::dispose();
    processManager_.stop();
    tweens_.removeAll();
    logger_.debug("disposed");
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
    tweens_.resumeAll();
    paused_ = false;
    logger_.debug("resumed");
    resumeEvent_.dispatch();
}

void Engine::doStepsForce(int count) {
    assertIsReady();
    for (int i = 0; i < count; ++i) processManager_.doStep();
}

}  // namespace boltreef::engine::core
