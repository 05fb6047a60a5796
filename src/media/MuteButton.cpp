/*
 * Keeps a clip's frame in step with its target's mute state, read at construction and after each
 * click. The target is held by plain pointer and must outlive the button.
 */
#include "media/MuteButton.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/Event.h"

namespace boltreef::media {

MuteButton::MuteButton(std::shared_ptr<platform::display::AnimatedClip> clip, IMuteable& target)
    : clip_(std::move(clip)), target_(&target) {
    // Checked before first use; the destructor can then rely on a clip being present.
    if (!clip_) throw common::errors::NullPointerError();
    clip_->addEventListener(platform::display::Event::CLICK, clickListener_);
    showState();  // a switch on a new screen shows the current state
}

MuteButton::~MuteButton() { clip_->removeEventListener(platform::display::Event::CLICK, clickListener_); }

void MuteButton::onClick(platform::display::Event&) {
    target_->setMuted(!target_->muted());
    showState();
}

void MuteButton::showState() { clip_->gotoAndStop(target_->muted() ? MUTED_FRAME : SOUNDING_FRAME); }

}  // namespace boltreef::media
