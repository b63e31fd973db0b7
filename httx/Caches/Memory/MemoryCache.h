#pragma once
#include "httx/Caches/Memory/Item.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Httx::Caches::Memory {

// Mapped results kept in process memory: a capacity in items, a time to live per item,
// optional sweeps of expired items every N puts, and a callback told about every value that
// leaves (evicted, swept, or replaced under its key) so its owner can release it. Every read
// and write takes the cache's lock, so one cache serves any thread. `MemoryCache<>` (values
// of any type) is the one the request context holds.
template <class T = std::any>
class MemoryCache {
public:
    static constexpr std::int32_t PutCollectDisabled = -1;
    static constexpr std::int32_t CollectEveryPut = 0;
    static constexpr std::int32_t DefaultMaxAge = INT32_MAX;

    using EvictCallback = std::function<void(const T& value, bool isExpired)>;

    // A capacity below 1 cannot evict anything; it is raised to 1 (with a warning).
    explicit MemoryCache(std::int32_t size, std::int32_t maxAge = DefaultMaxAge,
                         std::int32_t collectFrequency = PutCollectDisabled, EvictCallback onEvictValueCallback = nullptr)
        : _size(size), _maxAge(maxAge), _collectFrequency(collectFrequency),
          _onEvictValueCallback(std::move(onEvictValueCallback)), _collectAfter(collectFrequency)
    {
        if (_size < 1) {
            engine::Log::Warning("[Httx] memory cache capacity " + std::to_string(size) + " is below 1; using 1");
            _size = 1;
        }
    }
    MemoryCache(const MemoryCache&) = delete;
    MemoryCache& operator=(const MemoryCache&) = delete;

    // Stores `value` under `key` for `ttl` milliseconds. When the cache is full the least
    // recently used item leaves first; a value still under `key` is then replaced (and handed
    // to the callback unless it is the very same value).
    void Put(const std::string& key, T value, std::int32_t ttl)
    {
        std::lock_guard lock(_selfLock);
        TryCollect();
        // A full cache gives up its least recently used item first, even when `key` is among
        // the items; that may be the item `key` replaces.
        if (std::int32_t(_cacheImpl.size()) >= _size) RemoveFirst();
        auto found = _cacheImpl.find(key);
        if (found != _cacheImpl.end()) {
            if (_onEvictValueCallback && !SameValue(found->second->Value(), value))
                _onEvictValueCallback(found->second->Value(), false);
            _lruPolicy.erase(found->second);
            _cacheImpl.erase(found);
        }
        _lruPolicy.emplace_back(key, std::move(value), ttl);
        _cacheImpl[key] = std::prev(_lruPolicy.end());
    }
    void Put(const std::string& key, T value) { Put(key, std::move(value), _maxAge); }

    // The live value under `key` (which becomes the most recently used), else `defaultFunc()`
    // when given, else the default of T. An expired item is neither returned nor moved.
    T Get(const std::string& key, const std::function<T()>& defaultFunc = nullptr)
    {
        std::optional<T> value;
        {
            std::lock_guard lock(_selfLock);
            auto found = _cacheImpl.find(key);
            if (found != _cacheImpl.end() && !found->second->Expired()) {
                _lruPolicy.splice(_lruPolicy.end(), _lruPolicy, found->second);
                value.emplace(found->second->Value());
            }
        }
        if (value) return std::move(*value);
        if (defaultFunc) return defaultFunc();
        return T{};
    }

    std::int32_t Size() const { return _size; }
    std::int32_t MaxAge() const { return _maxAge; }
    std::int32_t CollectFrequency() const { return _collectFrequency; }
    std::size_t Count() const
    {
        std::lock_guard lock(_selfLock);
        return _cacheImpl.size();
    }
    // Keys from least to most recently used (for tests and diagnostics).
    std::vector<std::string> Keys() const
    {
        std::lock_guard lock(_selfLock);
        std::vector<std::string> keys;
        for (auto& item : _lruPolicy) keys.push_back(item.Key());
        return keys;
    }

private:
    using List = std::list<Item<T>>;

    static bool SameValue(const T& a, const T& b)
    {
        if constexpr (std::equality_comparable<T>) return a == b;
        else return false;
    }

    void RemoveFirst()
    {
        if (_lruPolicy.empty()) return;
        auto first = _lruPolicy.begin();
        if (_onEvictValueCallback) _onEvictValueCallback(first->Value(), false);
        _cacheImpl.erase(first->Key());
        _lruPolicy.erase(first);
    }

    void TryCollect()
    {
        if (_collectAfter < 0) return; // sweeps are off
        if (_collectAfter == 0) {
            // Expiry is decided once per item, so an item is either kept or released, never both.
            List live;
            std::vector<const Item<T>*> expired;
            std::unordered_map<std::string, typename List::iterator> table;
            for (auto& item : _lruPolicy) {
                if (item.Expired()) {
                    expired.push_back(&item);
                    continue;
                }
                live.push_back(item);
                table[item.Key()] = std::prev(live.end());
            }
            if (_onEvictValueCallback)
                for (auto* item : expired) _onEvictValueCallback(item->Value(), true);
            _lruPolicy.swap(live);
            _cacheImpl.swap(table);
            _collectAfter = _collectFrequency;
        }
        _collectAfter = std::max(_collectAfter - 1, 0);
    }

    mutable std::mutex _selfLock;
    std::int32_t _size;
    std::int32_t _maxAge;
    std::int32_t _collectFrequency;
    EvictCallback _onEvictValueCallback;
    std::int32_t _collectAfter;
    std::unordered_map<std::string, typename List::iterator> _cacheImpl;
    List _lruPolicy;
};

} // namespace Httx::Caches::Memory
