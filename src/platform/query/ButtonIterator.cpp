/*
 * Flattens a button's state pictures and their subtrees into one list up front, which next() then
 * steps through by index.
 */
#include "platform/query/ButtonIterator.h"

#include "common/errors/ContractErrors.h"
#include "platform/query/DisplaySources.h"

namespace boltreef::platform::query {

ButtonIterator::ButtonIterator(const display::Button& button) {
    // A picture used for two states is listed twice with its descendants, since nothing here
    // removes duplicates.
    for (const DisplayItem& picture : {button.upState(), button.overState(), button.downState()}) {
        if (!picture) continue;
        items_.push_back(picture);
        if (const auto* container = dynamic_cast<const display::DisplayContainer*>(picture.get())) {
            std::vector<DisplayItem> below = descendantsOf(*container);
            items_.insert(items_.end(), below.begin(), below.end());
        }
    }
}

DisplayItem ButtonIterator::next() {
    if (!hasNext()) throw common::errors::ItemNotFoundError("No more button pictures");
    return items_[index_++];
}

}  // namespace boltreef::platform::query
