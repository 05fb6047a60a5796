/*
 * Creates a clip from a symbol name, readies it in three passes and then looks up its parts by
 * name. The constructor either ends with a clip or throws, so the lookups use the clip without a
 * null check.
 */
#include "game/ui/DrawnTemplate.h"

#include "common/errors/ContractErrors.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/ScreenOptimizer.h"
#include "game/ui/UICustomizer.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::game::ui {

DrawnTemplate::DrawnTemplate(const std::string& symbolName) : name_(symbolName) {
    clip_ = std::dynamic_pointer_cast<platform::display::AnimatedClip>(platform::symbols::SymbolLibrary::instance().create(symbolName));
    // The cast gives null both for a missing object and for one of another kind, so this one check
    // covers both.
    if (!clip_) throw common::errors::GameError("Template is not a clip: " + symbolName);
    // The template itself takes no hits; its parts do.
    clip_->setMouseEnabled(false);
    // The frame is chosen first because the two later passes work on the children the clip has at
    // that moment.
    UICustomizer(clip_).execute();
    LinkScanner(clip_, true).execute();
    ScreenOptimizer(clip_).execute();
}

std::shared_ptr<platform::display::DisplayObject> DrawnTemplate::part(const std::string& partName) const {
    auto found = clip_->getChildByName(partName);
    if (!found) throw common::errors::ItemNotFoundError("Part is not found in " + name_ + ": " + partName);
    return found;
}

void DrawnTemplate::throwWrongKind(const std::string& partName) const {
    throw common::errors::GameError("Part " + partName + " of " + name_ + " is not of the kind the code needs");
}

}  // namespace boltreef::game::ui
