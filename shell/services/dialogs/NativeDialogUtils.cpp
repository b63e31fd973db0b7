/*
 * Opens ready-made and custom alerts directly on the platform's dialogs, in a callback form and a
 * task form. One-button alerts all pass through OpenOneButton, and the task versions wrap it with
 * a completion source. There is no queue and no cancellation here: each call opens its alert at
 * once, and a returned task stays pending until the platform reports a button.
 */
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeDialogs.h"

namespace Velmora::Native {

namespace {

engine::INativeDialogs& Platform() { return engine::NativeDialogs::Platform(); }

// The callback may be empty; it is tested when the alert closes, because calling an empty
// std::function throws.
void OpenOneButton(const std::string& title, const std::string& message, const std::string& button,
                   std::function<void()> onClosed)
{
    Platform().ShowAlert(title, message, button, [onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

// Not a coroutine: the alert is requested during the call itself, even if the caller never awaits
// the task. The lambda's copy of the source keeps the completion reachable after this returns.
engine::Task<> OneButtonAsync(const std::string& title, const std::string& message, const std::string& button)
{
    engine::TaskCompletionSource<> closed;
    OpenOneButton(title, message, button, [closed]() mutable { closed.TrySetResult(); });
    return closed.GetTask();
}

} // namespace

void NativeDialogUtils::ShowNoInternetDialog(std::function<void()> onClosed)
{
    OpenOneButton("", s_noInternetMessage, s_OK, std::move(onClosed));
}

engine::Task<> NativeDialogUtils::ShowNoInternetDialogAsync() { return OneButtonAsync("", s_noInternetMessage, s_OK); }

engine::Task<> NativeDialogUtils::ShowDialogAsync(const std::string& title, const std::string& message,
                                                  const std::string& ok)
{
    return OneButtonAsync(title, message, ok);
}

// The two-text overload takes message and button, not title and message; the title is left empty.
engine::Task<> NativeDialogUtils::ShowDialogAsync(const std::string& message, const std::string& ok)
{
    return OneButtonAsync("", message, ok);
}

// Yields true for the yes button and false for no. Unlike the one-button path it calls the
// platform directly, since each button needs its own callback.
engine::Task<bool> NativeDialogUtils::ShowDialogAsync(const std::string& title, const std::string& message,
                                                      const std::string& yes, const std::string& no)
{
    engine::TaskCompletionSource<bool> answer;
    Platform().ShowAlert(
        title, message, yes, no, [answer]() mutable { answer.TrySetResult(true); },
        [answer]() mutable { answer.TrySetResult(false); });
    return answer.GetTask();
}

void NativeDialogUtils::ShowUnexpectedErrorDialog(std::function<void()> onClosed, bool logError)
{
    // Logged before the alert is opened, so the entry does not depend on the user closing it; pass
    // false where the failure has already been logged.
    if (logError) engine::Log::Error(s_unexpectedError);
    OpenOneButton("", s_unexpectedError, s_OK, std::move(onClosed));
}

engine::Task<> NativeDialogUtils::ShowUnexpectedErrorDialogAsync(bool logError)
{
    if (logError) engine::Log::Error(s_unexpectedError);
    return OneButtonAsync("", s_unexpectedError, s_OK);
}

} // namespace Velmora::Native
