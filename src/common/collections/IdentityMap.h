#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/errors/ContractErrors.h"

namespace boltreef::common::collections {

// The shared shape of ObjectMap and WeakObjectMap: entries keyed by the key object's
// identity (its address), the key held as `KeyHolder` (std::shared_ptr or std::weak_ptr).
// With weak keys an entry whose key has died is dropped on the next access, before
// a new object at the same address could be mistaken for it. Iteration (keys, values, the
// first entry of a value) follows insertion order, never addresses, so it is the same every run.
template <class K, class V, class KeyHolder>
class IdentityMap {
public:
    void set(const std::shared_ptr<K>& key, V value) {
        if (!key) throw errors::NullPointerError();
        purge();
        auto it = entries_.find(key.get());
        if (it != entries_.end()) {
            it->second.value = std::move(value);  // keeps its place in the order
            return;
        }
        entries_.emplace(key.get(), Entry{KeyHolder(key), std::move(value), nextOrder_++});
    }

    V* find(const K* key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        if (!isAlive(it->second.key)) {
            entries_.erase(it);
            return nullptr;
        }
        return &it->second.value;
    }
    const V* find(const K* key) const { return const_cast<IdentityMap*>(this)->find(key); }
    V* find(const std::shared_ptr<K>& key) { return find(key.get()); }
    const V* find(const std::shared_ptr<K>& key) const { return find(key.get()); }

    // ItemNotFoundError when the key is absent.
    const V& get(const K* key) const {
        const V* value = find(key);
        if (value == nullptr) throw errors::ItemNotFoundError();
        return *value;
    }

    bool removeKey(const K* key) {
        purge();
        return entries_.erase(key) != 0;
    }
    // Removes the first entry, in insertion order, holding that value.
    bool removeValue(const V& value) {
        purge();
        for (auto it : inOrder()) {
            if (it->second.value == value) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    std::size_t getLength() const {
        purge();
        return entries_.size();
    }
    bool isEmpty() const { return getLength() == 0; }
    bool containsKey(const K* key) const { return find(key) != nullptr; }
    bool containsValue(const V& value) const {
        purge();
        return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.second.value == value; });
    }
    std::vector<std::shared_ptr<K>> getKeys() const {
        purge();
        std::vector<std::shared_ptr<K>> keys;
        keys.reserve(entries_.size());
        for (auto it : inOrder()) keys.push_back(lock(it->second.key));
        return keys;
    }
    std::vector<V> getValues() const {
        purge();
        std::vector<V> values;
        values.reserve(entries_.size());
        for (auto it : inOrder()) values.push_back(it->second.value);
        return values;
    }

private:
    struct Entry {
        KeyHolder key;
        V value;
        std::uint64_t order;  // insertion serial
    };
    using Entries = std::map<const K*, Entry>;

    // The entries in insertion order.
    std::vector<typename Entries::iterator> inOrder() const {
        std::vector<typename Entries::iterator> ordered;
        ordered.reserve(entries_.size());
        for (auto it = entries_.begin(); it != entries_.end(); ++it) ordered.push_back(it);
        std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->second.order < b->second.order; });
        return ordered;
    }

    static bool isAlive(const std::shared_ptr<K>&) { return true; }
    static bool isAlive(const std::weak_ptr<K>& key) { return !key.expired(); }
    static std::shared_ptr<K> lock(const std::shared_ptr<K>& key) { return key; }
    static std::shared_ptr<K> lock(const std::weak_ptr<K>& key) { return key.lock(); }

    void purge() const {
        if constexpr (!std::is_same_v<KeyHolder, std::shared_ptr<K>>) {
            std::erase_if(entries_, [](const auto& e) { return !isAlive(e.second.key); });
        }
    }

    mutable Entries entries_;
    std::uint64_t nextOrder_ = 0;
};

// Keys held strongly: an entry lives until removed.
template <class K, class V>
using ObjectMap = IdentityMap<K, V, std::shared_ptr<K>>;

// Keys held weakly: an entry disappears once nothing else holds its key.
template <class K, class V>
using WeakObjectMap = IdentityMap<K, V, std::weak_ptr<K>>;

}  // namespace boltreef::common::collections
