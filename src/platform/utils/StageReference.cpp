/*
 * Keeps one weak pointer in a function-local static, which the methods reach through slot().
 * stagePointer locks it and throws when nothing comes back; stage builds on that.
 */
#include "platform/utils/StageReference.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::utils {

namespace {
std::weak_ptr<display::Stage>& slot() {
    static std::weak_ptr<display::Stage> stage;
    return stage;
}
}  // namespace

void StageReference::initialize(const std::shared_ptr<display::Stage>& stage) {
    if (!stage) throw common::errors::NullPointerError();
    slot() = stage;
}

bool StageReference::isInitialized() { return !slot().expired(); }

std::shared_ptr<display::Stage> StageReference::stagePointer() {
    std::shared_ptr<display::Stage> stage = slot().lock();
    if (!stage) throw common::errors::NotInitializedError("Stage is not initialized");
    return stage;
}

// The temporary shared pointer ends here, so the reference lasts only while another owner keeps
// the stage.
display::Stage& StageReference::stage() { return *stagePointer(); }

void StageReference::reset() { slot().reset(); }

}  // namespace boltreef::platform::utils
