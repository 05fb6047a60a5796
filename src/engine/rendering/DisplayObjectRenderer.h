#pragma once
#include <memory>

#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/components/Size.h"
#include "engine/core/Component.h"
#include "engine/scene/IVectorRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"

namespace boltreef::engine::rendering {

// Owns one picture and puts it into a layer; places it from a shared Position,
// Rotation and Size, once (render) or on every tick (renderOnFrame).
class DisplayObjectRenderer : public core::Component, public scene::IVectorRenderer {
public:
    // No picture: NullPointerError.
    explicit DisplayObjectRenderer(std::shared_ptr<platform::display::DisplayObject> content);
    // A renderer that was never disposed still leaves its layer.
    ~DisplayObjectRenderer() override;

    std::string_view className() const override { return "DisplayObjectRenderer"; }

    const std::shared_ptr<platform::display::DisplayObject>& content() const override { return content_; }

    // Copies the position, the rotation (in degrees) and the size that are set onto the picture.
    virtual void render();

    // Each setter stores the shared object and renders at once; later changes of the
    // object show when render runs again.
    const std::shared_ptr<components::Position>& position() const { return position_; }
    DisplayObjectRenderer& setPosition(std::shared_ptr<components::Position> position);
    const std::shared_ptr<components::Rotation>& rotation() const { return rotation_; }
    DisplayObjectRenderer& setRotation(std::shared_ptr<components::Rotation> rotation);
    const std::shared_ptr<components::Size>& size() const { return size_; }
    DisplayObjectRenderer& setSize(std::shared_ptr<components::Size> size);

    // On: render runs on every tick (and once now). Acts on a change only.
    bool renderOnFrame() const { return renderOnFrame_; }
    DisplayObjectRenderer& setRenderOnFrame(bool value);

    // Leaves the present layer and joins the new one at once, initialized or not.
    const std::shared_ptr<scene::VectorLayer>& layer() const { return layer_; }
    DisplayObjectRenderer& setLayer(std::shared_ptr<scene::VectorLayer> layer);

    bool visible() const { return content_->visible(); }
    void setVisible(bool value) { content_->setVisible(value); }

    // The picture's index in its container, else the preferred one (-1: none).
    int childIndex() const override;
    // Stores the preferred index and moves a picture that has a container there.
    void setChildIndex(int index);
    void setScale(double scale) override { content_->setScale(scale); }

    // The picture's bounds in `container`'s coordinates, by default in its own container's.
    platform::display::Rectangle getBounds(const platform::display::DisplayObject* container = nullptr) const;

protected:
    void onDispose() override;

private:
    void leaveLayer();

    std::shared_ptr<platform::display::DisplayObject> content_;
    std::shared_ptr<scene::VectorLayer> layer_;
    std::shared_ptr<components::Position> position_;
    std::shared_ptr<components::Rotation> rotation_;
    std::shared_ptr<components::Size> size_;
    bool renderOnFrame_ = false;
    int preferredIndex_ = -1;
};

}  // namespace boltreef::engine::rendering
