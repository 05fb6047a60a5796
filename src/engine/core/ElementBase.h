#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/events/EventSender.h"

namespace boltreef::engine::core {

class Engine;
class GroupBase;

// One element of a running level's tree. Elements are always held by
// std::shared_ptr: a group keeps its children alive, other code may hold more
// references. Lifecycle: created -> initialized -> disposed, each step once.
class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    static constexpr std::string_view PATH_SEPARATOR = "/";
    using DisposeEvent = common::events::EventSender<ElementBase>;

    // Room for a generated name ("BitmapClipRenderer123"), so that an element made ahead and
    // added in play is named without allocating.
    static constexpr std::size_t NAME_ROOM = 31;

    ElementBase() { name_.reserve(NAME_ROOM); }
    virtual ~ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    // Short class name, the stem of generated names (PhysicsBody1) and of toString.
    virtual std::string_view className() const { return "ElementBase"; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Engine* engine() const { return engine_; }
    GroupBase* parent() const { return parent_; }
    bool isInitialized() const { return initialized_; }
    bool isDisposed() const { return disposed_; }

    // Created on first access, so elements nobody listens to carry none.
    DisposeEvent& disposeEvent();

    // Asks the parent to remove (and so dispose) this element.
    void removeSelf();
    // Names from below the engine down to this element, joined by "/".
    std::string getPath() const;
    // Lets a removed element be initialized again when re-added.
    void resetComponentState();

    void assertInitialized() const;
    void assertNotDisposed() const;
    void assertIsReady() const;

    virtual std::string toString() const;

    ElementBase* previousSibling() const { return prev_; }
    ElementBase* nextSibling() const { return next_.get(); }

protected:
    // Hooks of the lifecycle steps, for the engine core's own classes.
    virtual void initializeChildren(Engine&) {}
    virtual void disposeChildren() {}
    virtual void afterInitialize() {}
    virtual void beforeDispose() {}

private:
    friend class GroupBase;
    friend class Engine;

    void initialize(Engine& engine);
    void dispose();

    std::string name_;
    Engine* engine_ = nullptr;
    GroupBase* parent_ = nullptr;
    bool initialized_ = false;
    bool disposed_ = false;
    // Sibling links: the forward link owns the next sibling.
    ElementBase* prev_ = nullptr;
    std::shared_ptr<ElementBase> next_;
    std::unique_ptr<DisposeEvent> disposeEvent_;
};

}  // namespace boltreef::engine::core
