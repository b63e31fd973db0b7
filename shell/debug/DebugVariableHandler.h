#pragma once
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace Velmora::DebugConsole::VariableHandlers {

// What the debug service starts and stops, whatever the variable type.
class DebugVariableHandlerBase : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    void Initialize() override = 0;
    void Dispose() override = 0;
};

// Applies a console variable's changes to a service. Values set while it is constructed do
// not reach OnUpdated: it subscribes only in Initialize. Subscribing twice (the container and
// the debug service both starting it) still calls OnUpdated once per change.
template <class T>
class DebugVariableHandler : public DebugVariableHandlerBase {
public:
    ~DebugVariableHandler() override { RemoveCallback(); }

    void Initialize() override { Subscribe(); }
    void Dispose() override { Unsubscribe(); }

protected:
    virtual T& Data() = 0;
    virtual void Subscribe()
    {
        if (_subscribed) return;
        _variable = &Data();
        _variable->OnChanged().Add(this, &DebugVariableHandler::OnChanged);
        _subscribed = true;
    }
    virtual void Unsubscribe() { RemoveCallback(); }
    virtual void OnUpdated(T& value) = 0;

private:
    void OnChanged(T& variable) { OnUpdated(variable); }
    // The variables outlive every handler; a handler must not stay on their lists.
    void RemoveCallback()
    {
        if (!_subscribed) return;
        _variable->OnChanged().Remove(this, &DebugVariableHandler::OnChanged);
        _subscribed = false;
    }

    T* _variable = nullptr;
    bool _subscribed = false;
};

} // namespace Velmora::DebugConsole::VariableHandlers
