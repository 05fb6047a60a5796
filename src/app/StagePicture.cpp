/*
 * Builds one named picture, moved on to a wanted frame, and puts it on the stage; make can return
 * nullptr, so its result needs a check before place uses it.
 */
#include "app/StagePicture.h"

#include <cstdio>

#include "app/ClipStepper.h"
#include "app/SymbolSource.h"

namespace boltreef::app {

using platform::display::DisplayObject;
using platform::display::Stage;

std::shared_ptr<DisplayObject> StagePicture::make(const std::string& symbol, std::optional<int> frame) {
    std::string name = symbol.empty() ? SymbolSource::placeholderName() : symbol;
    std::shared_ptr<DisplayObject> picture = SymbolSource::create(name);
    if (!picture) {
        std::fprintf(stderr, "boltreef: unknown symbol '%s' (see --list-symbols)\n", name.c_str());
        return nullptr;
    }
    if (picture->name().empty()) picture->setName(name);
    if (frame) {
        ClipStepper stepper(*picture);
        while (stepper.currentFrame() < *frame && stepper.currentFrame() < stepper.totalFrames()) stepper.step();
    }
    return picture;
}

void StagePicture::place(Stage& stage, const std::shared_ptr<DisplayObject>& picture) {
    stage.addChild(picture);
    platform::display::Rectangle bounds = picture->getBounds(&stage);
    // One negative edge is enough to centre both axes. With left -50 and width 100, x grows by
    // (WIDTH - 100) / 2 + 50, which leaves equal margins on both sides.
    if (bounds.left() < 0 || bounds.top() < 0) {
        picture->setX(picture->x() + (Stage::WIDTH - bounds.width) / 2 - bounds.left());
        picture->setY(picture->y() + (Stage::HEIGHT - bounds.height) / 2 - bounds.top());
    }
}

}  // namespace boltreef::app
