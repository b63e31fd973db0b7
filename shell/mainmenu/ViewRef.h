#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Navigation::MainMenu {

// A presenter's hold on its view: a scene view reads null once its object is destroyed; a
// plain object (a test's view) is held as given.
template <class I>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(I* view) : _view(view)
    {
        if (auto* object = dynamic_cast<engine::Object*>(view)) {
            _anchor = engine::Ref<engine::Object>(object);
            _isSceneObject = true;
        }
    }
    I* Get() const { return (!_isSceneObject || _anchor) ? _view : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* _view = nullptr;
    engine::Ref<engine::Object> _anchor;
    bool _isSceneObject = false;
};

} // namespace Velmora::Navigation::MainMenu
