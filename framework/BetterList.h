// A growable list with direct access to its buffer: the localisation reader keeps
// its scratch row in one and hands out the buffer without copying. The buffer's
// length is the capacity (an empty buffer stands for none); `size` elements from
// index 0 are in use. Growth goes to 32, then doubles. The indexer does not check
// the index against `size`; callers stay below it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace QXPackage {

template <class T>
class BetterList {
public:
    // Positive when left belongs after right.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    std::vector<T> buffer;
    int size = 0;

    T& operator[](int i) { return buffer[size_t(i)]; }
    const T& operator[](int i) const { return buffer[size_t(i)]; }
    int capacity() const { return int(buffer.size()); }

    void Add(T item) {
        if (size == capacity()) AllocateMore();
        buffer[size_t(size++)] = std::move(item);
    }

    // Inside [0, size) the later elements move up; any other index appends.
    void Insert(int index, T item) {
        if (size == capacity()) AllocateMore();
        if (index >= 0 && index < size) {
            for (int i = size; i > index; --i) buffer[size_t(i)] = std::move(buffer[size_t(i - 1)]);
            buffer[size_t(index)] = std::move(item);
            ++size;
        } else {
            buffer[size_t(size++)] = std::move(item);
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i)
            if (buffer[size_t(i)] == item) return i;
        return -1;
    }

    bool Remove(const T& item) {
        int i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        --size;
        for (int i = index; i < size; ++i) buffer[size_t(i)] = std::move(buffer[size_t(i + 1)]);
        buffer[size_t(size)] = T{};
    }

    // The last element, taken out; the default value when the list is empty.
    T Pop() {
        if (size == 0) return T{};
        --size;
        T item = std::move(buffer[size_t(size)]);
        buffer[size_t(size)] = T{};
        return item;
    }

    // Forgets the elements but keeps the buffer and what it holds.
    void Clear() { size = 0; }
    void Release() {
        buffer = std::vector<T>();
        size = 0;
    }

    void Trim() {
        if (size == 0) {
            buffer = std::vector<T>();
        } else if (capacity() > size) {
            std::vector<T> exact(static_cast<size_t>(size));
            for (int i = 0; i < size; ++i) exact[size_t(i)] = std::move(buffer[size_t(i)]);
            buffer = std::move(exact);
        }
    }

    // The list's own storage, trimmed to its size (empty when the list is).
    std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    // A stable exchange sort; each pass starts just before the first place where
    // the previous one found the order broken.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < size - 1; ++i) {
                if (comparer(buffer[size_t(i)], buffer[size_t(i + 1)]) > 0) {
                    std::swap(buffer[size_t(i)], buffer[size_t(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    // Walks from index 0 while the index is below `size`, read again at each step.
    template <class L, class V>
    class Iter {
    public:
        Iter(L* list, int index) : _list(list), _index(index) {}
        V& operator*() const { return _list->buffer[size_t(_index)]; }
        Iter& operator++() {
            ++_index;
            return *this;
        }
        bool operator!=(const Iter&) const { return _index < _list->size; }

    private:
        L* _list;
        int _index;
    };
    Iter<BetterList, T> begin() { return {this, 0}; }
    Iter<BetterList, T> end() { return {this, 0}; }
    Iter<const BetterList, const T> begin() const { return {this, 0}; }
    Iter<const BetterList, const T> end() const { return {this, 0}; }

private:
    void AllocateMore() {
        size_t grown = buffer.empty() ? 32 : std::max<size_t>(buffer.size() * 2, 32);
        std::vector<T> next(grown);
        for (size_t i = 0; i < buffer.size(); ++i) next[i] = std::move(buffer[i]);
        buffer = std::move(next);
    }
};

}  // namespace QXPackage
