/*
 * Keeps the entries in a vector in walking order, beside a sorted map from each key to its index
 * in that vector. Lookups go through the map and then the vector, so the two must change together.
 * Adding appends to the vector and records the index; removing closes the gap and renumbers what
 * followed.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace engine {

/// A map that is walked in order of first insertion. As with a vector, adding or removing an entry moves the others.
template <class K, class V>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }

    int Size() const { return static_cast<int>(entries.size()); }
    bool Empty() const { return entries.empty(); }
    bool Contains(const K& key) const { return positions.contains(key); }

    /// The value or null. For use within one call; never store it.
    const V* Find(const K& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws if the key is missing.
    const V& At(const K& key) const {
        const V* value = Find(key);
        if (!value) Refuse("no entry with the key", key);
        return *value;
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    V ValueOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Throws if the key is taken.
    V& Add(const K& key, V value) {
        // The size before the append is the index the new entry is about to get. A taken key is
        // refused before the vector is touched.
        if (!positions.emplace(key, entries.size()).second) Refuse("a second entry with the key", key);
        return entries.emplace_back(key, std::move(value)).second;
    }

    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Add(key, V());
    }

    bool Remove(const K& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t removed = found->second;
        positions.erase(found);
        // The comparison counts as 1 or 0, so only entries behind the gap move down. With indexes
        // 0, 1 and 2 and 1 removed, 0 stays and 2 becomes 1. Removal therefore takes linear time.
        for (auto& [other, position] : positions) position -= position > removed;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
        return true;
    }

    void Clear() {
        positions.clear();
        entries.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

    // The key is writable through this iterator but must not be changed: `positions` holds its own
    // copy.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    [[noreturn]] static void Refuse(const char* problem, [[maybe_unused]] const K& key) {
        // The key appears in the message only when its type can be formatted; other key types
        // still compile.
        if constexpr (std::is_constructible_v<FormatArg, K>) throw Error(Format("{0} '{1}'", problem, key));
        throw Error(problem);
    }

    std::vector<std::pair<K, V>> entries;
    std::map<K, std::size_t> positions;
};

}  // namespace engine
