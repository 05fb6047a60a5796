#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/events/Callback.h"
#include "common/reflection/INumericProperties.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Event.h"
#include "platform/display/Filter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace boltreef::platform::display {

class Bitmap;
class DisplayContainer;
class FilteredPictures;
class PictureCache;
class PolylineShape;
class Stage;
class Renderer;

using EventListener = common::events::Callback<Event&>;

// A node of the display tree. Held by std::shared_ptr (make them with
// std::make_shared); the parent is a raw back-pointer the parent keeps valid.
// Coordinates are logical stage units; rotation is in degrees, clockwise.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public common::reflection::INumericProperties {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    void setX(double value);
    double y() const { return y_; }
    void setY(double value);
    void setPosition(double x, double y);
    // Degrees in (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double scaleX() const { return scaleX_; }
    void setScaleX(double value);
    double scaleY() const { return scaleY_; }
    void setScaleY(double value);
    void setScale(double value) {
        setScaleX(value);
        setScaleY(value);
    }
    // Width and height of the bounds in the parent's coordinates; setting one scales the object.
    double width() const;
    void setWidth(double value);
    double height() const;
    void setHeight(double value);

    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    double alpha() const { return alpha_; }
    void setAlpha(double value) { alpha_ = value; }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& value) { colorTransform_ = value; }

    // The display uses its own copy; change a filter then assign the list again.
    const std::vector<std::shared_ptr<Filter>>& filters() const { return filters_; }
    void setFilters(std::vector<std::shared_ptr<Filter>> filters);
    // A new value on every assignment of the filters.
    std::uint64_t filtersVersion() const { return filtersVersion_; }

    // Only the parts of this object under the mask's shape show. The mask itself is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskOwner_ != nullptr; }

    // Drawn from pictures of itself kept at the output's pixel scale: a picture is drawn again only
    // when what it shows changes, and parts that keep changing (a swimming fish in a still
    // background) are drawn as they are between the kept ones.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool value);

    // Whether the object itself can be a pointer target.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool value) { mouseEnabled_ = value; }

    // Local transform (scale, rotation, translation). Setting it decomposes into the properties.
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& value);
    // This object's coordinates to the root's (the stage's when on stage).
    Matrix concatenatedMatrix() const;

    DisplayContainer* parent() const { return parent_; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    // The top-most ancestor (this object when it has no parent).
    const DisplayObject* root() const;
    bool isDescendantOf(const DisplayObject* ancestor) const;

    // Bounds in `targetSpace`'s coordinates (nullptr: this object's own coordinates).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getBounds(const std::shared_ptr<DisplayObject>& targetSpace) const { return getBounds(targetSpace.get()); }
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    // Whether the stage point (x, y) is inside: the bounds, or with `shapeFlag` the drawn shape.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false);
    void removeEventListener(const std::string& type, const EventListener& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    // Sends the event through the tree with this object as target; false when propagation was stopped.
    bool dispatchEvent(Event& event);

    // "x", "y", "rotation", "scaleX", "scaleY", "alpha", "width", "height", "visible" (0/1).
    bool hasNumericProperty(std::string_view name) const override;
    double getNumericProperty(std::string_view name) const override;
    void setNumericProperty(std::string_view name, double value) override;

    // --- for the renderer and the tree; not for game code ---
    // What the object is, for the walks every frame makes (cheaper there than dynamic_cast).
    virtual const DisplayContainer* asContainer() const { return nullptr; }
    virtual const Bitmap* asBitmap() const { return nullptr; }
    virtual const PolylineShape* asPolyline() const { return nullptr; }
    virtual bool isAnimatedClip() const { return false; }
    // Whether its own drawing is Cairo's vector work (fills, outlines, glyphs), whose edge pixels
    // may round a step differently in a part of a picture cut at other pixels.
    virtual bool drawsVectorEdges() const { return false; }
    // Whether it is certain to leave every pixel as it was (a leaf with nothing but clear paint).
    virtual bool drawsNothing() const { return false; }
    // Own content bounds in local coordinates (children excluded); nullopt when nothing is drawn.
    virtual std::optional<Rectangle> contentBounds() const { return std::nullopt; }
    // Adds own content and children's bounds under `toSpace` to `bounds`.
    virtual void collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const;
    // Draws own content with `device` mapping local coordinates to the target's pixels.
    virtual void renderContent(Renderer&, const Matrix& /*device*/) const {}
    // Whether own content (not children) covers the local point.
    virtual bool hitTestContent(const Point& local, bool shapeFlag) const;
    // Shapes and bitmaps are not pointer targets themselves; their container is.
    virtual bool isInteractive() const { return false; }
    // Finds the pointer target at a point in this object's parent coordinates (see DisplayContainer).
    struct Hit {
        bool hit = false;
        DisplayObject* target = nullptr;
    };
    virtual Hit findPointerTarget(const Point& parentPoint);
    const DisplayObject* maskOwner() const { return maskOwner_; }
    // Everything that decides how this object draws in its parent: its own transform and effects,
    // then its body. Equal digests mean equal pictures (without `withAlpha`: equal but for the
    // object's own opacity, its colour transform's alpha multiplier included).
    std::uint64_t pictureDigest(bool withAlpha = true) const;
    // What the object draws under its own transform: its content and, in a container, its children.
    virtual std::uint64_t bodyDigest() const { return contentVersion(); }
    // Changes whenever the own content would draw differently. The default, a new version on every
    // call, suits kinds that do not keep track of their changes: they are never drawn from a kept picture.
    virtual std::uint64_t contentVersion() const;
    // The kept pictures while cacheAsBitmap is on (made on first use), else nullptr.
    PictureCache* pictureCache() const;
    // Also drawn through kept pictures, as a changing part of a cached ancestor: its own still
    // parts are kept then (set by the display, never turned off).
    void keepPicturesWithin() const { keepPicturesWithin_ = true; }
    // The looks this object was drawn as through its filters (nullptr without filters). Made when
    // the filters are assigned, so drawing never allocates for them.
    FilteredPictures* filteredPictures() const { return filteredPictures_.get(); }

protected:
    // Called by a container when this object joins or leaves it.
    friend class DisplayContainer;
    void setParent(DisplayContainer* parent) { parent_ = parent; }
    virtual void notifyStage(const char* type);

private:
    struct Listener {
        std::string type;
        EventListener callback;
        bool useCapture;
    };
    void rebuildMatrix();
    // Whether this object or an ancestor has a listener for `type` (the objects a non-bubbling event reaches).
    bool pathListensTo(std::string_view type) const;
    void invokeListeners(Event& event, bool capturePhase);

    std::string name_;
    double x_ = 0;
    double y_ = 0;
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    Matrix matrix_;
    bool visible_ = true;
    double alpha_ = 1;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    mutable bool keepPicturesWithin_ = false;
    mutable std::unique_ptr<PictureCache> pictureCache_;
    ColorTransform colorTransform_;
    std::vector<std::shared_ptr<Filter>> filters_;
    std::uint64_t filtersVersion_ = 0;
    std::unique_ptr<FilteredPictures> filteredPictures_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    DisplayContainer* parent_ = nullptr;
    // Shared, so a dispatch holds the entries it is walking without copying their callbacks.
    std::vector<std::shared_ptr<const Listener>> listeners_;
};

}  // namespace boltreef::platform::display
