#include "apptoolkit/variables/GameEvent.h"

#include <algorithm>

namespace PelloMi {

void GameEvent::AddListener(GameEventListener* listener)
{
    for (auto& l : _eventListeners)
        if (l.Get() == listener) return;
    _eventListeners.emplace_back(listener);
}

void GameEvent::RemoveListener(GameEventListener* listener)
{
    auto it = std::find_if(_eventListeners.begin(), _eventListeners.end(),
                           [&](const engine::Ref<GameEventListener>& l) { return l.Get() == listener; });
    if (it != _eventListeners.end()) _eventListeners.erase(it);
}

void GameEvent::Invoke()
{
    // The list is read again before each call, so a listener that leaves during its response
    // does not disturb the rest; one added during the pass waits for the next.
    for (int i = int(_eventListeners.size()) - 1; i >= 0; --i) {
        if (i >= int(_eventListeners.size())) continue;
        if (auto* listener = _eventListeners[size_t(i)].Get()) listener->OnEventInvoked();
    }
}

} // namespace PelloMi
