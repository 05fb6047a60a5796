#pragma once
#include "common/logging/Logger.h"
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::background {

// The sea floor behind everything: what comes before its first animated part is flattened into
// one opaque picture of the stage; the animated parts play now and then, at random.
class BackgroundProcessor : public ProcessorBase {
public:
    // "back5" gives this followed by 5.
    static constexpr const char* GRAPHIC_PREFIX = "McBack";

    void process(pugi::xml_node item) override;

private:
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::elements::background::BackgroundProcessor")};
};

}  // namespace boltreef::game::location::elements::background
