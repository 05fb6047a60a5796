#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace boltreef::platform::display {

// A display object with ordered children (index 0 at the back).
class DisplayContainer : public DisplayObject {
public:
    DisplayContainer() = default;
    ~DisplayContainer() override;

    const DisplayContainer* asContainer() const override { return this; }

    // Adds on top; a child of another container moves here. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Inserts at `index` (0 .. numChildren). Out of range: ArgumentError.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Not a child: ArgumentError. Returns the child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) { return removeChild(child.get()); }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    // Out of range: ArgumentError.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // First child with that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // Not a child: ArgumentError.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const std::shared_ptr<DisplayObject>& child) const { return getChildIndex(child.get()); }
    void setChildIndex(const DisplayObject* child, int index);
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) { setChildIndex(child.get(), index); }
    void swapChildren(const DisplayObject* first, const DisplayObject* second);
    void swapChildrenAt(int first, int second);
    bool contains(const DisplayObject* object) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Room for `count` children, so that adding up to that many allocates nothing.
    void reserveChildren(std::size_t count) { children_.reserve(count); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Whether children can be pointer targets (off: hits on them go to this container).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool value) { mouseChildren_ = value; }

    void collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const override;
    // A container draws nothing of its own, only its children.
    std::uint64_t bodyDigest() const override;
    std::uint64_t contentVersion() const override { return 0; }
    bool isInteractive() const override { return true; }
    Hit findPointerTarget(const Point& parentPoint) override;

protected:
    void notifyStage(const char* type) override;

private:
    int indexOf(const DisplayObject* child) const;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace boltreef::platform::display
