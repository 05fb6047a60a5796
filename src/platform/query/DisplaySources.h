#pragma once
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/query/Conditions.h"
#include "platform/query/Query.h"

namespace boltreef::platform::query {

using DisplayQuery = Query<DisplayItem>;

// Queries over the display tree. A container made with std::make_shared is kept
// alive by the query; one that is not must outlive it. Nothing: NullPointerError.

// The direct children, in child-index order.
DisplayQuery fromDisplay(const std::shared_ptr<const display::DisplayContainer>& container);
DisplayQuery fromDisplay(const display::DisplayContainer* container);

// Every descendant (not the container itself): all children of the container,
// then the subtree of its last non-empty child container, and so on (a stack).
DisplayQuery fromDisplayTree(const std::shared_ptr<const display::DisplayContainer>& container);
DisplayQuery fromDisplayTree(const display::DisplayContainer* container);

// A button's up, over and down pictures, each followed by its descendants (see ButtonIterator).
DisplayQuery fromButton(const std::shared_ptr<const display::Button>& button);
DisplayQuery fromButton(const display::Button* button);

// The lists behind the sources, read now.
std::vector<DisplayItem> childrenOf(const display::DisplayContainer& container);
std::vector<DisplayItem> descendantsOf(const display::DisplayContainer& container);

}  // namespace boltreef::platform::query
