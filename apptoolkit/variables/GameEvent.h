#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace PelloMi {

class GameEventListener;

// A signal as a data asset: raising it calls every registered listener's response, the last
// registered first.
class GameEvent {
public:
    virtual ~GameEvent() = default;
    virtual void AddListener(GameEventListener* listener);
    virtual void RemoveListener(GameEventListener* listener);
    void Invoke();
    int ListenerCount() const { return int(_eventListeners.size()); }

private:
    std::vector<engine::Ref<GameEventListener>> _eventListeners;
};

// Answers a GameEvent with an editor-wired response while enabled.
class GameEventListener : public engine::Behaviour {
public:
    std::shared_ptr<GameEvent> _event;
    engine::Event<> _response;

    void OnEventInvoked() { _response.Raise(); }
    template <class V> void Fields(V& v) { v("_event", _event)("_response", _response); }

protected:
    void OnEnable() override
    {
        if (_event) _event->AddListener(this);
    }
    void OnDisable() override
    {
        if (_event) _event->RemoveListener(this);
    }
};

} // namespace PelloMi
