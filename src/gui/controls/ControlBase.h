#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"
#include "platform/utils/MessageBundle.h"

namespace boltreef::gui::controls {

// Base of every control and window: a container with a logical position (shown at whole
// units), an explicit or natural size, an enabled state, a payload, localised texts and a
// tooltip. Layout work is batched: invalidate() queues the control, and every queued control
// is laid out once, on the next frame tick, before the picture is presented. A new control
// takes no pointer input, neither itself nor through its children.
//
// Controls are display objects: make them with std::make_shared.
class ControlBase : public platform::display::DisplayContainer {
public:
    using Data = std::shared_ptr<void>;
    using LoaderFactory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    static constexpr double NATURAL_SIZE = -1;

    ControlBase();
    ~ControlBase() override;

    // A bundle that controls may fall back on; nothing reads it unless the application does.
    static inline std::shared_ptr<platform::utils::MessageBundle> defaultBundle;
    // Makes the loading indicator; set before any control shows loading.
    static inline LoaderFactory loaderViewClass;

    // Stores the logical position; the displayed one is its integer part (towards zero).
    void move(double x, double y);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double value) { move(value, y_); }
    void setY(double value) { move(x_, value); }
    platform::display::Point position() const { return {x_, y_}; }
    void setPosition(const platform::display::Point& point) { move(point.x, point.y); }

    // Explicit size, or NATURAL_SIZE for the size of the content. Setting it lays out again.
    void setSize(double width, double height);
    double width() const;
    double height() const;
    void setWidth(double value);
    void setHeight(double value);
    double explicitWidth() const { return width_; }
    double explicitHeight() const { return height_; }
    // Takes the position and size of a placed picture (a template's stand-in).
    void setPlacement(const platform::display::DisplayObject& placed);

    // Moves every child of `container` into this control and puts the control in the
    // container's place (name, position, index). An empty container: GameError "Target is
    // already wrapped".
    void wrapContent(const std::shared_ptr<platform::display::DisplayContainer>& container);
    // Puts the control in `target`'s place and `target` inside it at (0, 0).
    void wrapTarget(const std::shared_ptr<platform::display::DisplayObject>& target);

    const Data& data() const { return data_; }
    void setData(Data value);

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    double disabledAlpha() const { return disabledAlpha_; }
    void setDisabledAlpha(double value);

    // Texts are translated through the bundle; while on the stage the control follows its changes.
    const std::shared_ptr<platform::utils::MessageBundle>& bundle() const { return bundle_; }
    void setBundle(std::shared_ptr<platform::utils::MessageBundle> bundle);

    // Registered with the UI's tooltips; empty or none unregisters.
    const std::optional<std::string>& tooltip() const { return tooltip_; }
    void setTooltip(std::optional<std::string> text);

    // A loading indicator (from loaderViewClass) centred in the control.
    void showLoading();
    void hideLoading();
    bool isLoading() const { return loadingClip_ != nullptr; }

    // Queues a layout; during the layout pass it runs at once.
    void invalidate();
    bool invalidated() const { return invalidated_; }
    // Lays out now if a layout is pending.
    void validate();
    // Lays out every queued control now (what the frame tick does).
    static void validateQueued();
    static std::size_t queuedCount();

    virtual void applyLayout();

protected:
    virtual void applyEnabled();
    virtual void applyData() {}
    virtual void applyLocalization() {}

    // Direct children by name; nullptr when there is none (or of another kind).
    std::shared_ptr<platform::display::DisplayContainer> getSprite(const std::string& name) const;
    std::shared_ptr<platform::display::TextField> getField(const std::string& name) const;
    static void handle(const std::function<void()>& function) {
        if (function) function();
    }
    // The objects take no pointer input, containers not through their children either.
    static void disableMouseFor(std::initializer_list<platform::display::DisplayObject*> objects);
    // Puts this control where `target` is (same parent, index, name and position) and takes it out.
    void replaceTarget(const std::shared_ptr<platform::display::DisplayObject>& target);

    void setDisplayedPosition();

private:
    void onAddedToStage(platform::display::Event& event);
    void onRemovedFromStage(platform::display::Event& event);
    void onBundleChange();
    void listenToBundle(bool listen);
    void centreLoading();

    double x_ = 0;
    double y_ = 0;
    double width_ = NATURAL_SIZE;
    double height_ = NATURAL_SIZE;
    Data data_;
    std::shared_ptr<platform::utils::MessageBundle> bundle_;
    bool listensToBundle_ = false;
    bool enabled_ = true;
    double disabledAlpha_ = 0.5;
    bool invalidated_ = false;
    bool queued_ = false;
    std::optional<std::string> tooltip_;
    std::shared_ptr<platform::display::DisplayObject> loadingClip_;

    platform::display::EventListener addedListener_ =
        platform::display::EventListener::bind(this, &ControlBase::onAddedToStage);
    platform::display::EventListener removedListener_ =
        platform::display::EventListener::bind(this, &ControlBase::onRemovedFromStage);
    common::events::Callback<> bundleListener_ = common::events::Callback<>::bind(this, &ControlBase::onBundleChange);
};

}  // namespace boltreef::gui::controls
