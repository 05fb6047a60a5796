/*
 * Holds rendered pictures by look digest under two limits, a count and a total of bytes. find and
 * keep stamp entries from one rising counter, and the lowest stamp is evicted first. keep does not
 * search for an entry with the same look, so it belongs after a find that missed.
 */
#include "platform/display/FilteredPictures.h"

#include <algorithm>

namespace boltreef::platform::display {

namespace {
std::size_t bytesOf(cairo_surface_t* picture) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(picture)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(picture));
}
}  // namespace

// Room for every look from the start: showing a kept look never allocates.
FilteredPictures::FilteredPictures() { entries_.reserve(MAX_PICTURES); }

FilteredPictures::~FilteredPictures() { clear(); }

void FilteredPictures::clear() {
    for (Entry& entry : entries_) cairo_surface_destroy(entry.picture);
    entries_.clear();
    bytes_ = 0;
}

cairo_surface_t* FilteredPictures::find(std::uint64_t look) {
    for (Entry& entry : entries_) {
        if (entry.look == look) {
            entry.lastShown = ++shown_;
            return entry.picture;
        }
    }
    return nullptr;
}

void FilteredPictures::keep(std::uint64_t look, cairo_surface_t* picture) {
    const std::size_t bytes = bytesOf(picture);
    if (bytes > MAX_BYTES) {
        cairo_surface_destroy(picture);
        return;
    }
    // With 7 MiB held, a 2 MiB picture evicts until at most 6 MiB remain.
    while (!entries_.empty() && (entries_.size() >= MAX_PICTURES || bytes_ + bytes > MAX_BYTES)) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastShown < b.lastShown; });
        drop(static_cast<std::size_t>(oldest - entries_.begin()));
    }
    entries_.push_back({look, picture, bytes, ++shown_});
    bytes_ += bytes;
}

void FilteredPictures::drop(std::size_t index) {
    cairo_surface_destroy(entries_[index].picture);
    bytes_ -= entries_[index].bytes;
    // Order carries no meaning, so the last entry fills the gap; bytes_ is lowered first because
    // this overwrites the entry's size.
    entries_[index] = entries_.back();
    entries_.pop_back();
}

}  // namespace boltreef::platform::display
