#pragma once
#include <sstream>
#include <string>

#include "common/logging/Log.h"

namespace boltreef::game::services {

// The device layer's debug trace: one line "Traced Log:\t" (or "Error Log:\t") followed by
// each value and a space, written to the debug log.
class DebugTrace {
public:
    template <class... Args>
    static void traced(const Args&... values) {
        common::logging::Log::debug(line("Traced Log:\t", values...));
    }
    template <class... Args>
    static void error(const Args&... values) {
        common::logging::Log::error(line("Error Log:\t", values...));
    }

    template <class... Args>
    static std::string line(const char* head, const Args&... values) {
        std::ostringstream out;
        out << head;
        ((out << values << ' '), ...);
        return out.str();
    }
};

}  // namespace boltreef::game::services
