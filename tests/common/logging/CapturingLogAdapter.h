#pragma once
#include <string>
#include <vector>

#include "common/logging/ILogAdapter.h"

namespace boltreef::tests {

// Keeps every printed log line, for tests that check what was logged.
struct CapturingLogAdapter : common::logging::ILogAdapter {
    std::vector<std::string> lines;
    void print(const common::logging::LogSender&, const common::logging::LogLevel&, const std::string& line) override {
        lines.push_back(line);
    }
};

}  // namespace boltreef::tests
