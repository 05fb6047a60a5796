#pragma once
#include <memory>

#include "platform/TimerQueue.h"
#include "platform/audio/SoundChannel.h"

namespace boltreef::platform::audio {

// A channel that plays nothing but keeps the sound's timing on the Runtime's
// timers: it ends, and fires its complete event, when its passes would be over.
class HeadlessSoundChannel : public SoundChannel, public std::enable_shared_from_this<HeadlessSoundChannel> {
public:
    HeadlessSoundChannel(std::string soundName, double volume, double passMs, int loops);
    ~HeadlessSoundChannel() override;

    // Starts the first pass now (Runtime clock).
    void start();
    // Whether the system may take this channel for another sound: it has ended, and nothing holds
    // it or listens to it any more (`holders`: the system's own references).
    bool isReusable(long holders);
    // The channel as new for another sound, not yet started.
    void reuse(const std::string& soundName, double volume, double passMs, int loops);
    // Passes completed so far.
    int passesPlayed() const { return passesPlayed_; }
    double startTime() const { return startTime_; }

protected:
    void applyVolume(double) override {}
    void halt() override;

private:
    void schedulePass();
    void onPassEnd();
    // Stops the pending pass timer. Its queue may be gone with its runtime (at the end of the
    // program): then nothing is left to stop, and no other runtime's timer is touched.
    void cancelTimer();

    double passMs_;
    int loops_;
    int passesPlayed_ = 0;
    double startTime_ = 0;
    TimerQueue* timers_ = nullptr;  // the queue of the pending timer
    TimerQueue::TimerId timer_ = 0;   // 0 when none is pending
};

}  // namespace boltreef::platform::audio
