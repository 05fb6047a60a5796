#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "common/events/CallbackKey.h"

namespace boltreef::common::events {

// A callable with an identity (CallbackKey). `Callback<>::bind(this, &T::m)`
// called twice gives two equal callbacks, which is how listener tables find an
// entry again; a lambda wrapped once keeps its identity in every copy.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
    Callback(F&& function)  // NOLINT: implicit on purpose, so lambdas pass as callbacks
        : function_(std::forward<F>(function)), key_(CallbackKey::unique()) {}

    template <class Object>
    static Callback bind(Object* object, void (Object::*method)(Args...)) {
        Callback callback;
        callback.function_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        callback.key_ = CallbackKey::bound(object, method);
        return callback;
    }

    void operator()(Args... args) const { function_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(function_); }
    const CallbackKey& key() const { return key_; }
    bool operator==(const Callback& other) const { return key_ == other.key_; }

private:
    std::function<void(Args...)> function_;
    CallbackKey key_;
};

}  // namespace boltreef::common::events
