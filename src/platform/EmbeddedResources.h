#pragma once
// Documents carried inside the program (everything under assets/ that is XML or a
// symbol sheet), generated at build time by cmake/EmbedResources.cmake.
#include <span>
#include <string_view>

namespace boltreef::platform {

struct EmbeddedResource {
    std::string_view path;  // relative to assets/, for example "levels/level1.xml"
    std::string_view text;  // the file's bytes
};

std::span<const EmbeddedResource> embeddedResources();

// The resource at `path`, or nullptr when the program carries none by that path.
const EmbeddedResource* findEmbeddedResource(std::string_view path);

}  // namespace boltreef::platform
