#pragma once
#include <array>
#include <cstdint>
#include <cstring>

namespace boltreef::common::events {

// Identity of a callback: the same method bound to the same object gives equal
// keys; any other callable gets a key of its own when it is wrapped.
class CallbackKey {
public:
    CallbackKey() = default;

    // A fresh identity, equal only to copies of itself.
    static CallbackKey unique();

    template <class Object, class Method>
    static CallbackKey bound(const Object* object, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer too large");
        CallbackKey key;
        key.object_ = object;
        std::memcpy(key.method_.data(), &method, sizeof(Method));
        return key;
    }

    bool isEmpty() const { return object_ == nullptr && serial_ == 0; }
    bool operator==(const CallbackKey& other) const {
        return object_ == other.object_ && serial_ == other.serial_ && method_ == other.method_;
    }
    bool operator<(const CallbackKey& other) const {
        if (object_ != other.object_) return object_ < other.object_;
        if (serial_ != other.serial_) return serial_ < other.serial_;
        return method_ < other.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* object_ = nullptr;
    std::uint64_t serial_ = 0;
    MethodBytes method_{};
};

}  // namespace boltreef::common::events
