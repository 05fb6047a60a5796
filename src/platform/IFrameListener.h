#pragma once

namespace boltreef::platform {

// Receives the display's per-frame tick.
class IFrameListener {
public:
    virtual ~IFrameListener() = default;
    virtual void onFrame() = 0;
};

}  // namespace boltreef::platform
