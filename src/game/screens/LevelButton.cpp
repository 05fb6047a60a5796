/*
 * Turns a drawn clip into a level button: the clip's click and pointer-over events are passed on
 * as the button's own, and refresh() redraws the clip from the enabled flag and the level's data.
 * The listeners are attached for exactly the life of the object.
 */
#include "game/screens/LevelButton.h"

#include <cctype>
#include <string>

#include "common/errors/ContractErrors.h"
#include "common/utils/NumberReader.h"
#include "game/ui/UIUtil.h"
#include "platform/display/TextField.h"

namespace boltreef::game::screens {

using platform::display::DisplayContainer;
using platform::display::Event;

namespace {

// The digits at the end of a mark's name ("mcWaypoint2" is mark 2); 0 when there are none.
int markNumber(const std::string& name) {
    // For "mcWaypoint12" start moves back from 12 to 10, so "12" is read; digits that cannot be
    // read as an int also give 0.
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    return start == name.size() ? 0 : common::utils::NumberReader::readInt(name.substr(start)).value_or(0);
}

}  // namespace

LevelButton::LevelButton(std::shared_ptr<platform::display::AnimatedClip> clip, data::LevelInfo levelInfo)
    : clip_(std::move(clip)), levelInfo_(levelInfo) {
    if (!clip_) throw common::errors::NullPointerError();
    clip_->addEventListener(Event::CLICK, clickListener_);
    clip_->addEventListener(Event::POINTER_OVER, overListener_);
    // enabled_ starts as true, so a later setEnabled(true) returns early; this call is what draws
    // the open state.
    refresh();
}

LevelButton::~LevelButton() {
    // The clip is shared and may outlive the button, while both listeners are bound to this
    // object.
    clip_->removeEventListener(Event::CLICK, clickListener_);
    clip_->removeEventListener(Event::POINTER_OVER, overListener_);
}

void LevelButton::setEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    refresh();
}

void LevelButton::refresh() {
    clip_->setMouseEnabled(enabled_);
    clip_->setMouseChildren(enabled_);
    clip_->gotoAndStop(enabled_ ? OPEN_FRAME : LOCKED_FRAME);
    if (clip_->currentFrame() != OPEN_FRAME) return;
    if (auto number = std::dynamic_pointer_cast<platform::display::TextField>(clip_->getChildByName("txtNum"))) {
        ui::UIUtil::initTextField(*number, levelInfo_.levelNum);
    }
    for (const auto& child : clip_->children()) {
        if (child->name().rfind("mcWaypoint", 0) != 0) continue;
        if (auto mark = std::dynamic_pointer_cast<platform::display::AnimatedClip>(child)) {
            // With a count of 2, marks 1 and 2 stop on frame 2 and mark 3 on frame 1.
            mark->gotoAndStop(markNumber(mark->name()) > levelInfo_.wayPointCount ? 1 : 2);
            mark->setMouseEnabled(false);
            mark->setMouseChildren(false);
        }
    }
}

}  // namespace boltreef::game::screens
