#pragma once
#include "engine/core/EngineProcessor.h"

namespace boltreef::engine::core {

// Calls its callback once, on the Nth tick it runs, then disposes itself.
class DelayedProcessor : public EngineProcessor {
public:
    DelayedProcessor(common::events::Callback<> callback, unsigned frames)
        : EngineProcessor(std::move(callback)), framesLeft_(frames < 1 ? 1 : frames) {}
    void process() override {
        if (--framesLeft_ == 0) {
            call();
            markDisposed();
        }
    }
    std::string_view kindName() const override { return "DelayedProcessor"; }

private:
    unsigned framesLeft_;  // ticks
};

}  // namespace boltreef::engine::core
