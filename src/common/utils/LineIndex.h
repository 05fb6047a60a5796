#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace boltreef::common::utils {

// Line numbers of byte offsets in one text: the line starts are found once, and each
// look-up is a binary search, so naming the line of every node of a document stays cheap.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    // 1-based line of the byte at `offset`; offsets past the end lie on the last line.
    // 0 for a negative offset (unknown) or an index made of no text.
    int lineAt(std::ptrdiff_t offset) const;

private:
    std::vector<std::size_t> lineStarts_;  // byte offset of each line's first character
};

}  // namespace boltreef::common::utils
