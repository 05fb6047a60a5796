/*
 * Declares the step that turns a message, its sender and its level into the line given to an
 * adapter.
 */
#pragma once
#include <string>

#include "common/logging/LogLevel.h"
#include "common/logging/LogSender.h"

namespace boltreef::common::logging {

class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    virtual std::string format(const LogSender& sender, const LogLevel& level, const std::string& message) = 0;
};

}  // namespace boltreef::common::logging
