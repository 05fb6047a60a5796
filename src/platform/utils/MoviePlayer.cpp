#include "platform/utils/MoviePlayer.h"

#include <algorithm>
#include <vector>

#include "common/collections/WeakObjectMap.h"
#include "common/errors/ContractErrors.h"
#include "platform/Runtime.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::platform::utils {

namespace {

// The program's one table of active players, keyed weakly by clip so that it
// never keeps a clip alive by itself.
common::collections::WeakObjectMap<display::AnimatedClip, MoviePlayer*>& activePlayers() {
    static common::collections::WeakObjectMap<display::AnimatedClip, MoviePlayer*> players;
    return players;
}

}  // namespace

MoviePlayer::MoviePlayer(std::shared_ptr<display::AnimatedClip> clip, int fromFrame, int toFrame)
    : clip_(std::move(clip)), fromFrame_(fromFrame), toFrame_(toFrame) {
    if (!clip_) throw common::errors::NullPointerError();
}

MoviePlayer::~MoviePlayer() { cancel(); }

MoviePlayer* MoviePlayer::activePlayerOf(const display::AnimatedClip* clip) {
    MoviePlayer** player = activePlayers().find(clip);
    return player ? *player : nullptr;
}

void MoviePlayer::disposeAllClips() {
    for (MoviePlayer* player : activePlayers().getValues()) player->cancel();
}

void MoviePlayer::disposeClip(const display::AnimatedClip* clip) {
    if (MoviePlayer* player = activePlayerOf(clip)) player->cancel();
}

int MoviePlayer::resolveTarget() const {
    const int last = clip_->totalFrames();
    // A target past the end would never be reached: the clip stops at its last frame.
    return toFrame_ <= 0 ? last : std::min(toFrame_, last);
}

void MoviePlayer::execute() {
    MoviePlayer* previous = activePlayerOf(clip_.get());
    if (previous && previous != this) previous->cancel();
    activePlayers().set(clip_, this);
    target_ = resolveTarget();
    clip_->gotoAndStop(fromFrame_);
    if (!ticker_) {
        ticker_ = &Runtime::instance().frames();
        ticker_->addListener(*this);
    }
}

void MoviePlayer::play(int from, int to) {
    fromFrame_ = from;
    toFrame_ = to;
    execute();
}

void MoviePlayer::cancel() {
    stopListening();
    unregister();
}

void MoviePlayer::onFrame() {
    // Anything else may have moved the clip since the last tick; always step from where it is.
    const int current = clip_->currentFrame();
    if (current == target_) {
        cancel();
        if (detachOnComplete_) {
            if (display::DisplayContainer* parent = clip_->parent()) parent->removeChild(clip_.get());
        }
        dispatchComplete();
    } else if (current < target_) {
        clip_->nextFrame();
    } else {
        clip_->prevFrame();
    }
}

void MoviePlayer::stopListening() {
    if (!ticker_) return;
    // The ticker belongs to the installed runtime; if that is gone, so is our entry.
    if (Runtime::isInstalled() && &Runtime::instance().frames() == ticker_) ticker_->removeListener(*this);
    ticker_ = nullptr;
}

void MoviePlayer::unregister() {
    if (activePlayerOf(clip_.get()) == this) activePlayers().removeKey(clip_.get());
}

}  // namespace boltreef::platform::utils
