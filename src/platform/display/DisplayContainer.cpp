/*
 * Keeps an ordered list of children and passes bounds, digests, pointer searches and stage notices
 * down through it. The container shares ownership of its children, while each child holds a plain
 * link back to its parent, and the two must change together. Adding and removing send events whose
 * listeners may alter the tree, so the code looks up positions and parents again after a dispatch.
 * Changes of order within one container send no events.
 */
#include "platform/display/DisplayContainer.h"

#include <algorithm>
#include <string>

#include "common/errors/ContractErrors.h"
#include "platform/display/DispatchBuffer.h"
#include "platform/display/PictureDigest.h"

namespace boltreef::platform::display {

using common::errors::ArgumentError;
using common::errors::NullPointerError;

DisplayContainer::~DisplayContainer() {
    // Children may outlive the container through other shared pointers, so their links back to it
    // must be cleared.
    for (auto& child : children_) child->setParent(nullptr);
}

std::shared_ptr<DisplayObject> DisplayContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) throw NullPointerError();
    int index = numChildren();
    // A child already here leaves its slot before it goes to the end, so with three children the
    // last valid index is 2, not 3.
    if (child->parent() == this) --index;
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw NullPointerError();
    // Either case would close a loop in the tree, and the recursive walks would not end.
    if (child.get() == this || isDescendantOf(child.get())) {
        throw ArgumentError("An object cannot be added to itself or to its own descendant");
    }
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren()) throw ArgumentError("Child index is out of range");
        setChildIndex(child.get(), index);
        return child;
    }
    if (index < 0 || index > numChildren()) throw ArgumentError("Child index is out of range");
    // The old parent sends its removal events here, so the child has left one list before it
    // enters the other.
    if (child->parent()) child->parent()->removeChild(child.get());
    index = std::min(index, numChildren());  // a removal above may have shrunk this list
    children_.insert(children_.begin() + index, child);
    // The link is set before the event goes out, so listeners find the child in its new place.
    child->setParent(this);
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener may have taken the child away during the dispatch, in which case this container
    // has nothing more to announce.
    if (stage() && child->parent() == this) child->notifyStage(Event::ADDED_TO_STAGE);
    return child;
}

std::shared_ptr<DisplayObject> DisplayContainer::removeChild(const DisplayObject* child) {
    int index = indexOf(child);
    if (index < 0) throw ArgumentError("The object is not a child of this container");
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw ArgumentError("Child index is out of range");
    // This copy keeps the child alive through the listeners and the erase, even if the list held
    // the last reference.
    std::shared_ptr<DisplayObject> child = children_[index];
    Event removed(Event::REMOVED, true);
    // Both notices go out while the child is still in the list, so listeners can still reach its
    // parent and the stage.
    child->dispatchEvent(removed);
    if (stage()) child->notifyStage(Event::REMOVED_FROM_STAGE);
    // Listeners may have moved it already.
    int now = indexOf(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->setParent(nullptr);
    }
    return child;
}

// Going from the end leaves the other indices unmoved, and each child gets the same events as in a
// single removal.
void DisplayContainer::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw ArgumentError("Child index is out of range");
    return children_[index];
}

// Looks at direct children only; of several with the same name the lowest index wins.
std::shared_ptr<DisplayObject> DisplayContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayContainer::indexOf(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

int DisplayContainer::getChildIndex(const DisplayObject* child) const {
    int index = indexOf(child);
    if (index < 0) throw ArgumentError("The object is not a child of this container");
    return index;
}

// The index is the position after the move: in a, b, c, moving a to 2 gives b, c, a.
void DisplayContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw ArgumentError("Child index is out of range");
    if (from == index) return;
    std::shared_ptr<DisplayObject> moving = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, moving);
}

void DisplayContainer::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void DisplayContainer::swapChildrenAt(int first, int second) {
    if (first < 0 || first >= numChildren() || second < 0 || second >= numChildren()) {
        throw ArgumentError("Child index is out of range");
    }
    std::swap(children_[first], children_[second]);
}

// The container counts as containing itself; null gives false.
bool DisplayContainer::contains(const DisplayObject* object) const {
    return object == this || (object && object->isDescendantOf(this));
}

void DisplayContainer::collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const {
    DisplayObject::collectBounds(toSpace, bounds);
    for (const auto& child : children_) {
        if (child->isMask()) continue;
        // The child's matrix comes first, then the way out to the target space, so nested
        // transforms add up on the way down.
        child->collectBounds(Matrix::product(child->matrix(), toSpace), bounds);
    }
}

std::uint64_t DisplayContainer::bodyDigest() const {
    PictureDigest digest;
    digest.add(contentVersion());
    digest.add(static_cast<std::uint64_t>(children_.size()));
    // Each child's digest feeds this one, which lets a change deep in the tree show up in the
    // containers above it.
    for (const auto& child : children_) digest.add(child->pictureDigest());
    return digest.value();
}

DisplayObject::Hit DisplayContainer::findPointerTarget(const Point& parentPoint) {
    if (!visible() || isMask() || !matrix().invertible()) return {};
    if (!mouseEnabled() && !mouseChildren_) return {};  // fully transparent to the pointer
    Point local = matrix().inverted().transformPoint(parentPoint);
    if (mask()) {
        // The mask is tested in global coordinates, as it may sit elsewhere in the tree.
        Point global = localToGlobal(local);
        if (!mask()->hitTestPoint(global.x, global.y, true)) return {};
    }
    // Hit testing changes nothing, so the children are walked in place: no copy on every pointer move.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Hit hit = (*it)->findPointerTarget(local);
        if (!hit.hit) continue;
        if (mouseChildren_ && hit.target) return hit;
        // A child was hit but cannot be the target itself, so the container takes its place. If
        // the container does not accept the pointer either, the loop goes on to the children
        // below.
        if (mouseEnabled()) return Hit{true, this};
    }
    // The container's own content is tested last, after all children have missed.
    if (hitTestContent(local, true)) return mouseEnabled() ? Hit{true, this} : Hit{};
    return {};
}

void DisplayContainer::notifyStage(const char* type) {
    // The container hears of the change before its children do.
    DisplayObject::notifyStage(type);
    // A snapshot, as listeners may move children meanwhile; on the stack, as timelines do this every frame.
    DispatchBuffer<std::shared_ptr<DisplayObject>> snapshot;
    for (const auto& child : children_) snapshot.push_back(child);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        // A child that a listener has moved out meanwhile is skipped, as its new parent now
        // answers for it.
        if (snapshot[i]->parent() == this) snapshot[i]->notifyStage(type);
    }
}

}  // namespace boltreef::platform::display
