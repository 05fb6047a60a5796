#pragma once
#include <cstdint>
#include <cstring>

namespace boltreef::platform::display {

// A 64-bit digest of what decides a picture (transforms, effects, content versions), built
// value by value; two equal digests stand for the same picture. Content versions come from one
// program-wide counter, so no two contents ever share one.
class PictureDigest {
public:
    void add(std::uint64_t value) {
        // splitmix64's finaliser over the running value: every bit of `value` reaches every bit.
        std::uint64_t z = value_ + 0x9e3779b97f4a7c15ull + (value ^ (value >> 29));
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        value_ = z ^ (z >> 31);
    }
    void add(double value) {
        // +0 and -0 draw alike.
        if (value == 0) value = 0;
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(bool value) { add(std::uint64_t{value ? 1u : 2u}); }
    void add(const void* pointer) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }

    std::uint64_t value() const { return value_; }

    // A version no content has had before: for a change, and for content that cannot tell
    // whether it changed (it never matches, so it is never taken from a cached picture).
    static std::uint64_t freshVersion() {
        static std::uint64_t counter = 0;
        return ++counter;
    }

private:
    std::uint64_t value_ = 0x6a09e667f3bcc909ull;
};

}  // namespace boltreef::platform::display
