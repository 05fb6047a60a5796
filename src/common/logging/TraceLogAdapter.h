#pragma once
#include "common/logging/ILogAdapter.h"

namespace boltreef::common::logging {

// The debug output: standard error, one line per message.
class TraceLogAdapter : public ILogAdapter {
public:
    void print(const LogSender& sender, const LogLevel& level, const std::string& line) override;
};

}  // namespace boltreef::common::logging
