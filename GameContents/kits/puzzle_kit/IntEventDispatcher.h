#pragma once
#include <functional>
#include <vector>

namespace GameContents::PuzzleKit {

// An event whose listeners take the given arguments (a piece's id; the rotate puzzle's piece
// and its state).
template <class... Args>
class EventDispatcher {
public:
    void AddListener(std::function<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    void Invoke(Args... values)
    {
        // A listener may add more; they hear the next raise.
        const auto listeners = _listeners;
        for (const auto& listener : listeners) listener(values...);
    }
    size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<std::function<void(Args...)>> _listeners;
};

using IntEventDispatcher = EventDispatcher<int>;

} // namespace GameContents::PuzzleKit
