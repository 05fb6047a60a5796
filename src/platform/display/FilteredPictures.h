#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace boltreef::platform::display {

// The pictures an object with filters has been drawn as, one per look (what its body shows,
// where, and with which settings, as one digest): a filter that stays the same from frame to
// frame (a tint on a looping animation) is worked out once for each look of the loop, then the
// look is only shown. The object drops them when its filters are assigned again.
class FilteredPictures {
public:
    // At most this many looks of this many bytes in all; a new look then takes the place of
    // the one shown longest ago.
    static constexpr std::size_t MAX_PICTURES = 64;
    static constexpr std::size_t MAX_BYTES = 8u << 20;

    FilteredPictures();
    ~FilteredPictures();
    FilteredPictures(const FilteredPictures&) = delete;
    FilteredPictures& operator=(const FilteredPictures&) = delete;

    // The picture kept for `look`, or nullptr.
    cairo_surface_t* find(std::uint64_t look);
    // Keeps `picture` (taking over the caller's reference) for `look`.
    void keep(std::uint64_t look, cairo_surface_t* picture);
    std::size_t size() const { return entries_.size(); }
    // Drops every look, keeping the room for them.
    void clear();

private:
    struct Entry {
        std::uint64_t look;
        cairo_surface_t* picture;
        std::size_t bytes;
        std::uint64_t lastShown;
    };
    void drop(std::size_t index);

    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t shown_ = 0;
};

}  // namespace boltreef::platform::display
