#pragma once
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace boltreef::platform::display {

// A list for one event dispatch: room on the stack for the usual handful of entries, so dispatching (every
// pointer move, every timeline change) allocates nothing; more than that spill to the heap.
template <class T, std::size_t INLINE = 16>
class DispatchBuffer {
public:
    void push_back(T value) {
        if (size_ < INLINE) {
            inline_[size_++] = std::move(value);
            return;
        }
        if (spill_.empty()) {
            spill_.assign(std::make_move_iterator(inline_.begin()), std::make_move_iterator(inline_.end()));
        }
        spill_.push_back(std::move(value));
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return size_ > INLINE ? spill_[i] : inline_[i]; }

private:
    std::array<T, INLINE> inline_{};
    std::vector<T> spill_;
    std::size_t size_ = 0;
};

}  // namespace boltreef::platform::display
