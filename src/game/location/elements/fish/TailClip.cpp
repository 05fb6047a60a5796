/*
 * Takes shared hold of a clip, refusing null, and stops it so that it starts under code control.
 */
#include "game/location/elements/fish/TailClip.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::game::location::elements::fish {

TailClip::TailClip(std::shared_ptr<platform::display::AnimatedClip> clip) : clip_(std::move(clip)) {
    if (!clip_) throw common::errors::NullPointerError();
    clip_->stop();
}

}  // namespace boltreef::game::location::elements::fish
