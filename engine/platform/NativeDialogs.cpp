/*
 * Turns the callback dialogs into tasks. Each method makes a completion source, hands the dialog
 * callbacks that capture copies of it, and returns its task at once; the copies refer to the same
 * task, so a callback can complete it after the method has returned.
 */
#include "engine/platform/NativeDialogs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

DesktopNativeDialogs& NativeDialogs::Desktop() { return Engine::Current().Service<DesktopNativeDialogs>(); }

Task<int> NativeDialogs::ShowAlertAsync(INativeDialogs& dialogs, const std::string& title, const std::string& message,
                                        std::vector<std::string> buttons)
{
    if (buttons.empty()) {
        Log::Warning("Native dialog \"" + title + "\" has no buttons; showing \"OK\"");
        buttons.push_back("OK");
    } else if (buttons.size() > 2) {
        Log::Warning("Native dialog \"" + title + "\" has " + std::to_string(buttons.size()) +
                     " buttons; an alert shows at most two");
        // Cut before the branch below, so from there on the list holds one or two texts and
        // buttons[1] exists whenever it is read. Three buttons become the first two, and the
        // result is 0 or 1.
        buttons.resize(2);
    }
    TaskCompletionSource<int> source;
    if (buttons.size() == 1) {
        // The lambda is mutable because captured copies are otherwise const and TrySetResult
        // changes the source.
        dialogs.ShowAlert(title, message, buttons[0], [source]() mutable { source.TrySetResult(0); });
    } else {
        dialogs.ShowAlert(
            title, message, buttons[0], buttons[1], [source]() mutable { source.TrySetResult(0); },
            [source]() mutable { source.TrySetResult(1); });
    }
    return source.GetTask();
}

Task<> NativeDialogs::ShowMessageAsync(INativeDialogs& dialogs, const std::string& title, const std::string& message,
                                       const std::string& button)
{
    TaskCompletionSource<> source;
    dialogs.ShowAlert(title, message, button, [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

Task<bool> NativeDialogs::ShowConfirmAsync(INativeDialogs& dialogs, const std::string& title,
                                           const std::string& message, const std::string& yes, const std::string& no)
{
    TaskCompletionSource<bool> source;
    // The button order carries the answer: the first callback belongs to `yes`, the second to
    // `no`.
    dialogs.ShowAlert(
        title, message, yes, no, [source]() mutable { source.TrySetResult(true); },
        [source]() mutable { source.TrySetResult(false); });
    return source.GetTask();
}

Task<Date> NativeDialogs::PickDateAsync(INativeDialogs& dialogs, Date initial, const std::string& locale)
{
    TaskCompletionSource<Date> source;
    // The third argument is left null; the task completes only through the last callback, with the
    // date passed to it.
    dialogs.ShowDatePicker(initial, locale, nullptr, [source](Date date) mutable { source.TrySetResult(date); });
    return source.GetTask();
}

} // namespace engine
