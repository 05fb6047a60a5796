#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/commands/ICommand.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::game::ui {

// Shows the variant of a drawn template that suits the deployment: the frame labelled with the
// frame label (the site's "screenFrame"), or frame 1 when the template has no such frame; the
// clip stops there.
class UICustomizer : public virtual common::commands::ICommand {
public:
    // None until start-up sets the selected site's screen frame.
    static inline std::optional<std::string> defaultFrameLabel;

    explicit UICustomizer(std::shared_ptr<platform::display::AnimatedClip> clip);

    void execute() override;

    const std::optional<std::string>& frameLabel() const { return frameLabel_; }
    void setFrameLabel(std::optional<std::string> label) { frameLabel_ = std::move(label); }

private:
    std::shared_ptr<platform::display::AnimatedClip> clip_;
    std::optional<std::string> frameLabel_;
};

}  // namespace boltreef::game::ui
