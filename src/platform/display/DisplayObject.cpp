/*
 * Implements the base node of the display tree: its transform, bounds, hit tests, filters, mask,
 * kept pictures and events. Position, scale and rotation are held twice, as properties and as a
 * local matrix, and the setters update both, so drawing and geometry can read the matrix alone.
 * Questions about the whole tree climb the parent pointers, while bounds and shape hits go down
 * through virtual calls that a subclass overrides. An event collects its ancestors first, then
 * runs down to the target and, if it bubbles, back up.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/errors/ContractErrors.h"
#include "platform/display/DispatchBuffer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/FilteredPictures.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/Stage.h"

namespace boltreef::platform::display {

namespace {
constexpr double DEG = std::numbers::pi / 180.0;

// Brings an angle into (-180, 180]. fmod keeps the sign and leaves less than one full turn, so a
// single correction is enough: 270 becomes -90, -190 becomes 170, and -180 becomes 180. NaN and
// infinities become 0, which keeps them out of the matrix.
double normalizeDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask is shared and may outlive this object; its raw back-pointer must not, or it would
    // dangle and the mask would stay hidden as a mask.
    if (mask_) mask_->maskOwner_ = nullptr;
}

void DisplayObject::setCacheAsBitmap(bool value) {
    cacheAsBitmap_ = value;
    // The cache has two reasons to exist, so it is dropped only when keepPicturesWithin_ does not
    // need it either.
    if (!value && !keepPicturesWithin_) pictureCache_.reset();
}

PictureCache* DisplayObject::pictureCache() const {
    if (!cacheAsBitmap_ && !keepPicturesWithin_) return nullptr;
    if (!pictureCache_) pictureCache_ = std::make_unique<PictureCache>();
    return pictureCache_.get();
}

std::uint64_t DisplayObject::contentVersion() const { return PictureDigest::freshVersion(); }

// Sums up what decides the object's look. A subclass adds its part through bodyDigest(); a new
// property here that changes drawing has to be added too, or an outdated picture would count as
// equal.
std::uint64_t DisplayObject::pictureDigest(bool withAlpha) const {
    PictureDigest digest;
    digest.add(static_cast<const void*>(this));
    digest.add(visible_);
    digest.add(maskOwner_ != nullptr);
    // Hidden, or only a mask: it draws nothing, whatever else it holds.
    if (!visible_ || maskOwner_ != nullptr) return digest.value();
    // Without `withAlpha` both opacity factors stay out, so a pure fade leaves the digest
    // unchanged. The alpha offset is still counted below, as it is not a plain factor.
    if (withAlpha) digest.add(alpha_);
    for (double value : {matrix_.a, matrix_.b, matrix_.c, matrix_.d, matrix_.tx, matrix_.ty}) digest.add(value);
    const ColorTransform& ct = colorTransform_;
    if (withAlpha) digest.add(ct.alphaMultiplier);
    for (double value : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset}) {
        digest.add(value);
    }
    // Not the filters' addresses: a new list may take the place of the old one in memory.
    if (!filters_.empty()) digest.add(filtersVersion_);
    // A mask's picture depends on where the mask is, anywhere in the tree: never the same twice.
    if (mask_) digest.add(PictureDigest::freshVersion());
    digest.add(bodyDigest());
    return digest.value();
}

void DisplayObject::setX(double value) {
    x_ = value;
    // Translation does not depend on scale or rotation, so the one matrix entry is written
    // directly instead of rebuilding everything. This also leaves any skew from setMatrix() in
    // place.
    matrix_.tx = value;
}

void DisplayObject::setY(double value) {
    y_ = value;
    matrix_.ty = value;
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = normalizeDegrees(degrees);
    rebuildMatrix();
}

void DisplayObject::setScaleX(double value) {
    scaleX_ = value;
    rebuildMatrix();
}

void DisplayObject::setScaleY(double value) {
    scaleY_ = value;
    rebuildMatrix();
}

// Builds the matrix from the properties alone. They hold no skew, so a skew given to setMatrix()
// is gone after the next change of scale or rotation.
void DisplayObject::rebuildMatrix() { matrix_ = Matrix::fromTransform(scaleX_, scaleY_, rotation_ * DEG, x_, y_); }

void DisplayObject::setMatrix(const Matrix& m) {
    matrix_ = m;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    // Lengths from hypot carry no sign, so a mirrored matrix (negative determinant) is expressed
    // by a negative scaleY. A plain horizontal flip, a = -1 and d = 1, therefore reads back as
    // scaleX 1, scaleY -1 and rotation 180, which gives the same matrix.
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    // With scaleX 0 the x axis has no direction to take an angle from, so the rotation is set to
    // 0.
    rotation_ = scaleX_ != 0 ? normalizeDegrees(std::atan2(m.b, m.a) / DEG) : 0;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix_;
    // Starts with the object's own matrix and appends each ancestor's, the root's included; the
    // order matters because matrix products do not commute.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->matrix_);
    return m;
}

double DisplayObject::width() const {
    std::optional<Rectangle> b;
    // The local matrix maps into the parent's coordinates, so the result includes this object's
    // scale and rotation. An object without bounds measures 0.
    collectBounds(matrix_, b);
    return b ? b->width : 0;
}

double DisplayObject::height() const {
    std::optional<Rectangle> b;
    collectBounds(matrix_, b);
    return b ? b->height : 0;
}

void DisplayObject::setWidth(double value) {
    std::optional<Rectangle> local;
    collectBounds(Matrix{}, local);
    // Nothing to scale, and dividing by a zero width would put an infinity or NaN into the matrix.
    // The call then changes nothing.
    if (!local || local->width == 0) return;
    if (rotation_ == 0) {
        // Works from the unscaled width, so an object at scale 0 can be resized again, and a flip
        // is kept: local width 50 at scaleX -2, set to 200, gives scaleX -4.
        setScaleX((scaleX_ < 0 ? -1 : 1) * value / local->width);
        return;
    }
    double current = width();
    // When rotated, the current scale is multiplied by the ratio of wanted to present width; a
    // present width of 0 gives no ratio, so the scale stays.
    if (current != 0) setScaleX(scaleX_ * value / current);
}

void DisplayObject::setHeight(double value) {
    std::optional<Rectangle> local;
    collectBounds(Matrix{}, local);
    if (!local || local->height == 0) return;
    if (rotation_ == 0) {
        setScaleY((scaleY_ < 0 ? -1 : 1) * value / local->height);
        return;
    }
    double current = height();
    if (current != 0) setScaleY(scaleY_ * value / current);
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<Filter>> filters) {
    filters_.clear();
    // Taken even when the new list equals the old one, so pictures made with the earlier filters
    // no longer match by digest.
    filtersVersion_ = PictureDigest::freshVersion();
    for (auto& f : filters) {
        // Null entries are dropped and the rest cloned, so later changes to the caller's filters
        // do not show until the list is assigned again.
        if (f) filters_.push_back(f->clone());
    }
    // The looks of the old filters are no use; the room for new ones stays.
    if (filters_.empty()) {
        filteredPictures_.reset();
    } else if (filteredPictures_) {
        filteredPictures_->clear();
    } else {
        filteredPictures_ = std::make_unique<FilteredPictures>();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw common::errors::ArgumentError("An object cannot mask itself");
    // Frees the old mask first, which makes it an ordinary drawn object again. Assigning the same
    // mask twice also works, as its owner is set again below.
    if (mask_) mask_->maskOwner_ = nullptr;
    mask_ = std::move(mask);
    if (mask_) {
        // A mask serves one owner at a time, so taking it over clears it from the former one. The
        // reference now in mask_ keeps it alive through that reset.
        if (mask_->maskOwner_ && mask_->maskOwner_ != this) mask_->maskOwner_->mask_.reset();
        mask_->maskOwner_ = this;
    }
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = root();
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

// The search starts at the parent, so an object is not its own descendant, and a null ancestor
// gives false.
bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toSpace;
    if (targetSpace != this) {
        if (targetSpace == nullptr) {
            toSpace = Matrix{};
        } else {
            // Goes up to the root and back down into the target's space, so both objects need to
            // be in the same tree for the result to mean anything.
            toSpace = Matrix::product(concatenatedMatrix(), targetSpace->concatenatedMatrix().inverted());
        }
    }
    std::optional<Rectangle> bounds;
    collectBounds(toSpace, bounds);
    return bounds.value_or(Rectangle{});
}

void DisplayObject::collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const {
    std::optional<Rectangle> own = contentBounds();
    if (!own) return;
    Rectangle r = toSpace.transformRect(*own);
    // `bounds` accumulates over several calls. Empty means nothing found so far, which differs
    // from a zero rectangle that would pull the union towards the origin.
    bounds = bounds ? bounds->unionWith(r) : r;
}

Point DisplayObject::localToGlobal(const Point& local) const { return concatenatedMatrix().transformPoint(local); }

Point DisplayObject::globalToLocal(const Point& global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

bool DisplayObject::hitTestContent(const Point& local, bool) const {
    std::optional<Rectangle> b = contentBounds();
    return b && b->contains(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        Rectangle b = getBounds(root());
        return b.contains(stageX, stageY);
    }
    // Squashed flat on the way to the stage: nothing of it is there to hit.
    const Matrix toStage = concatenatedMatrix();
    if (toStage.invertible() && hitTestContent(toStage.inverted().transformPoint({stageX, stageY}), true)) return true;
    if (auto* container = asContainer()) {
        for (const auto& child : container->children()) {
            if (child->visible() && !child->isMask() && child->hitTestPoint(stageX, stageY, true)) return true;
        }
    }
    return false;
}

DisplayObject::Hit DisplayObject::findPointerTarget(const Point& parentPoint) {
    if (!visible_ || isMask() || !matrix_.invertible()) return {};
    Point local = matrix_.inverted().transformPoint(parentPoint);
    if (mask_) {
        // The mask may sit elsewhere in the tree, so the point is tested against it in root
        // coordinates.
        Point global = localToGlobal(local);
        if (!mask_->hitTestPoint(global.x, global.y, true)) return {};
    }
    if (!hitTestContent(local, true)) return {};
    // An interactive object with the mouse off counts as not hit at all. A non-interactive one
    // reports a hit without a target, leaving the caller to choose it.
    if (isInteractive()) return mouseEnabled_ ? Hit{true, this} : Hit{};
    return Hit{true, nullptr};
}

void DisplayObject::addEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
    for (const auto& l : listeners_) {
        // The same type, phase and callback register once, so one removeEventListener() call is
        // enough to undo repeated adds.
        if (l->type == type && l->useCapture == useCapture && l->callback == listener) return;
    }
    listeners_.push_back(std::make_shared<const Listener>(Listener{type, listener, useCapture}));
}

void DisplayObject::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l->type == type && l->useCapture == useCapture && l->callback == listener;
    });
    if (it != listeners_.end()) listeners_.erase(it);
}

bool DisplayObject::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->type == type; });
}

void DisplayObject::invokeListeners(Event& event, bool capturePhase) {
    // A snapshot: listeners added meanwhile wait for the next event; removed ones are skipped. It holds the
    // entries, so a callback that removes itself keeps running on a live object.
    auto matches = [&](const std::shared_ptr<const Listener>& l) {
        return l->type == event.type() && l->useCapture == capturePhase;
    };
    if (std::none_of(listeners_.begin(), listeners_.end(), matches)) return;
    DispatchBuffer<std::shared_ptr<const Listener>> snapshot;
    for (const auto& l : listeners_) {
        if (matches(l)) snapshot.push_back(l);
    }
    // A callback may release the last outside reference to this object, while the loop still reads
    // listeners_.
    std::shared_ptr<DisplayObject> keepAlive = weak_from_this().lock();
    event.currentTarget_ = this;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const std::shared_ptr<const Listener>& l = snapshot[i];
        // Compares entries by address, so a listener removed and added again during the dispatch
        // is a new entry and waits for the next event.
        if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
        l->callback(event);
        if (event.immediateStopped_) break;
    }
}

bool DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    event.propagationStopped_ = false;
    event.immediateStopped_ = false;
    // The ancestors, parent first, each kept alive: listeners may take objects out of the tree meanwhile.
    // Objects not owned by a shared pointer (a stage on the stack) are walked by their raw address.
    DispatchBuffer<DisplayObject*> path;
    DispatchBuffer<std::shared_ptr<DisplayObject>> keep;
    for (DisplayContainer* p = parent_; p; p = p->parent()) {
        path.push_back(p);
        keep.push_back(p->weak_from_this().lock());
    }
    std::shared_ptr<DisplayObject> self = weak_from_this().lock();

    event.phase_ = EventPhase::Capturing;
    // The path is stored parent first, so capturing walks it backwards, from the root down.
    for (std::size_t i = path.size(); i-- > 0 && !event.propagationStopped_;) path[i]->invokeListeners(event, true);
    if (!event.propagationStopped_) {
        event.phase_ = EventPhase::AtTarget;
        invokeListeners(event, true);
        // Stopping propagation in a capture listener still lets the target's other listeners run;
        // only an immediate stop skips them.
        if (!event.immediateStopped_) invokeListeners(event, false);
    }
    if (event.bubbles_) {
        event.phase_ = EventPhase::Bubbling;
        for (std::size_t i = 0; i < path.size() && !event.propagationStopped_; ++i) path[i]->invokeListeners(event, false);
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.propagationStopped_;
}

bool DisplayObject::pathListensTo(std::string_view type) const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        for (const auto& l : o->listeners_) {
            // Ignores the capture flag, so true may still lead to a dispatch that no listener
            // takes, but false means nobody would hear it.
            if (l->type == type) return true;
        }
    }
    return false;
}

void DisplayObject::notifyStage(const char* type) {
    // Timeline pictures come and go every frame, mostly unheard: no event (and no type text) for nobody.
    if (!pathListensTo(type)) return;
    Event event(type, false);
    dispatchEvent(event);
}

// These names must match those in the getter and setter below, which throw ItemNotFoundError for
// others.
bool DisplayObject::hasNumericProperty(std::string_view name) const {
    return name == "x" || name == "y" || name == "rotation" || name == "scaleX" || name == "scaleY" ||
           name == "alpha" || name == "width" || name == "height" || name == "visible";
}

double DisplayObject::getNumericProperty(std::string_view name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "rotation") return rotation_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "alpha") return alpha_;
    if (name == "width") return width();
    if (name == "height") return height();
    if (name == "visible") return visible_ ? 1 : 0;
    throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
}

// Goes through the setters so that the matrix stays in step with the properties. Any value other
// than 0 makes the object visible, 0.5 included.
void DisplayObject::setNumericProperty(std::string_view name, double value) {
    if (name == "x") return setX(value);
    if (name == "y") return setY(value);
    if (name == "rotation") return setRotation(value);
    if (name == "scaleX") return setScaleX(value);
    if (name == "scaleY") return setScaleY(value);
    if (name == "alpha") return setAlpha(value);
    if (name == "width") return setWidth(value);
    if (name == "height") return setHeight(value);
    if (name == "visible") return setVisible(value != 0);
    throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
}

}  // namespace boltreef::platform::display
