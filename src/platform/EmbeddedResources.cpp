/*
 * Finds an embedded resource by scanning the table in order for an exact, case-sensitive path
 * match.
 */
#include "platform/EmbeddedResources.h"

namespace boltreef::platform {

const EmbeddedResource* findEmbeddedResource(std::string_view path) {
    for (const EmbeddedResource& resource : embeddedResources()) {
        if (resource.path == path) return &resource;
    }
    return nullptr;
}

}  // namespace boltreef::platform
