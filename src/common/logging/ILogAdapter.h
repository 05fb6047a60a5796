#pragma once
#include <string>

#include "common/logging/LogLevel.h"
#include "common/logging/LogSender.h"

namespace boltreef::common::logging {

// Writes one formatted line somewhere (standard error, a test buffer, ...).
class ILogAdapter {
public:
    virtual ~ILogAdapter() = default;
    virtual void print(const LogSender& sender, const LogLevel& level, const std::string& line) = 0;
};

}  // namespace boltreef::common::logging
