#pragma once
#include <string>
#include <string_view>

#include "common/events/EventSender.h"
#include "common/reflection/INumericProperties.h"

namespace boltreef::platform::audio {

// One playing sound. Its volume (0..1) is the numeric property "volume", so tweens
// fade it. `completeEvent` fires on the main thread once the sound has played all
// its passes; a channel stopped by `stop()` ends silently, without the event.
class SoundChannel : public common::reflection::INumericProperties {
public:
    SoundChannel(std::string soundName, double volume);
    ~SoundChannel() override = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& soundName() const { return soundName_; }
    double volume() const { return volume_; }
    // Clamped to 0..1; takes effect at once on a playing channel.
    void setVolume(double volume);
    bool isPlaying() const { return playing_; }
    bool isCompleted() const { return completed_; }
    // Ends the sound now. Safe to call more than once and after the end.
    void stop();

    common::events::EventSender<SoundChannel>& completeEvent() { return completeEvent_; }

    bool hasNumericProperty(std::string_view name) const override;
    double getNumericProperty(std::string_view name) const override;
    void setNumericProperty(std::string_view name, double value) override;

protected:
    // Backend hooks: pass the volume to the device, silence the voice.
    virtual void applyVolume(double volume) = 0;
    virtual void halt() = 0;
    // Called by the backend on the main thread when the last pass has ended.
    void finish();
    // The device went away: the channel counts as stopped, without the event.
    void detach() { playing_ = false; }
    // A channel that has ended, taken again for a new sound: playing, as a new one would be.
    void restart(std::string_view soundName, double volume);

private:
    std::string soundName_;
    double volume_;
    bool playing_ = true;
    bool completed_ = false;
    common::events::EventSender<SoundChannel> completeEvent_{*this};
};

}  // namespace boltreef::platform::audio
