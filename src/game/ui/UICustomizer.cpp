/*
 * Stops a clip on the frame whose label was copied from the shared default at construction, or on
 * frame 1 if the label is unset or unknown.
 */
#include "game/ui/UICustomizer.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::game::ui {

UICustomizer::UICustomizer(std::shared_ptr<platform::display::AnimatedClip> clip)
    : clip_(std::move(clip)), frameLabel_(defaultFrameLabel) {
    if (!clip_) throw common::errors::NullPointerError();
}

void UICustomizer::execute() {
    if (frameLabel_ && clip_->frameOfLabel(*frameLabel_) > 0) {
        clip_->gotoAndStop(*frameLabel_);
    } else {
        clip_->gotoAndStop(1);
    }
}

}  // namespace boltreef::game::ui
