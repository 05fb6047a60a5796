/*
 * Creates the clip from its symbol name, adds it to the container and lets a MoviePlayer report
 * its end, which removes the clip and completes the command.
 */
#include "game/shell/PlayIntroCommand.h"

#include "common/errors/ContractErrors.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::shell {

PlayIntroCommand::PlayIntroCommand(std::string introTemplate, std::shared_ptr<platform::display::DisplayContainer> container)
    : template_(std::move(introTemplate)), container_(std::move(container)) {
    if (!container_) throw common::errors::NullPointerError();
}

PlayIntroCommand::~PlayIntroCommand() = default;

void PlayIntroCommand::execute() {
    clip_ = std::dynamic_pointer_cast<platform::display::AnimatedClip>(platform::symbols::SymbolLibrary::instance().create(template_));
    // The cast also gives null for a symbol of another display type; the throw comes before the
    // container is touched.
    if (!clip_) throw common::errors::GameError("Intro is not a clip: " + template_);
    container_->addChild(clip_);
    player_ = std::make_unique<platform::utils::MoviePlayer>(clip_, 1, 0);
    // Connected before execute, so that the end of playback has a receiver.
    player_->onPlayComplete(common::events::Callback<>::bind(this, &PlayIntroCommand::onPlayed));
    player_->execute();
}

void PlayIntroCommand::onPlayed() {
    platform::utils::DisplayUtil::stopAllClips(clip_.get());
    platform::utils::DisplayUtil::detachFromDisplay(clip_.get());
    // Comes last: whoever waits for completion finds the clip already off the display.
    dispatchComplete();
}

}  // namespace boltreef::game::shell
