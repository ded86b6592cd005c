// A dictionary that enumerates its entries in the order they were first added.
// The saved progress keys cells, units, planets and designs by dictionaries whose
// walk order the game rules depend on; a file read back enumerates in the order
// it was written. Keys need std::hash and ==. Erasing keeps the order of the rest.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using Entry = std::pair<const K, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<K, V>> entries) {
        for (auto& e : entries) (*this)[e.first] = e.second;
    }
    Dictionary(const Dictionary& other) { CopyFrom(other); }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    Dictionary& operator=(Dictionary&&) noexcept = default;

    // The value of key, added default-constructed at the end when absent.
    V& operator[](const K& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return it->second->second;
        _entries.emplace_back(key, V{});
        auto last = std::prev(_entries.end());
        _index.emplace(key, last);
        return last->second;
    }

    // Adds key with value at the end; false (and nothing changes) when key is present.
    bool Add(const K& key, V value) {
        if (_index.count(key)) return false;
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }

    iterator find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return _index.count(key) != 0; }

    // Removes key; false when it was absent.
    bool erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // The keys in enumeration order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_entries.size());
        for (auto& e : _entries) keys.push_back(e.first);
        return keys;
    }

    // Equal entries in the same order.
    bool operator==(const Dictionary& other) const {
        if (size() != other.size()) return false;
        auto a = begin();
        for (auto b = other.begin(); b != other.end(); ++a, ++b)
            if (!(a->first == b->first) || !(a->second == b->second)) return false;
        return true;
    }

private:
    void CopyFrom(const Dictionary& other) {
        for (auto& e : other._entries) Add(e.first, e.second);
    }

    std::list<Entry> _entries;
    std::unordered_map<K, iterator> _index;
};

}  // namespace engine
