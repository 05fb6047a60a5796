#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"
#include "common/utils/Random.h"

namespace boltreef::common::utils {

// List helpers over std::vector. Items are compared with ==, which for pointers
// and std::shared_ptr is identity.
class ArrayUtil {
public:
    ArrayUtil() = delete;

    // The last element; ItemNotFoundError for an empty list.
    template <class T>
    static const T& lastItem(const std::vector<T>& list) {
        if (list.empty()) throw errors::ItemNotFoundError();
        return list.back();
    }

    // Removes the first occurrence; whether there was one.
    template <class T>
    static bool removeItem(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    // Removes every element that occurs in `items`; the number removed.
    template <class T>
    static std::size_t removeItems(std::vector<T>& list, const std::vector<T>& items) {
        return std::erase_if(list, [&](const T& element) { return contains(items, element); });
    }

    // As removeItem, but an absent item is an ItemNotFoundError.
    template <class T>
    static void removeItemSafe(std::vector<T>& list, const T& item) {
        if (!removeItem(list, item)) throw errors::ItemNotFoundError();
    }

    // Appends; an item already present is an ItemAlreadyExistsError.
    template <class T>
    static void addItemSafe(std::vector<T>& list, const T& item) {
        if (contains(list, item)) throw errors::ItemAlreadyExistsError();
        list.push_back(item);
    }

    // Appends when absent; whether it appended.
    template <class T>
    static bool pushUniqueItem(std::vector<T>& list, const T& item) {
        if (contains(list, item)) return false;
        list.push_back(item);
        return true;
    }

    // The number appended.
    template <class T>
    static std::size_t pushUniqueItems(std::vector<T>& list, const std::vector<T>& items) {
        std::size_t added = 0;
        for (const T& item : items) added += pushUniqueItem(list, item) ? 1 : 0;
        return added;
    }

    template <class T>
    static bool contains(const std::vector<T>& list, const T& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    // A uniformly random element; ItemNotFoundError for an empty list.
    template <class T>
    static const T& getRandomItem(const std::vector<T>& list, Random& random = Random::shared()) {
        if (list.empty()) throw errors::ItemNotFoundError();
        return list[randomIndex(list.size(), random)];
    }

    // Each element in turn, from index 0 up, is taken out and put back at a random index.
    template <class T>
    static void shuffle(std::vector<T>& list, Random& random = Random::shared()) {
        if (list.empty()) return;
        const int last = static_cast<int>(list.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            int target = geometry::MathUtil::randomInt(0, last, random);
            auto from = list.begin() + i;
            auto to = list.begin() + target;
            if (target > i) {
                std::rotate(from, from + 1, to + 1);
            } else if (target < i) {
                std::rotate(to, from, from + 1);
            }
        }
    }

    // `count` elements from distinct positions: each pick starts at a random position
    // and moves on (wrapping) past positions already taken.
    template <class T>
    static std::vector<T> getRandomItems(const std::vector<T>& list, std::size_t count, Random& random = Random::shared()) {
        if (count > list.size()) throw errors::ArgumentError("Source length is less then items requested");
        std::vector<bool> taken(list.size(), false);
        std::vector<T> result;
        result.reserve(count);
        while (result.size() < count) {
            std::size_t index = randomIndex(list.size(), random);
            while (taken[index]) index = (index + 1) % list.size();
            taken[index] = true;
            result.push_back(list[index]);
        }
        return result;
    }

    // Same length and every element of `a` occurs in `b` (counts are not compared).
    template <class T>
    static bool equals(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        return std::all_of(a.begin(), a.end(), [&](const T& item) { return contains(b, item); });
    }

    // A map from each element's key (a member pointer or a function of the element)
    // to the element; a later element with the same key replaces an earlier one.
    template <class T, class KeyOf>
    static auto toObject(const std::vector<T>& list, KeyOf keyOf) {
        using Key = std::decay_t<std::invoke_result_t<KeyOf&, const T&>>;
        std::map<Key, T> result;
        for (const T& item : list) result.insert_or_assign(std::invoke(keyOf, item), item);
        return result;
    }

private:
    static std::size_t randomIndex(std::size_t length, Random& random) {
        return static_cast<std::size_t>(std::trunc(random.next() * static_cast<double>(length)));
    }
};

}  // namespace boltreef::common::utils
