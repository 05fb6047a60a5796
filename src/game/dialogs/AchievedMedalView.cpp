/*
 * Decides at construction whether the medal clip is hidden or animated in. The medal held now is
 * compared with prevMedalNum of the running level, so a level must exist. The two tweens work on
 * the clip itself and run side by side.
 */
#include "game/dialogs/AchievedMedalView.h"

#include "common/errors/ContractErrors.h"
#include "game/location/GameLocation.h"
#include "game/ui/UIUtil.h"
#include "media/Sounds.h"
#include "motion/Tween.h"
#include "motion/easing/Linear.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::dialogs {

AchievedMedalView::AchievedMedalView(const std::shared_ptr<platform::display::AnimatedClip>& medalClip) {
    if (!medalClip) throw common::errors::NullPointerError();
    ui::UIUtil::optimizeSprite(*medalClip);
    const int medal = appData().getMedalNum();
    if (medal == location::GameLocation::current().prevMedalNum) {
        platform::utils::DisplayUtil::stopAllClips(medalClip.get());
        medalClip->setVisible(false);
        return;
    }
    shown_ = true;
    // The resting place is read before the shift: a clip drawn at y 100 starts at 85 and slides
    // back to 100.
    const double restY = medalClip->y();
    // The medal number is also the frame number.
    medalClip->gotoAndStop(medal);
    medalClip->setY(restY - DROP);
    medalClip->setAlpha(0);
    motion::tween(medalClip, DELAY).tween(DURATION).to("y", restY).easing(motion::easing::Linear::easeNone);
    motion::tween(medalClip, DELAY).tween(DURATION).to("alpha", 1);
    app().sound().play(media::Sounds::medal);
}

}  // namespace boltreef::game::dialogs
