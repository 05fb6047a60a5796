// Path data and number lists of symbol documents: commands or std::invalid_argument, and
// never a coordinate that is not finite.
#include <cmath>
#include <stdexcept>

#include "FuzzSupport.h"
#include "platform/symbols/PathData.h"

using namespace boltreef::platform::symbols;
using boltreef::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = boltreef::fuzz::asText(data, size);
    try {
        for (const PathCommand& command : PathData::parse(text)) {
            for (double value : {command.x, command.y, command.x1, command.y1, command.x2, command.y2}) {
                check(std::isfinite(value), "path coordinates are finite");
            }
        }
    } catch (const std::invalid_argument&) {
    }
    try {
        for (double value : PathData::parseNumbers(text)) check(std::isfinite(value), "numbers are finite");
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
