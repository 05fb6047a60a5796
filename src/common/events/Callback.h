#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "common/events/CallbackKey.h"
#include "common/events/InlineFunction.h"

namespace boltreef::common::events {

// A callable with an identity (CallbackKey). `Callback<>::bind(this, &T::m)`
// called twice gives two equal callbacks, which is how listener tables find an
// entry again; a lambda wrapped once keeps its identity in every copy.
//
// A callback may be guarded by a lifetime token: once the token has expired it
// does nothing when called, so a table that still holds it never reaches into
// an owner that has ended (engine components hand out such callbacks).
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
    Callback(F&& function)  // NOLINT: implicit on purpose, so lambdas pass as callbacks
        : function_(std::forward<F>(function)), key_(CallbackKey::unique()) {}

    // An object held by std::shared_ptr (enable_shared_from_this) is kept alive while the method runs.
    template <class Object>
    static Callback bind(Object* object, void (Object::*method)(Args...)) {
        Callback callback;
        callback.function_ = [object, method](Args... args) {
            if constexpr (requires { object->weak_from_this(); }) {
                const auto keepAlive = object->weak_from_this().lock();
                (object->*method)(std::forward<Args>(args)...);
            } else {
                (object->*method)(std::forward<Args>(args)...);
            }
        };
        callback.key_ = CallbackKey::bound(object, method);
        return callback;
    }

    // The same callback, silent once `guard` has expired. Equal to the unguarded one.
    Callback guardedBy(std::weak_ptr<const void> guard) const {
        Callback callback = *this;
        callback.guard_ = std::move(guard);
        callback.guarded_ = true;
        return callback;
    }

    void operator()(Args... args) const {
        if (guarded_) {
            // Held for the call, so the token cannot expire under a running callback's test.
            const std::shared_ptr<const void> alive = guard_.lock();
            if (!alive) return;
            function_(std::forward<Args>(args)...);
            return;
        }
        function_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }
    // True once the guard of a guarded callback has expired; such a callback never runs again.
    bool expired() const { return guarded_ && guard_.expired(); }
    bool isGuarded() const { return guarded_; }
    const std::weak_ptr<const void>& guard() const { return guard_; }
    const CallbackKey& key() const { return key_; }
    bool operator==(const Callback& other) const { return key_ == other.key_; }

private:
    InlineFunction<void(Args...)> function_;  // a bound method or a small lambda stays inside
    CallbackKey key_;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
};

}  // namespace boltreef::common::events
