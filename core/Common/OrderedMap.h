/*
 * Keeps the entries of a map in one vector, whose order is the iteration order. Lookups go through
 * Locate, a scan that compares keys one by one, and Find turns its result into a pointer or null
 * for Contains, At and Set to build on. Since the values live inside the vector, pointers,
 * references and iterators into the map last only until an insertion reallocates it or an erase
 * shifts its entries.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Errors.h"

namespace Zelbar::Common {

// A string-keyed map that iterates in first-insertion order; replacing a value keeps its place.
// The maps of a match hold a handful of entries, so a linear scan beats hashing here.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    V* Find(std::string_view key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(std::string_view key) const {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    V& At(std::string_view key) {
        if (V* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundError(MissingKeyMessage(key));
    }
    const V& At(std::string_view key) const {
        if (const V* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundError(MissingKeyMessage(key));
    }

    // Inserts at the end, or replaces the value of an existing key in place.
    void Set(std::string key, V value) {
        // Only the value is assigned, so the stored key and its position stay. The key is moved
        // from after this lookup, once it is known to be new.
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }

    bool Erase(std::string_view key) {
        auto it = Locate(key);
        if (it == entries_.end()) {
            return false;
        }
        // Later entries move up by one and keep their order. A key that is erased and set again
        // goes to the end.
        entries_.erase(it);
        return true;
    }

    // Room for n entries lets the map grow to that size without moving those already stored.
    void Reserve(std::size_t n) { entries_.reserve(n); }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // An index outside the map throws std::out_of_range and not KeyNotFoundError.
    const Entry& EntryAt(std::size_t index) const { return entries_.at(index); }

    // Values may be changed through these iterators, but keys should not be: a duplicate would
    // stay hidden, because Locate stops at the first match.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static std::string MissingKeyMessage(std::string_view key) {
        return "The given key '" + std::string(key) + "' was not present in the dictionary.";
    }
    iterator Locate(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& e) { return e.first == key; });
    }
    const_iterator Locate(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace Zelbar::Common
