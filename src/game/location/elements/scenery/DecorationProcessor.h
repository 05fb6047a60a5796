#pragma once
#include <string>

#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::scenery {

// Grass, moss and wood: pictures on the middle layer without a body, never moving.
class DecorationProcessor : public ProcessorBase {
public:
    explicit DecorationProcessor(std::string graphic) : graphic_(std::move(graphic)) {}

    void process(pugi::xml_node item) override;

private:
    std::string graphic_;
};

}  // namespace boltreef::game::location::elements::scenery
