#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelbar::Common {

// The object type of the core's JSON: members iterate in first-insertion order (documents and
// saved matches depend on it). Past a few members they are found through an ordered index, so
// reading an object of N members costs O(N log N) rather than the O(N^2) of a scanned list,
// whatever the member names: a hash with a fixed seed could be flooded with colliding names
// from outside. Small objects, the usual kind, keep the cheaper scan and no index. Only the
// operations nlohmann::basic_json uses on its object type are provided; the vector base is for
// iteration and comparison only.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMap : public std::vector<std::pair<const Key, T>, Allocator> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    IndexedMap() = default;
    explicit IndexedMap(const Allocator& alloc) : Container(alloc) {}
    template <class It>
    IndexedMap(It first, It last, const Allocator& alloc = Allocator()) : Container(alloc) {
        insert(first, last);
    }
    IndexedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : IndexedMap(init.begin(), init.end(), alloc) {}

    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (auto found = find(key); found != this->end()) {
            return {found, false};
        }
        Container::emplace_back(std::forward<K>(key), std::move(value));
        if (_indexed) {
            _index.emplace(this->back().first, this->size() - 1);
        } else if (this->size() > ScanSize) {
            Reindex();
        }
        return {std::prev(this->end()), true};
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](K&& key) const {
        return at(std::forward<K>(key));
    }

    template <class K>
    T& at(const K& key) {
        if (auto found = find(key); found != this->end()) {
            return found->second;
        }
        throw std::out_of_range("key not found");
    }
    template <class K>
    const T& at(const K& key) const {
        if (auto found = find(key); found != this->end()) {
            return found->second;
        }
        throw std::out_of_range("key not found");
    }

    template <class K>
    iterator find(const K& key) {
        return this->begin() + Offset(Position(View(key)));
    }
    template <class K>
    const_iterator find(const K& key) const {
        return this->begin() + Offset(Position(View(key)));
    }
    template <class K>
    size_type count(const K& key) const {
        return Position(View(key)) == this->size() ? 0 : 1;
    }

    template <class K, class = std::enable_if_t<!std::is_convertible_v<K, const_iterator>>>
    size_type erase(const K& key) {
        const auto found = find(key);
        if (found == this->end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        const auto from = static_cast<size_type>(first - this->begin());
        const auto removed = static_cast<size_type>(last - first);
        if (removed == 0) {
            return first;
        }
        if (_indexed) {
            for (auto it = first; it != last; ++it) {
                _index.erase(_index.find(std::string_view(it->first)));
            }
        }
        // The pairs hold a const key, so they are rebuilt in place rather than assigned.
        for (size_type to = from; to + removed < this->size(); ++to) {
            auto* slot = &this->data()[to];
            slot->~value_type();
            new (slot) value_type(std::move(this->data()[to + removed]));
        }
        for (size_type i = 0; i < removed; ++i) {
            Container::pop_back();
        }
        for (size_type i = from; _indexed && i < this->size(); ++i) {
            _index.find(std::string_view(this->data()[i].first))->second = i;
        }
        return this->begin() + Offset(from);
    }

    std::pair<iterator, bool> insert(const value_type& value) {
        return emplace(value.first, T(value.second));
    }
    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(value.first, std::move(value.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    void clear() noexcept {
        Container::clear();
        _index.clear();
        _indexed = false;
    }

    IndexedMap(const IndexedMap& other) = default;
    IndexedMap(IndexedMap&& other) noexcept
        : Container(std::move(other)),
          _index(std::move(other._index)),
          _indexed(std::exchange(other._indexed, false)) {
        other._index.clear();
    }
    IndexedMap& operator=(const IndexedMap& other) = default;
    IndexedMap& operator=(IndexedMap&& other) noexcept {
        Container::operator=(std::move(other));
        _index = std::move(other._index);
        _indexed = std::exchange(other._indexed, false);
        other._index.clear();
        return *this;
    }
    ~IndexedMap() = default;

private:
    // Up to this many members a scan is cheaper than keeping an index.
    static constexpr size_type ScanSize = 16;

    // The member's position, or size() when there is none.
    size_type Position(std::string_view key) const {
        if (_indexed) {
            const auto slot = _index.find(key);
            return slot == _index.end() ? this->size() : slot->second;
        }
        size_type position = 0;
        while (position < this->size() && this->data()[position].first != key) {
            ++position;
        }
        return position;
    }

    template <class K>
    static std::string_view View(const K& key) {
        return std::string_view(key);
    }
    static std::ptrdiff_t Offset(size_type position) {
        return static_cast<std::ptrdiff_t>(position);
    }
    void Reindex() {
        _index.clear();
        for (size_type i = 0; i < this->size(); ++i) {
            _index.emplace(this->data()[i].first, i);
        }
        _indexed = true;
    }

    // Keys are copied into the index: the vector's strings move when it grows. Positions stay
    // valid in a copy, so copies take the index as it is.
    std::map<std::string, size_type, std::less<>> _index;
    bool _indexed = false;
};

}  // namespace Zelbar::Common
