#pragma once
#include "engine/core/Behaviour.h"

namespace Velmora::UI {

// A scene component that shows one model value.
template <class T>
class ViewBase : public engine::Behaviour {
public:
    T Model{};

    void SetModel(T model)
    {
        Model = model;
        OnModelUpdated(std::move(model));
    }

protected:
    virtual void OnModelUpdated(T model) = 0;
};

} // namespace Velmora::UI
