/*
 * Shows native alerts one after another. The first ShowMessageAsync call starts Show, a loop that
 * also drains whatever is queued while it runs; later callers only add to the queue and wait on
 * their own completion source. _isCurrentlyShowing decides between the two paths, and one
 * cancellation source covers each wait in the loop, so that Dispose can end it.
 */
#include "shell/services/dialogs/NativeDialogService.h"

#include "shell/services/IScreenOrientation.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeDialogs.h"

#include <exception>
#include <functional>

namespace Velmora::Native {

namespace {

// Drops the answer but still passes on completion, failure or cancellation to the caller.
engine::Task<> Discard(engine::Task<bool> task) { co_await task; }

} // namespace

NativeDialogService::NativeDialogService(std::shared_ptr<IScreenOrientation> screenOrientation,
                                         std::shared_ptr<engine::INativeDialogs> dialogs)
    : _screenOrientation(std::move(screenOrientation)), _dialogs(std::move(dialogs))
{
}

NativeDialogService::~NativeDialogService() { Dispose(); }

void NativeDialogService::Initialize()
{
    // Harmless to repeat: an existing source is kept, and none is created after disposal.
    if (!_cts && !_disposed) _cts.emplace();
}

void NativeDialogService::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    if (_cts) {
        // The source is moved out and the member cleared before cancelling, so code that runs in
        // response to the cancellation finds the service already disposed.
        auto cts = std::move(*_cts);
        _cts.reset();
        cts.Cancel();
    }
    // Queued callers would otherwise wait for a show that never comes.
    auto queued = std::move(_queue);
    // A moved-from deque has no guaranteed contents, so it is cleared explicitly.
    _queue.clear();
    for (auto& data : queued) data.CompletionSource.TrySetCanceled();
}

engine::INativeDialogs& NativeDialogService::Dialogs()
{
    return _dialogs ? *_dialogs : engine::NativeDialogs::Platform();
}

engine::Task<> NativeDialogService::ShowMessageAsync(const std::string& title, const std::string& message,
                                                     const std::string& buttonText)
{
    if (_disposed) return engine::Task<>::FromCanceled();
    // Creates the cancellation source if the container has not yet done so; _cts is dereferenced
    // below.
    Initialize();
    NativeDialogData data{title, message, buttonText, {}, {}, {}};
    if (_isCurrentlyShowing) {
        // The task must be taken before data is moved into the queue.
        auto signal = data.CompletionSource.GetTask();
        _queue.push_back(std::move(data));
        return signal;
    }
    return Discard(Show(std::move(data), _cts->Token()));
}

// Turns the alert's button callbacks into a task: true for the first button, false for the second.
// The lambdas hold copies of the completion source, since they run after this method has returned.
engine::Task<bool> NativeDialogService::OpenAlert(const NativeDialogData& data, engine::CancellationToken token)
{
    engine::TaskCompletionSource<bool> answer;
    if (data.SecondButtonText.empty()) {
        Dialogs().ShowAlert(data.Title, data.Message, data.FirstButtonText,
                            [answer]() mutable { answer.TrySetResult(true); });
    } else {
        Dialogs().ShowAlert(
            data.Title, data.Message, data.FirstButtonText, data.SecondButtonText,
            [answer]() mutable { answer.TrySetResult(true); }, [answer]() mutable { answer.TrySetResult(false); });
    }
    // Cancelling completes the wait even if no button is ever pressed. The Try forms let whichever
    // comes second, press or cancellation, pass without effect.
    int registration = token.Register([answer]() mutable { answer.TrySetCanceled(); });
    auto task = answer.GetTask();
    // One token serves the whole run, so each alert removes its registration when finished;
    // otherwise they would pile up with every message.
    task.OnCompleted([token, registration] { token.Unregister(registration); });
    return task;
}

// Takes data by value because the coroutine keeps using it after the caller's copy is gone, and
// reuses the variable for each queued message.
engine::Task<bool> NativeDialogService::Show(NativeDialogData data, engine::CancellationToken token)
{
    // Idle again however the run ends, so a cancelled run cannot leave later messages queued for ever.
    struct Busy {
        bool& flag;
        ~Busy() { flag = false; }
    } busy{_isCurrentlyShowing};
    _isCurrentlyShowing = true;

    bool answer = true;
    // Named first: GCC 12 destroys closure temporaries of a co_await expression twice.
    std::function<bool()> rotating = [this] { return _screenOrientation && _screenOrientation->IsChangingOrientation(); };
    for (;;) {
        co_await engine::Tasks::WaitWhile(rotating, token);
        co_await engine::Tasks::DelayFrame(3, token);
        answer = co_await OpenAlert(data, token);
        if (data.Callback) {
            try {
                data.Callback(answer);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("[NativeDialogService] dialog callback failed: ") + e.what());
            }
        }
        // Releases a queued caller as soon as its own alert closes. If B is queued while A shows,
        // B's task ends here, whereas A's ends only when the loop does.
        data.CompletionSource.TrySetResult();
        // The pause comes before the queue is checked and the busy flag is still set, so a message
        // arriving during it is queued and picked up next.
        co_await engine::Tasks::Delay(1.0f, token);
        if (_queue.empty()) break;
        data = std::move(_queue.front());
        _queue.pop_front();
    }
    co_return answer;
}

} // namespace Velmora::Native
