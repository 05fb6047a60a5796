/*
 * Turns display containers and buttons into queries whose sources rebuild their item list at each
 * terminal call. The raw-pointer overloads wrap their argument with holdIfShared and pass it to
 * the shared-pointer overloads, whose lambdas capture that pointer. The lists themselves come from
 * childrenOf, descendantsOf and ButtonIterator.
 */
#include "platform/query/DisplaySources.h"

#include "common/errors/ContractErrors.h"
#include "platform/query/ButtonIterator.h"

namespace boltreef::platform::query {

namespace {

using display::Button;
using display::DisplayContainer;

// Keeps a shared-owned object alive inside the query; others are the caller's to keep.
template <class T>
std::shared_ptr<const T> holdIfShared(const T* object) {
    if (!object) throw common::errors::NullPointerError();
    std::shared_ptr<const display::DisplayObject> owner = object->weak_from_this().lock();
    // Shares the owner's reference count but points at the object as T, so the query keeps it
    // alive without a second deleter.
    if (owner) return std::shared_ptr<const T>(owner, object);
    // Compares non-null although it has no owner, so it passes the null checks in the overloads
    // below.
    return std::shared_ptr<const T>(std::shared_ptr<const T>(), object);  // non-owning
}

}  // namespace

std::vector<DisplayItem> childrenOf(const DisplayContainer& container) {
    const int count = container.numChildren();  // read once, when the walk starts
    std::vector<DisplayItem> items;
    items.reserve(count);
    // The live bound ends the walk if the container shrinks meanwhile; children beyond the first
    // count are left out.
    for (int i = 0; i < count && i < container.numChildren(); ++i) items.push_back(container.getChildAt(i));
    return items;
}

std::vector<DisplayItem> descendantsOf(const DisplayContainer& root) {
    std::vector<DisplayItem> items;
    // Last in, first out: a root holding A(a1) and B(b1) gives A, B, b1, a1.
    std::vector<const DisplayContainer*> pending{&root};
    while (!pending.empty()) {
        const DisplayContainer* container = pending.back();
        pending.pop_back();
        for (const DisplayItem& child : container->children()) {
            items.push_back(child);
            const auto* inner = dynamic_cast<const DisplayContainer*>(child.get());
            if (inner && inner->numChildren() > 0) pending.push_back(inner);
        }
    }
    return items;
}

DisplayQuery fromDisplay(const DisplayContainer* container) {
    return fromDisplay(holdIfShared(container));
}

DisplayQuery fromDisplay(const std::shared_ptr<const DisplayContainer>& container) {
    if (!container) throw common::errors::NullPointerError();
    return DisplayQuery([container] { return childrenOf(*container); });
}

DisplayQuery fromDisplayTree(const DisplayContainer* container) {
    return fromDisplayTree(holdIfShared(container));
}

DisplayQuery fromDisplayTree(const std::shared_ptr<const DisplayContainer>& container) {
    if (!container) throw common::errors::NullPointerError();
    return DisplayQuery([container] { return descendantsOf(*container); });
}

DisplayQuery fromButton(const Button* button) { return fromButton(holdIfShared(button)); }

DisplayQuery fromButton(const std::shared_ptr<const Button>& button) {
    if (!button) throw common::errors::NullPointerError();
    return DisplayQuery([button] { return ButtonIterator(*button).items(); });
}

}  // namespace boltreef::platform::query
