#pragma once
#include "common/commands/IAsincCommand.h"

namespace boltreef::common::commands {

// An asynchronous command that can be stopped; a cancelled command does not complete.
class ICancelableCommand : public virtual IAsincCommand {
public:
    virtual void cancel() = 0;
};

}  // namespace boltreef::common::commands
