#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/events/Callback.h"

namespace boltreef::common::events {

// The value type of events that carry none.
struct NoValue {};

// One kind of happening of one owner. Listeners take nothing, the sender, or the
// sender and the dispatched value. Each listener is present at most once.
template <class SenderT, class ValueT = NoValue>
class EventSender {
public:
    using Sender = SenderT;
    using Value = ValueT;
    using Listener0 = Callback<>;
    using Listener1 = Callback<SenderT&>;
    using Listener2 = Callback<SenderT&, const ValueT&>;

    explicit EventSender(SenderT& sender) : sender_(&sender) {}
    EventSender(const EventSender&) = delete;
    EventSender& operator=(const EventSender&) = delete;

    void addListener(const Listener0& listener) {
        add(listener, [listener](SenderT&, const ValueT&) { listener(); });
    }
    void addListener(const Listener1& listener) {
        add(listener, [listener](SenderT& sender, const ValueT&) { listener(sender); });
    }
    void addListener(const Listener2& listener) { add(listener, [listener](SenderT& sender, const ValueT& value) { listener(sender, value); }); }

    template <class L> void removeListener(const L& listener) {
        if (!listener) throw errors::NullPointerError();
        auto it = find(listener.key());
        if (it == entries_.end()) throw errors::GameError("List doesn't contain such listener");
        entries_.erase(it);
    }

    template <class L> bool hasListener(const L& listener) const { return find(listener.key()) != entries_.end(); }

    std::size_t listenerCount() const { return entries_.size(); }

    // Listeners added during a dispatch wait for the next one; listeners removed
    // during it are still called in this one.
    void dispatch(const ValueT& value = ValueT{}) {
        if (entries_.empty()) return;
        if (entries_.size() == 1) {
            std::shared_ptr<const Entry> only = entries_.front();
            only->call(*sender_, value);
            return;
        }
        // Locals only from here: a listener may destroy this sender's owner, and so the sender.
        SenderT& sender = *sender_;
        const std::vector<std::shared_ptr<const Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) entry->call(sender, value);
    }

private:
    struct Entry {
        CallbackKey key;
        std::function<void(SenderT&, const ValueT&)> call;
    };

    template <class L, class F> void add(const L& listener, F&& call) {
        if (!listener) throw errors::NullPointerError();
        if (find(listener.key()) != entries_.end()) throw errors::GameError("List already contains such listener");
        entries_.push_back(std::make_shared<const Entry>(Entry{listener.key(), std::forward<F>(call)}));
    }

    auto find(const CallbackKey& key) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->key == key) return it;
        }
        return entries_.end();
    }

    SenderT* sender_;
    std::vector<std::shared_ptr<const Entry>> entries_;
};

}  // namespace boltreef::common::events
