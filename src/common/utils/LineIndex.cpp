/*
 * Records where each line begins, then numbers an offset by counting the starts at or before it.
 */
#include "common/utils/LineIndex.h"

#include <algorithm>

namespace boltreef::common::utils {

LineIndex::LineIndex(std::string_view text) {
    lineStarts_.push_back(0);
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        lineStarts_.push_back(i + 1);
}

int LineIndex::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0 || lineStarts_.empty()) return 0;
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

}  // namespace boltreef::common::utils
