#pragma once
#include "common/commands/ICommand.h"
#include "common/events/EventSender.h"

namespace boltreef::common::commands {

// A command that finishes later and says so through its completion event; the
// event's sender is the command itself.
class IAsincCommand : public virtual ICommand {
public:
    using CompleteEvent = events::EventSender<IAsincCommand>;

    virtual CompleteEvent& completeEvent() = 0;
};

}  // namespace boltreef::common::commands
