#pragma once
#include <string>

#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::scenery {

// Fixed scenery with a body: stones, blocks, the shell.
class StaticObjectProcessor : public ProcessorBase {
public:
    // `material`: a name of the configuration's materials.
    StaticObjectProcessor(std::string graphic, std::string material)
        : graphic_(std::move(graphic)), material_(std::move(material)) {
        sortOrder = SortOrders::STATIC;
    }

    void process(pugi::xml_node item) override;

protected:
    // The actor with its body and picture; the derived processors go on from here.
    std::shared_ptr<ActorEntity> build(pugi::xml_node item);

private:
    std::string graphic_;
    std::string material_;
};

}  // namespace boltreef::game::location::elements::scenery
