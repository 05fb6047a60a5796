#pragma once
#include <map>
#include <string>

#include "common/logging/Logger.h"
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::tips {

// The drawn tips (McStaticTip1 .. McStaticTip15, their words part of the picture) and the arrow
// that points at what to tap: each one picture, held by the level's tips controller.
class StaticTipProcessor : public ProcessorBase {
public:
    static constexpr const char* COMPONENT_NAME = "StaticTip";
    static constexpr int TIP_COUNT = 15;

    StaticTipProcessor();

    void process(pugi::xml_node item) override;

    // The picture of each tip item id: McArrow and McStaticTip1 .. McStaticTip15, each its own.
    const std::map<std::string, std::string>& graphics() const { return graphics_; }

private:
    std::map<std::string, std::string> graphics_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::elements::tips::StaticTipProcessor")};
};

}  // namespace boltreef::game::location::elements::tips
