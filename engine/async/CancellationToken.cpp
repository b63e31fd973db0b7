/*
 * Implements cancellation as a flag and a callback list in one state shared by sources and tokens.
 * Cancel runs the callbacks synchronously, and linked sources, timed cancellation and object-bound
 * tokens all build on that.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

bool IsCancellation(const std::exception_ptr& failure)
{
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void detail::CancelState::Cancel()
{
    if (canceled) return;
    // Set before the callbacks run, so a nested Cancel returns and a Register made from a callback
    // runs at once.
    canceled = true;
    // Callbacks may unregister others while the loop runs; that edits the emptied member list, so
    // entries already moved here still run.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, cb] : pending) {
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in cancellation callback: ") + e.what());
        }
    }
}

int CancellationToken::Register(std::function<void()> callback) const
{
    // Ids start at 1, which leaves 0 to mean nothing is registered; Unregister ignores it.
    if (!_state) return 0;
    if (_state->canceled) {
        callback();
        return 0;
    }
    int id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(int id) const
{
    if (!_state || id == 0) return;
    std::erase_if(_state->callbacks, [id](auto& entry) { return entry.first == id; });
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancelState> weak = linked._state;
    for (auto& t : tokens)
        t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
    return linked;
}

void CancellationTokenSource::CancelAfter(float seconds)
{
    std::weak_ptr<detail::CancelState> weak = _state;
    auto wait = Tasks::Delay(seconds, DelayType::UnscaledDeltaTime);
    wait.OnCompleted([weak, wait] {
        // A delay that ended canceled, as when the scheduler is destroyed, does not count as time
        // elapsed.
        if (!wait.IsCompletedSuccessfully()) return;
        if (auto s = weak.lock()) s->Cancel();
    });
}

CancellationToken GetCancellationTokenOnDestroy(Object* object)
{
    CancellationTokenSource source;
    if (!object || !object->IsAlive()) {
        source.Cancel();
        return source.Token();
    }
    auto token = source.Token();
    // The captured copy keeps the shared state alive until the object is destroyed.
    object->AddDestroyedCallback([source]() mutable { source.Cancel(); });
    return token;
}

} // namespace engine
