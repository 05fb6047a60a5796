/*
 * Keeps values under text keys in one ordered std::map, which every lookup, removal and listing
 * goes through. Lookups take a string_view and, thanks to std::less<>, compare it with the stored
 * strings without building a std::string. A missing key gives null from find, false from removeKey
 * and an exception from get.
 */
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/errors/ContractErrors.h"

namespace boltreef::common::collections {

// A map from text keys to values, iterated in key order. Values are compared
// with ==, which for pointers and std::shared_ptr is identity.
template <class V>
class StringMap {
public:
    using Storage = std::map<std::string, V, std::less<>>;

    // An existing key has its value overwritten in place: after set("a", 1) and set("a", 2) the
    // length is 1 and find("a") leads to 2.
    void set(std::string key, V value) { entries_.insert_or_assign(std::move(key), std::move(value)); }

    // The pointer leads into the map's own node, so it survives changes to other keys but dangles
    // once this entry is removed.
    V* find(std::string_view key) {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* find(std::string_view key) const { return const_cast<StringMap*>(this)->find(key); }

    // ItemNotFoundError when the key is absent.
    const V& get(std::string_view key) const {
        const V* value = find(key);
        if (value == nullptr) throw errors::ItemNotFoundError("Item not found: " + std::string(key));
        return *value;
    }

    bool removeKey(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    // Removes the first entry (in key order) holding that value.
    bool removeValue(const V& value) {
        // With "a" and "b" both holding 7, removing 7 erases "a" and leaves "b".
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.second == value; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    std::size_t getLength() const { return entries_.size(); }
    bool isEmpty() const { return entries_.empty(); }
    bool containsKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    bool containsValue(const V& value) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.second == value; });
    }
    std::vector<std::string> getKeys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    // Same key order as getKeys, so index i means the same entry in both lists while the map is
    // unchanged.
    std::vector<V> getValues() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Storage entries_;
};

}  // namespace boltreef::common::collections
