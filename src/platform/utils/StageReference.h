#pragma once
#include <memory>

#include "platform/display/Stage.h"

namespace boltreef::platform::utils {

// The program-wide slot holding the stage, the root of the display tree. The
// backend owns the stage; the slot holds it weakly, so a stage that is gone
// reads as not initialised.
class StageReference {
public:
    StageReference() = delete;

    // A null stage: NullPointerError. Setting it again replaces it (a new backend, a test).
    static void initialize(const std::shared_ptr<display::Stage>& stage);
    static bool isInitialized();
    // Before initialisation: NotInitializedError.
    static display::Stage& stage();
    static std::shared_ptr<display::Stage> stagePointer();
    // Empties the slot.
    static void reset();
};

}  // namespace boltreef::platform::utils
