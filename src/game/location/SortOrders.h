#pragma once

namespace boltreef::game::location {

// Processing order of level items by kind: static scenery first, moving things next,
// foreground machinery (which looks for what is already built) last.
struct SortOrders {
    static constexpr int NONE = -1;  // the item keeps its place in the document
    static constexpr int JOINTS = 1;
    static constexpr int STATIC = 2;
    static constexpr int DYNAMIC = 3;
    static constexpr int PLAYER = 4;
    static constexpr int FRONT = 5;
};

}  // namespace boltreef::game::location
