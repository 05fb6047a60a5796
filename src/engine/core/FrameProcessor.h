#pragma once
#include "engine/core/EngineProcessor.h"

namespace boltreef::engine::core {

// Calls its callback on every tick.
class FrameProcessor : public EngineProcessor {
public:
    using EngineProcessor::EngineProcessor;
    void process() override { call(); }
    std::string_view kindName() const override { return "FrameProcessor"; }
};

}  // namespace boltreef::engine::core
