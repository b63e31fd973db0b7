#pragma once
#include "httx/Utils/Errors.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Httx::Caches::Collections {

// A dictionary in access order, least recently used first: a successful TryGetValue moves the
// pair to the most recent end. No lock of its own; its owner serialises access.
template <class TKey, class TValue>
class LinkedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using List = std::list<Pair>;
    using const_iterator = typename List::const_iterator;

    // Read access: a present key moves to the most recent end. An absent key, or a value that
    // is none (a null pointer), raises a key-not-found error.
    TValue Get(const TKey& key)
    {
        TValue value{};
        if (!TryGetValue(key, value)) throw KeyNotFoundException("the given key was not present in the dictionary");
        if constexpr (requires { value == nullptr; }) {
            if (value == nullptr) throw KeyNotFoundException("the given key was not present in the dictionary");
        }
        return value;
    }
    // Write access: like Add, a present key is rejected.
    void Set(const TKey& key, TValue value) { Add(key, std::move(value)); }

    // Copies, in recency order, so the caller may change the dictionary while walking them.
    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(_policy.size());
        for (auto& p : _policy) keys.push_back(p.first);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(_policy.size());
        for (auto& p : _policy) values.push_back(p.second);
        return values;
    }

    // The value under `key` without moving it, or null when absent.
    const TValue* Find(const TKey& key) const
    {
        auto found = _impl.find(key);
        return found == _impl.end() ? nullptr : &found->second->second;
    }

    // Table lookup only: the order is left alone.
    bool ContainsKey(const TKey& key) const { return _impl.count(key) != 0; }

    // Appends at the most recent end; a present key raises the duplicate-key error and changes nothing.
    void Add(const TKey& key, TValue value)
    {
        if (_impl.count(key)) throw ArgumentException("An item with the same key has already been added.");
        _policy.emplace_back(key, std::move(value));
        _impl.emplace(key, std::prev(_policy.end()));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key)
    {
        auto found = _impl.find(key);
        if (found == _impl.end()) return false;
        _policy.erase(found->second);
        _impl.erase(found);
        return true;
    }
    // By the pair's key; its value is ignored.
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value)
    {
        auto found = _impl.find(key);
        if (found == _impl.end()) {
            value = TValue{};
            return false;
        }
        _policy.splice(_policy.end(), _policy, found->second);
        value = found->second->second;
        return true;
    }

    std::size_t Count() const { return _policy.size(); }
    bool IsReadOnly() const { return false; }
    void Clear()
    {
        _impl.clear();
        _policy.clear();
    }
    bool Contains(const Pair& pair) const
    {
        for (auto& p : _policy)
            if (p == pair) return true;
        return false;
    }
    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const
    {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _policy.size())
            throw ArgumentException("destination array is not long enough");
        std::copy(_policy.begin(), _policy.end(), array.begin() + std::ptrdiff_t(arrayIndex));
    }

    // Enumeration in recency order, least recently used first.
    const_iterator begin() const { return _policy.begin(); }
    const_iterator end() const { return _policy.end(); }

private:
    std::unordered_map<TKey, typename List::iterator> _impl;
    List _policy;
};

} // namespace Httx::Caches::Collections
