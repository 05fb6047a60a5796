/*
 * Finds a numbered level's XML among the resources built into the program and parses it under its
 * path, which getLevel in the base class then wraps in a model.
 */
#include "game/data/EmbeddedLevelRepo.h"

#include "common/errors/ContractErrors.h"
#include "platform/EmbeddedResources.h"

namespace boltreef::game::data {

std::string EmbeddedLevelRepo::resourcePath(int number) { return "levels/level" + std::to_string(number) + ".xml"; }

std::shared_ptr<XmlDocument> EmbeddedLevelRepo::readLevel(int number) {
    std::string path = resourcePath(number);
    const platform::EmbeddedResource* resource = platform::findEmbeddedResource(path);
    // A number with no resource, such as 0, stops here before any parsing.
    if (!resource) {
        throw common::errors::ItemNotFoundError("Level document is not found: LEVEL" + std::to_string(number) + " (" +
                                                path + ")");
    }
    return XmlDocument::parse(path, resource->text);
}

}  // namespace boltreef::game::data
