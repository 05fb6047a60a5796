#pragma once
// SVG path data ("M 0 0 L 10 0 Q ... Z") into move/line/quad/cubic/close commands.
// Arcs become cubic curves; relative and shorthand commands are made absolute.
#include <string>
#include <string_view>
#include <vector>

#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class PathData {
public:
    // Throws std::invalid_argument with a short description of the first fault.
    static std::vector<PathCommand> parse(std::string_view data);
    // "x,y x,y ..." (commas or blanks) into a flat list of coordinates; throws like parse.
    static std::vector<double> parseNumbers(std::string_view data);
};

}  // namespace boltreef::platform::symbols
