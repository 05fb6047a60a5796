#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::query {

// Filters and maps a collection. The source is read afresh at the start of every
// terminal call (exists, count, findFirst, apply, select...), so a query over a
// display container sees the children it has at that moment. The condition and
// the mapper are replaced, not combined: where(c2) after where(c1) keeps only c2.
template <class T>
class Query {
public:
    using Item = T;
    using Items = std::vector<T>;
    using Source = std::function<Items()>;
    using Condition = std::function<bool(const T&)>;
    using Mapper = std::function<T(const T&)>;
    using Action = std::function<void(const T&)>;
    using Folder = std::function<T(const T&, const T&)>;

    // An empty source: NullPointerError.
    explicit Query(Source source) : source_(std::move(source)) {
        if (!source_) throw common::errors::NullPointerError();
    }

    // An empty condition accepts every item again.
    Query& where(Condition condition) {
        condition_ = std::move(condition);
        return *this;
    }
    // An empty mapper is the identity again.
    Query& map(Mapper mapper) {
        mapper_ = std::move(mapper);
        return *this;
    }

    bool exists() const { return firstMatch().has_value(); }

    std::size_t count() const {
        std::size_t n = 0;
        for (const T& item : source_()) {
            if (accepts(item)) ++n;
        }
        return n;
    }

    // Sets the mapper as map() does (none: the identity), then maps the first match.
    std::optional<T> findFirst(Mapper mapper = {}) {
        map(std::move(mapper));
        std::optional<T> first = firstMatch();
        if (first) return mapped(*first);
        return std::nullopt;
    }

    // Calls `action` with each mapped match, in collection order.
    void apply(const Action& action) const {
        if (!action) throw common::errors::NullPointerError();
        for (const T& item : source_()) {
            if (accepts(item)) action(mapped(item));
        }
    }

    // Sets the mapper as map() does (none: the identity), then lists the mapped matches.
    Items select(Mapper mapper = {}) {
        map(std::move(mapper));
        return selectRange(0);
    }

    // Skips the first `skip` matches, then collects mapped ones until `count` are
    // held; `count` 0 collects all that remain.
    Items selectRange(std::size_t count, std::size_t skip = 0) const {
        Items result;
        for (const T& item : source_()) {
            if (!accepts(item)) continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            result.push_back(mapped(item));
            if (count != 0 && result.size() == count) break;
        }
        return result;
    }

    // As select(), keeping only the first occurrence of each mapped value (==).
    Items selectUnique(Mapper mapper = {}) {
        Items all = select(std::move(mapper));
        Items result;
        result.reserve(all.size());
        if constexpr (requires(const T& v) { std::hash<T>{}(v); }) {
            std::unordered_set<T> seen;
            for (T& item : all) {
                if (seen.insert(item).second) result.push_back(std::move(item));
            }
        } else {
            for (T& item : all) {
                bool seen = false;
                for (const T& kept : result) {
                    if (kept == item) {
                        seen = true;
                        break;
                    }
                }
                if (!seen) result.push_back(std::move(item));
            }
        }
        return result;
    }

    // Folds the mapped matches: the first is the seed, each next gives folder(accumulated, item).
    // None when nothing matches; a single match is returned without calling the folder.
    std::optional<T> aggregate(const Folder& folder) const {
        if (!folder) throw common::errors::NullPointerError();
        std::optional<T> accumulated;
        for (const T& item : source_()) {
            if (!accepts(item)) continue;
            if (accumulated) {
                accumulated = folder(*accumulated, mapped(item));
            } else {
                accumulated = mapped(item);
            }
        }
        return accumulated;
    }

    // Shared-pointer items: select() / findFirst() cast to U; items that are not U are left out.
    template <class U>
    std::vector<std::shared_ptr<U>> selectAs()
        requires requires(const T& item) { std::dynamic_pointer_cast<U>(item); }
    {
        std::vector<std::shared_ptr<U>> result;
        for (const T& item : select()) {
            if (auto cast = std::dynamic_pointer_cast<U>(item)) result.push_back(std::move(cast));
        }
        return result;
    }

    template <class U>
    std::shared_ptr<U> findFirstAs()
        requires requires(const T& item) { std::dynamic_pointer_cast<U>(item); }
    {
        std::optional<T> first = findFirst();
        return first ? std::dynamic_pointer_cast<U>(*first) : nullptr;
    }

private:
    bool accepts(const T& item) const { return !condition_ || condition_(item); }
    T mapped(const T& item) const { return mapper_ ? mapper_(item) : item; }

    std::optional<T> firstMatch() const {
        for (const T& item : source_()) {
            if (accepts(item)) return item;
        }
        return std::nullopt;
    }

    Source source_;
    Condition condition_;
    Mapper mapper_;
};

namespace detail {
template <class C>
concept HasGetValues = requires(const C& c) { c.getValues(); };

template <class E>
concept PairLike = requires(const E& e) {
    e.first;
    e.second;
};

template <class C>
concept Collection = HasGetValues<C> || requires(const C& c) {
    std::begin(c);
    std::end(c);
};

// Constrained, so that asking it of a non-collection is a substitution failure: clang 14
// works out the return types of all `from` overloads before it checks their constraints.
template <Collection C>
auto valuesOf(const C& collection) {
    if constexpr (HasGetValues<C>) {
        return collection.getValues();
    } else {
        using Element = std::decay_t<decltype(*std::begin(collection))>;
        if constexpr (PairLike<Element>) {
            std::vector<std::decay_t<decltype(std::begin(collection)->second)>> values;
            for (const auto& entry : collection) values.push_back(entry.second);
            return values;
        } else {
            return std::vector<Element>(std::begin(collection), std::end(collection));
        }
    }
}

template <class C>
using ValueOf = typename decltype(valuesOf(std::declval<const C&>()))::value_type;
}  // namespace detail

// The items of a list, or the values of a map (std::map, StringMap, ObjectMap...).
// Copied now: later changes to the collection are not seen.
template <detail::Collection C>
Query<detail::ValueOf<C>> from(const C& collection) {
    auto values = detail::valuesOf(collection);
    return Query<detail::ValueOf<C>>([values = std::move(values)] { return values; });
}

// A shared collection is read at each terminal call. Nothing: NullPointerError.
template <detail::Collection C>
Query<detail::ValueOf<C>> from(const std::shared_ptr<C>& collection) {
    if (!collection) throw common::errors::NullPointerError();
    return Query<detail::ValueOf<C>>([collection] {
        auto values = detail::valuesOf(*collection);
        return std::vector<detail::ValueOf<C>>(std::begin(values), std::end(values));
    });
}

// The caller keeps the collection alive while the query is used. Nothing: NullPointerError.
template <detail::Collection C>
Query<detail::ValueOf<C>> from(const C* collection) {
    if (!collection) throw common::errors::NullPointerError();
    return Query<detail::ValueOf<C>>([collection] {
        auto values = detail::valuesOf(*collection);
        return std::vector<detail::ValueOf<C>>(std::begin(values), std::end(values));
    });
}

}  // namespace boltreef::platform::query
