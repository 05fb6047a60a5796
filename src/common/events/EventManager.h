#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/events/Callback.h"

namespace boltreef::common::events {

// Keeps track of subscriptions so that an owner can drop all of them at once.
// Own events are EventSenders; native ones are display objects (anything with
// addEventListener / removeEventListener taking type, callback and capture flag).
//
// A source may die before its subscriber: senders hand out a lifetime token and
// display objects a weak reference, and a record whose source is gone is simply
// forgotten.
class EventManager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    // Ends whatever is still registered.
    ~EventManager() {
        try {
            clearEvents();
        } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not throw
        }
    }

    template <class Sender, class Handler>
    void registerEvent(Sender& event, const Handler& handler) {
        if (indexOf(events_, &event, handler.key()) >= 0) throw errors::GameError("Event is already registered");
        event.addListener(handler);
        events_.push_back(
            Record{&event, {}, handler.key(), false, lifetimeOf(event), [&event, handler] { event.removeListener(handler); }});
    }

    template <class Sender, class Handler>
    void unregisterEvent(Sender& event, const Handler& handler) {
        int at = indexOf(events_, &event, handler.key());
        if (at < 0) throw errors::GameError("Event is not registered");
        Record record = std::move(events_[at]);
        events_.erase(events_.begin() + at);
        record.unsubscribe();
    }

    template <class Source, class Listener>
    void registerNativeEvent(Source& object, const std::string& type, const Listener& listener, bool useCapture = false) {
        if (indexOf(native_, &object, listener.key(), type, useCapture) >= 0) {
            throw errors::GameError("Event is already registered");
        }
        object.addEventListener(type, listener, useCapture);
        native_.push_back(Record{&object, type, listener.key(), useCapture, lifetimeOf(object),
                                 [&object, type, listener, useCapture] { object.removeEventListener(type, listener, useCapture); }});
    }

    template <class Source, class Listener>
    void unregisterNativeEvent(Source& object, const std::string& type, const Listener& listener, bool useCapture = false) {
        int at = indexOf(native_, &object, listener.key(), type, useCapture);
        if (at < 0) throw errors::GameError("Event is not registered");
        Record record = std::move(native_[at]);
        native_.erase(native_.begin() + at);
        record.unsubscribe();
    }

    // Own-event records first, in registration order, then native ones. Every record is
    // unsubscribed even when one fails; the first failure is rethrown afterwards.
    void clearEvents() {
        std::vector<Record> own = std::move(events_);
        std::vector<Record> native = std::move(native_);
        events_.clear();
        native_.clear();
        std::exception_ptr firstFailure;
        for (std::vector<Record>* records : {&own, &native}) {
            for (Record& record : *records) {
                try {
                    record.unsubscribe();
                } catch (...) {
                    if (!firstFailure) firstFailure = std::current_exception();
                }
            }
        }
        if (firstFailure) std::rethrow_exception(firstFailure);
    }

    std::size_t eventCount() const { return events_.size() + native_.size(); }

private:
    struct Record {
        const void* source;
        std::string type;
        CallbackKey key;
        bool useCapture;
        // Empty for a source that cannot say whether it still lives (it must outlive the record).
        std::weak_ptr<const void> sourceLifetime;
        std::function<void()> remove;
        bool tracked = !sourceLifetime.expired();
        void unsubscribe() {
            if (tracked && sourceLifetime.expired()) return;
            remove();
        }
    };

    template <class Source>
    static std::weak_ptr<const void> lifetimeOf(Source& source) {
        if constexpr (requires { source.lifetime(); }) {
            return source.lifetime();
        } else if constexpr (requires { source.weak_from_this(); }) {
            return source.weak_from_this();
        } else {
            return {};
        }
    }

    static int indexOf(const std::vector<Record>& records, const void* source, const CallbackKey& key,
                       const std::string& type = {}, bool useCapture = false) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Record& r = records[i];
            if (r.source == source && r.key == key && r.type == type && r.useCapture == useCapture) return int(i);
        }
        return -1;
    }

    std::vector<Record> events_;
    std::vector<Record> native_;
};

}  // namespace boltreef::common::events
