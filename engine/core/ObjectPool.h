#pragma once
#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Keeps released items for reuse instead of making and destroying them again. `T` is what the
// pool hands out: a pointer or handle (a scene object, a component, a shared pointer) or a
// small value.
//
//   ObjectPool<SceneObject*> pool({.create = [&] { return prefab->Instantiate(); },
//                                  .onGet = [](SceneObject* o) { o->SetActive(true); },
//                                  .onRelease = [](SceneObject* o) { o->SetActive(false); },
//                                  .onDestroy = [](SceneObject* o) { Object::Destroy(o); },
//                                  .capacity = 8, .mostKept = 32});
//
// Get takes the most recently released item (or makes one) and calls onGet; Release calls
// onRelease and keeps the item, or, when `mostKept` items are kept already, calls onDestroy
// instead. Releasing an item that is kept already is refused with a log line.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> create;                  // required
        std::function<void(T&)> onGet;              // each Get, kept or new
        std::function<void(T&)> onRelease;          // each accepted Release
        std::function<void(T&)> onDestroy;          // items not kept, and every kept item on Clear
        std::size_t capacity = 10;                  // room reserved for kept items at first
        std::size_t mostKept = 10000;               // kept items beyond this are destroyed
        // Kept items failing it (destroyed meanwhile) are dropped by Get instead of handed out.
        std::function<bool(const T&)> isValid = nullptr;
    };

    explicit ObjectPool(Options options) : _options(std::move(options))
    {
        if (_options.mostKept == 0) {
            Log::Error("ObjectPool: mostKept must be at least 1; 1 is used");
            _options.mostKept = 1;
        }
        _kept.reserve(std::min(_options.capacity, _options.mostKept));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get()
    {
        T item;
        if (_options.isValid)
            while (!_kept.empty() && !_options.isValid(_kept.back())) {
                _kept.pop_back();
                --_countAll;
            }
        if (_kept.empty()) {
            item = _options.create();
            ++_countAll;
        } else {
            item = std::move(_kept.back());
            _kept.pop_back();
        }
        if (_options.onGet) _options.onGet(item);
        return item;
    }

    // False (and nothing happens) when the item is kept by the pool already.
    bool Release(T item)
    {
        if (std::find(_kept.begin(), _kept.end(), item) != _kept.end()) {
            Log::Error("ObjectPool: an item released twice is ignored");
            return false;
        }
        if (_options.onRelease) _options.onRelease(item);
        if (_kept.size() < _options.mostKept) {
            _kept.push_back(std::move(item));
        } else {
            if (_options.onDestroy) _options.onDestroy(item);
            --_countAll;
        }
        return true;
    }

    // Destroys every kept item; items handed out stay counted as active.
    void Clear()
    {
        auto kept = std::move(_kept);
        _kept.clear();
        for (auto& item : kept)
            if (_options.onDestroy) _options.onDestroy(item);
        _countAll -= kept.size();
    }

    // Items made and not destroyed, handed out, and kept.
    std::size_t CountAll() const { return _countAll; }
    std::size_t CountActive() const { return _countAll - _kept.size(); }
    std::size_t CountInactive() const { return _kept.size(); }

private:
    Options _options;
    std::vector<T> _kept;
    std::size_t _countAll = 0;
};

} // namespace engine
