/*
 * Writes each given line to standard error plus a newline, ignoring sender and level.
 */
#include "common/logging/TraceLogAdapter.h"

#include <cstdio>

namespace boltreef::common::logging {

void TraceLogAdapter::print(const LogSender&, const LogLevel&, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace boltreef::common::logging
