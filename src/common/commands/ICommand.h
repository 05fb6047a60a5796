#pragma once

namespace boltreef::common::commands {

// Work started once.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute() = 0;
};

}  // namespace boltreef::common::commands
