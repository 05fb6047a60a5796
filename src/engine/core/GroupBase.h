#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ElementBase.h"

namespace boltreef::engine::core {

// An element with an ordered list of children (an intrusive doubly linked list:
// adding and removing are constant time). Lookups see direct children only.
class GroupBase : public ElementBase {
public:
    using ElementPtr = std::shared_ptr<ElementBase>;

    GroupBase() = default;
    ~GroupBase() override;

    std::string_view className() const override { return "GroupBase"; }

    // Appends the element; initializes it at once when this group is initialized.
    virtual void addComponent(ElementPtr element);
    void addComponents(const std::vector<ElementPtr>& elements);
    // Disposes the element (if initialized) and unlinks it.
    virtual void removeComponent(ElementBase& element);
    void removeComponents(const std::vector<ElementPtr>& elements);

    ElementPtr getComponentByName(std::string_view name) const;
    bool removeComponentByName(std::string_view name);
    // Descends one level per "/"-separated segment; none as soon as one is missing.
    ElementPtr getComponentByPath(std::string_view path) const;
    // A snapshot, safe to iterate while the group changes.
    std::vector<ElementPtr> getComponentList() const;

    template <class T>
    std::shared_ptr<T> getComponentByType() const {
        for (ElementBase* child = head_.get(); child != nullptr; child = child->nextSibling()) {
            if (auto* match = dynamic_cast<T*>(child)) return std::shared_ptr<T>(child->shared_from_this(), match);
        }
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> getComponentsByType() const {
        std::vector<std::shared_ptr<T>> result;
        for (ElementBase* child = head_.get(); child != nullptr; child = child->nextSibling()) {
            if (auto* match = dynamic_cast<T*>(child)) result.emplace_back(child->shared_from_this(), match);
        }
        return result;
    }

    template <class T>
    bool removeComponentByType() {
        std::shared_ptr<T> match = getComponentByType<T>();
        if (!match) return false;
        removeComponent(*match);
        return true;
    }

    ElementBase* firstChild() const { return head_.get(); }
    ElementBase* lastChild() const { return tail_; }
    std::size_t childCount() const { return childCount_; }

protected:
    void initializeChildren(Engine& engine) override;
    void disposeChildren() override;

private:
    void unlink(ElementBase& element);

    ElementPtr head_;
    ElementBase* tail_ = nullptr;
    std::size_t childCount_ = 0;
};

}  // namespace boltreef::engine::core
