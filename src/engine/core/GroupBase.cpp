/*
 * Keeps the children of a group as a doubly linked list threaded through the children themselves,
 * and passes initialization and disposal on to them. Ownership runs forward only: head_ owns the
 * first child and each next_ owns the one after it, while prev_, parent_ and tail_ merely point.
 * Adding links an element before initializing it, and removing disposes it before unlinking it, so
 * both run while parent_ is set. Lookups walk the same chain and hand out shared references.
 */
#include "engine/core/GroupBase.h"

#include "common/errors/ContractErrors.h"
#include "engine/core/Engine.h"

namespace boltreef::engine::core {

using common::errors::AlreadyDisposedError;
using common::errors::GameError;

// Children are released here, not disposed. One that is also held elsewhere lives on without links
// to this group.
GroupBase::~GroupBase() {
    // Release the chain front to back: a long list must not recurse through next_.
    ElementPtr child = std::move(head_);
    while (child) {
        ElementPtr next = std::move(child->next_);
        child->prev_ = nullptr;
        if (child->parent_ == this) child->parent_ = nullptr;
        child = std::move(next);
    }
}

void GroupBase::addComponent(ElementPtr element) {
    if (isDisposed()) throw AlreadyDisposedError();
    if (!element) throw common::errors::NullPointerError();
    if (element->parent_ != nullptr) throw GameError("Component is added to another group");
    // The tree must stay a tree: a group inside itself would own itself and initialize for ever.
    for (const ElementBase* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == element.get()) throw common::errors::ArgumentError("Component cannot be added into itself");
    }
    // Checked before linking: an element that cannot be initialized must not stay in the list.
    if (isInitialized() && element->isInitialized()) throw common::errors::AlreadyInitializedError();
    // The shared pointer is moved into the chain below, so the rest of the method works through
    // this raw one.
    ElementBase* raw = element.get();
    raw->parent_ = this;
    raw->prev_ = tail_;
    if (tail_ != nullptr) {
        tail_->next_ = std::move(element);
    } else {
        head_ = std::move(element);
    }
    tail_ = raw;
    ++childCount_;
    if (isInitialized()) raw->initialize(*engine());
}

void GroupBase::addComponents(const std::vector<ElementPtr>& elements) {
    // Elements are added one by one: when one throws, those before it stay in the group.
    for (const ElementPtr& element : elements) addComponent(element);
}

void GroupBase::removeComponent(ElementBase& element) {
    if (isDisposed()) throw AlreadyDisposedError();
    if (element.parent_ != this) throw GameError("Component is not added to this group");
    // The list may hold the only reference: keep the element alive until we are done.
    ElementPtr keepAlive = element.shared_from_this();
    if (element.isInitialized()) element.dispose();
    element.parent_ = nullptr;
    unlink(element);
}

void GroupBase::removeComponents(const std::vector<ElementPtr>& elements) {
    for (const ElementPtr& element : elements) removeComponent(*element);
}

void GroupBase::unlink(ElementBase& element) {
    // Takes over the owning reference, so emptying the slot cannot destroy the element halfway.
    // Unlinking B from A, B, C moves B here and C into next, points C back at A, then stores C in
    // A's next_.
    ElementPtr self = std::move(element.prev_ != nullptr ? element.prev_->next_ : head_);
    ElementPtr next = std::move(element.next_);
    if (next) {
        next->prev_ = element.prev_;
    } else {
        tail_ = element.prev_;
    }
    (element.prev_ != nullptr ? element.prev_->next_ : head_) = std::move(next);
    element.prev_ = nullptr;
    --childCount_;
}

GroupBase::ElementPtr GroupBase::getComponentByName(std::string_view name) const {
    for (ElementBase* child = head_.get(); child != nullptr; child = child->nextSibling()) {
        if (child->name() == name) return child->shared_from_this();
    }
    return nullptr;
}

bool GroupBase::removeComponentByName(std::string_view name) {
    // Only the first match in list order goes; siblings sharing the name need a call each.
    ElementPtr match = getComponentByName(name);
    if (!match) return false;
    removeComponent(*match);
    return true;
}

GroupBase::ElementPtr GroupBase::getComponentByPath(std::string_view path) const {
    const GroupBase* group = this;
    ElementPtr found;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find(PATH_SEPARATOR, start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The previous segment named an element that is not a group, so nothing can lie below it.
        // For "a/b" the first pass finds "a" and moves start to 2, and the second looks up "b"
        // inside it and returns that.
        if (group == nullptr) return nullptr;
        found = group->getComponentByName(segment);
        if (!found) return nullptr;
        if (end == std::string_view::npos) return found;
        group = dynamic_cast<const GroupBase*>(found.get());
        start = end + PATH_SEPARATOR.size();
    }
}

std::vector<GroupBase::ElementPtr> GroupBase::getComponentList() const {
    std::vector<ElementPtr> list;
    list.reserve(childCount_);
    for (ElementBase* child = head_.get(); child != nullptr; child = child->nextSibling()) {
        list.push_back(child->shared_from_this());
    }
    return list;
}

void GroupBase::initializeChildren(Engine& engine) {
    // Children appended during the walk (by a child's hook) are reached too.
    ElementPtr child = head_;
    while (child) {
        // A child that removes itself while initializing loses its next_ in unlink, so the way
        // onward is saved first.
        ElementPtr savedNext = child->next_;
        child->initialize(engine);
        child = child->parent_ == this ? child->next_ : std::move(savedNext);
    }
}

void GroupBase::disposeChildren() {
    // The list is emptied before the first dispose, so a child that looks at the group meanwhile
    // finds no children. Its own parent_ stays set until its dispose has returned.
    ElementPtr child = std::move(head_);
    tail_ = nullptr;
    childCount_ = 0;
    while (child) {
        ElementPtr next = std::move(child->next_);
        child->prev_ = nullptr;
        if (child->isInitialized() && !child->isDisposed()) child->dispose();
        child->parent_ = nullptr;
        child = std::move(next);
    }
}

}  // namespace boltreef::engine::core
