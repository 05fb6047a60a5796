#pragma once

namespace boltreef::common::commands {

// Work done in small steps (one `process` call each) until `completed`.
class IProcessable {
public:
    virtual ~IProcessable() = default;
    virtual void process() = 0;
    virtual bool completed() const = 0;
};

}  // namespace boltreef::common::commands
