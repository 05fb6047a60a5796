#pragma once
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <variant>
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

    void addListener(const Listener0& listener) { add(listener); }
    void addListener(const Listener1& listener) { add(listener); }
    void addListener(const Listener2& listener) { add(listener); }

    template <class L> void removeListener(const L& listener) {
        if (!listener) throw errors::NullPointerError();
        const Entries& current = entries();
        auto it = find(listener.key());
        if (it == current.end()) throw errors::GameError("List doesn't contain such listener");
        const bool othersLeft = std::any_of(current.begin(), current.end(), [&](const Entry& entry) { return &entry != &*it && !entry.expired(); });
        if (!othersLeft) {
            install(nullptr);
            return;
        }
        auto next = freshEntries(current.size() - 1);
        for (auto entry = current.begin(); entry != current.end(); ++entry) {
            if (entry != it && !entry->expired()) next->push_back(*entry);
        }
        install(std::move(next));
    }

    template <class L> bool hasListener(const L& listener) const {
        auto it = find(listener.key());
        return it != entries().end() && !it->expired();
    }

    std::size_t listenerCount() const { return entries().size(); }

    // A token that expires when this sender is destroyed, for subscribers that may outlive it
    // (EventManager checks it before unsubscribing). Made on first request, or with the first listener.
    std::weak_ptr<const void> lifetime() {
        if (!lifetime_) lifetime_ = std::make_shared<char>();
        return lifetime_;
    }

    // Listeners added during a dispatch wait for the next one; listeners removed during it are
    // still called in this one. The list is copied when it changes, never when it is dispatched,
    // so a dispatch allocates nothing. The copy goes into a list given up before (by the change
    // before, or by a dispatch that saw it replaced), so a listener that comes and goes allocates
    // nothing either once the lists have had their size.
    void dispatch(const ValueT& value = ValueT{}) {
        if (!entries_) return;
        // Locals only from here: a listener may change the list, or destroy this sender's owner
        // and so the sender, which the token tells.
        const std::weak_ptr<const void> alive = lifetime_;
        SenderT& sender = *sender_;
        std::shared_ptr<Entries> snapshot = entries_;
        for (const Entry& entry : *snapshot) entry.call(sender, value);
        if (alive.expired()) return;
        if (snapshot != entries_ && !spare_ && snapshot.use_count() == 1) {
            snapshot->clear();
            spare_ = std::move(snapshot);
        }
    }

private:
    struct Entry {
        std::variant<Listener0, Listener1, Listener2> listener;

        const CallbackKey& key() const {
            return std::visit([](const auto& held) -> const CallbackKey& { return held.key(); }, listener);
        }
        // A guarded listener whose owner has ended stays silent; it is dropped at the next change.
        bool expired() const {
            return std::visit([](const auto& held) { return held.expired(); }, listener);
        }
        void call(SenderT& sender, const ValueT& value) const {
            if (const auto* none = std::get_if<Listener0>(&listener)) {
                (*none)();
            } else if (const auto* withSender = std::get_if<Listener1>(&listener)) {
                (*withSender)(sender);
            } else {
                std::get<Listener2>(listener)(sender, value);
            }
        }
    };
    using Entries = std::vector<Entry>;

    template <class L> void add(const L& listener) {
        if (!listener) throw errors::NullPointerError();
        auto existing = find(listener.key());
        if (existing != entries().end() && !existing->expired()) {
            throw errors::GameError("List already contains such listener");
        }
        if (!lifetime_) lifetime_ = std::make_shared<char>();
        auto next = freshEntries(entries().size() + 1);
        for (const Entry& entry : entries()) {
            if (!entry.expired()) next->push_back(entry);
        }
        next->push_back(Entry{listener});
        install(std::move(next));
    }

    // An empty list with room for `capacity` entries: the spare one when nothing holds it.
    std::shared_ptr<Entries> freshEntries(std::size_t capacity) {
        std::shared_ptr<Entries> next;
        if (spare_ && spare_.use_count() == 1) {
            next = std::move(spare_);
        } else {
            next = std::make_shared<Entries>();
        }
        next->reserve(capacity);
        return next;
    }

    // Makes `next` the list; the one it replaces is emptied and kept as the spare unless a
    // running dispatch still holds it.
    void install(std::shared_ptr<Entries> next) {
        std::shared_ptr<Entries> previous = std::move(entries_);
        entries_ = std::move(next);
        if (!previous || previous.use_count() != 1) return;
        previous->clear();  // listeners' captures go now, as they did when the list was freed
        spare_ = std::move(previous);
    }

    const Entries& entries() const {
        static const Entries none;
        return entries_ ? *entries_ : none;
    }

    typename Entries::const_iterator find(const CallbackKey& key) const {
        const Entries& current = entries();
        return std::find_if(current.begin(), current.end(), [&](const Entry& entry) { return entry.key() == key; });
    }

    SenderT* sender_;
    std::shared_ptr<Entries> entries_;  // unchanged once installed; none while there are no listeners
    std::shared_ptr<Entries> spare_;    // an earlier list, empty, for the next change
    std::shared_ptr<const void> lifetime_;
};

}  // namespace boltreef::common::events
