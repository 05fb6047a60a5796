#pragma once

namespace boltreef::media {

// Something that can be silenced as a whole (the music, the effects).
class IMuteable {
public:
    virtual ~IMuteable() = default;
    virtual bool muted() const = 0;
    virtual void setMuted(bool muted) = 0;
};

}  // namespace boltreef::media
