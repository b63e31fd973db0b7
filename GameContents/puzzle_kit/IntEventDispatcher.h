#pragma once
#include <functional>
#include <vector>

namespace GameContents::PuzzleKit {

// An event whose listeners take one int (a piece's id).
class IntEventDispatcher {
public:
    void AddListener(std::function<void(int)> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    void Invoke(int value)
    {
        // A listener may add more; they hear the next raise.
        const auto listeners = _listeners;
        for (const auto& listener : listeners) listener(value);
    }
    size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<std::function<void(int)>> _listeners;
};

} // namespace GameContents::PuzzleKit
