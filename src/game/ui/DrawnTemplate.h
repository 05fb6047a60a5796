#pragma once
#include <memory>
#include <string>

#include "platform/display/AnimatedClip.h"

namespace boltreef::game::ui {

// A drawn template made ready for a screen or a dialog: created from the symbol library, shown
// on the deployment's frame, its link buttons connected and its parts optimised. Its parts are
// found by name; a missing one is a fault of the art and says which.
class DrawnTemplate {
public:
    // GameError when the symbol is not a clip.
    explicit DrawnTemplate(const std::string& symbolName);

    const std::shared_ptr<platform::display::AnimatedClip>& clip() const { return clip_; }
    const std::string& name() const { return name_; }

    // ItemNotFoundError "Part is not found in McX: name".
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& partName) const;
    // Also GameError when the part is of another kind.
    template <class T>
    std::shared_ptr<T> partAs(const std::string& partName) const {
        auto found = std::dynamic_pointer_cast<T>(part(partName));
        if (!found) throwWrongKind(partName);
        return found;
    }

private:
    [[noreturn]] void throwWrongKind(const std::string& partName) const;

    std::string name_;
    std::shared_ptr<platform::display::AnimatedClip> clip_;
};

}  // namespace boltreef::game::ui
