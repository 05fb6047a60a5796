#pragma once
#include "engine/core/EngineProcessor.h"

namespace boltreef::engine::core {

// Calls its callback on every Nth tick it runs, starting with the Nth.
class TimerProcessor : public EngineProcessor {
public:
    TimerProcessor(common::events::Callback<> callback, unsigned frames)
        : EngineProcessor(std::move(callback)), frameCount_(frames < 1 ? 1 : frames) {}
    void process() override {
        if (++frameNumber_ == frameCount_) {
            frameNumber_ = 0;
            call();
        }
    }
    std::string_view kindName() const override { return "TimerProcessor"; }

private:
    unsigned frameNumber_ = 0;  // ticks since the last fire
    unsigned frameCount_;       // ticks between fires
};

}  // namespace boltreef::engine::core
