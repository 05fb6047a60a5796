#pragma once
#include <memory>

#include "common/reflection/INumericProperties.h"
#include "game/app/AppController.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/VectorShape.h"

namespace boltreef::game::effects {

// What the two circle transitions share: a still picture of the game area, a circle mask whose
// radius is tweened on the shared manager (so the effect plays on while a level is paused), and
// the tidy-up at the end. The effect keeps itself alive until its tween ends.
class CircleMask : public app::AppController,
                   public common::reflection::INumericProperties,
                   public std::enable_shared_from_this<CircleMask> {
public:
    static constexpr double CENTRE_X = 350;
    static constexpr double CENTRE_Y = 262.5;
    static constexpr double FULL_RADIUS = 437.5;  // half the diagonal of 700 x 525
    static constexpr double DURATION = 500;       // milliseconds

    ~CircleMask() override;

    double radius() const { return radius_; }
    const std::shared_ptr<platform::display::VectorShape>& mask() const { return mask_; }
    const std::shared_ptr<platform::display::Bitmap>& picture() const { return picture_; }
    bool running() const { return running_; }

    bool hasNumericProperty(std::string_view name) const override { return name == "radius"; }
    double getNumericProperty(std::string_view) const override { return radius_; }
    void setNumericProperty(std::string_view, double value) override { radius_ = value; }

protected:
    explicit CircleMask(std::shared_ptr<platform::display::DisplayObject> content) : content_(std::move(content)) {}

    // A picture of the application's root over the game area, as it shows now.
    void takePicture();
    // Runs the radius from `from` to `to`; `linear` or the default easing.
    void run(double from, double to, bool linear);
    void redraw();
    virtual void finish();

    std::shared_ptr<platform::display::DisplayObject> content_;
    std::shared_ptr<platform::display::Bitmap> picture_;
    std::shared_ptr<platform::display::VectorShape> mask_ = std::make_shared<platform::display::VectorShape>();
    double radius_ = 0;
    bool running_ = false;
};

}  // namespace boltreef::game::effects
