/*
 * Holds a callable of any matching type by pairing raw storage with a pointer to a table of
 * functions made for that type. The constructor picks the inline or the heap table, and copying,
 * moving, calling and destroying then go through it without knowing the type. A null table pointer
 * marks an empty function, so it must be non-null only while the buffer holds a live target.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace boltreef::common::events {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

namespace inline_function_internal {
template <class T>
inline constexpr bool isStdFunction = false;
template <class Signature>
inline constexpr bool isStdFunction<std::function<Signature>> = true;
}  // namespace inline_function_internal

// A copyable callable like std::function, but one whose target of up to `Capacity` bytes lives
// inside it: wrapping, copying and moving a bound method or a lambda with a few captures never
// touch the heap. A larger target is kept on the heap, as std::function would keep it.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT: as std::function

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& function) {  // NOLINT: implicit, as std::function
        using Target = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target>) {
            if (function == nullptr) return;  // a null pointer makes an empty function
        } else if constexpr (inline_function_internal::isStdFunction<Target>) {
            if (!function) return;  // so does an empty std::function
        }
        if constexpr (fitsInside<Target>()) {
            ::new (static_cast<void*>(buffer_)) Target(std::forward<F>(function));
            ops_ = &inlineOps<Target>;
        } else {
            ::new (static_cast<void*>(buffer_)) Target*(new Target(std::forward<F>(function)));
            ops_ = &heapOps<Target>;
        }
    }

    InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
        if (ops_ != nullptr) ops_->copy(buffer_, other.buffer_);
    }
    InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
        if (ops_ != nullptr) {
            ops_->move(buffer_, other.buffer_);
            other.ops_ = nullptr;
        }
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            // Copying into a temporary first means that a throwing copy leaves this object
            // unchanged; the move that follows cannot throw.
            InlineFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            reset();
            if (other.ops_ != nullptr) {
                other.ops_->move(buffer_, other.buffer_);
                ops_ = other.ops_;
                other.ops_ = nullptr;
            }
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~InlineFunction() { reset(); }

    R operator()(Args... args) const {
        if (ops_ == nullptr) throw std::bad_function_call();
        // The target is called as a non-const lvalue, the form the constructor's constraint
        // tested, so a mutable lambda can change its state through a const wrapper.
        return ops_->call(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
    }
    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Whether a target of type F is kept inside, without a heap block.
    template <class F>
    static constexpr bool fitsInside() {
        // The move entry of the table is noexcept, so a target whose move may throw goes to the
        // heap, where moving only copies a pointer. With the default 48 bytes, a lambda capturing
        // six 8-byte pointers stays inside and a seventh sends it to the heap.
        return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;
    }

private:
    // The entries expect a live target and don't check for an empty function; callers test ops_
    // first.
    struct Ops {
        R (*call)(void* target, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* target) noexcept;
    };

    template <class T>
    static constexpr Ops inlineOps{
        [](void* target, Args&&... args) -> R { return std::invoke(*static_cast<T*>(target), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) T(*static_cast<const T*>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        },
        [](void* target) noexcept { static_cast<T*>(target)->~T(); },
    };
    // Here the buffer holds only a pointer to the target. Moving copies that pointer, so the
    // caller must clear the source's ops_ afterwards, or both would delete the same block.
    template <class T>
    static constexpr Ops heapOps{
        [](void* target, Args&&... args) -> R { return std::invoke(**static_cast<T**>(target), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) T*(new T(**static_cast<T* const*>(from))); },
        [](void* to, void* from) noexcept { ::new (to) T*(*static_cast<T**>(from)); },
        [](void* target) noexcept { delete *static_cast<T**>(target); },
    };

    void reset() noexcept {
        if (ops_ != nullptr) {
            // The object is marked empty before the target's destructor runs, so code reached from
            // that destructor sees an empty function and cannot destroy the target twice.
            const Ops* ops = ops_;
            ops_ = nullptr;
            ops->destroy(buffer_);
        }
    }

    // Never smaller than a pointer, since the heap form stores one here even when Capacity is 1.
    alignas(std::max_align_t) unsigned char buffer_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace boltreef::common::events
