#pragma once
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// A handle to a scene object that reads null once the object is destroyed. Scene objects are
// owned by their scene; everything else keeps Refs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object) {
            _anchor = static_cast<const Object*>(object)->GetAnchor();
            _ptr = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return (_anchor && _anchor->alive) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    // True when it once pointed at an object that is gone now.
    bool IsDestroyed() const { return _anchor && !_anchor->alive; }

    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // Both pointer forms, so that a comparison with a plain pointer never competes with the
    // built-in one reached through the conversion above.
    bool operator==(T* o) const { return Get() == o; }
    bool operator==(const T* o) const { return Get() == o; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    std::shared_ptr<detail::Anchor> _anchor;
    T* _ptr = nullptr;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const { return std::hash<const void*>()(r.Get()); }
};
