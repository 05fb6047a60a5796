#pragma once
#include <cstddef>
#include <vector>

#include "platform/display/Button.h"
#include "platform/query/Conditions.h"

namespace boltreef::platform::query {

// Walks a button's up, over and down pictures (missing ones skipped), each
// followed by its own descendants in fromDisplayTree order. The list is taken
// when the iterator is made.
class ButtonIterator {
public:
    explicit ButtonIterator(const display::Button& button);

    bool hasNext() const { return index_ < items_.size(); }
    // Past the end: ItemNotFoundError.
    DisplayItem next();
    const std::vector<DisplayItem>& items() const { return items_; }

private:
    std::vector<DisplayItem> items_;
    std::size_t index_ = 0;
};

}  // namespace boltreef::platform::query
