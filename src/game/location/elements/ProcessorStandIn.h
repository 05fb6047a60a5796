#pragma once
#include <string>

#include "common/logging/Logger.h"
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements {

// Holds the registry place of an element kind that is not in the game yet: keeps its sort order,
// so the rest of a level builds in its final order, and logs each of its items once.
class ProcessorStandIn : public ProcessorBase {
public:
    ProcessorStandIn(std::string processorName, int order) : processorName_(std::move(processorName)) {
        sortOrder = order;
    }

    const std::string& processorName() const { return processorName_; }

    void process(pugi::xml_node item) override {
        logger_.warn(processorName_, "not built yet: item", entityName(item), "is left out");
    }

private:
    std::string processorName_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::elements::ProcessorStandIn")};
};

}  // namespace boltreef::game::location::elements
