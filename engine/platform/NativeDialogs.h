#pragma once
#include "engine/async/Task.h"
#include "engine/platform/DesktopNativeDialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Awaitable forms of the native dialogs, and shortcuts to the current engine's desktop
// dialogs. The task forms complete when the dialog closes (in the frame that delivers the
// button's action); a dialog still open when the engine goes away leaves its task canceled.
class NativeDialogs {
public:
    static DesktopNativeDialogs& Desktop();
    static INativeDialogs& Platform() { return Desktop(); }

    // An alert with one or two buttons; yields the index of the pressed one. No buttons
    // gives a single "OK"; buttons past the second are dropped (both logged).
    static Task<int> ShowAlertAsync(INativeDialogs& dialogs, const std::string& title, const std::string& message,
                                    std::vector<std::string> buttons);
    static Task<int> ShowAlertAsync(const std::string& title, const std::string& message,
                                    std::vector<std::string> buttons)
    {
        return ShowAlertAsync(Platform(), title, message, std::move(buttons));
    }
    // One button; completes when it is pressed.
    static Task<> ShowMessageAsync(INativeDialogs& dialogs, const std::string& title, const std::string& message,
                                   const std::string& button);
    static Task<> ShowMessageAsync(const std::string& title, const std::string& message, const std::string& button)
    {
        return ShowMessageAsync(Platform(), title, message, button);
    }
    // Two buttons; true for `yes`.
    static Task<bool> ShowConfirmAsync(INativeDialogs& dialogs, const std::string& title, const std::string& message,
                                       const std::string& yes, const std::string& no);
    static Task<bool> ShowConfirmAsync(const std::string& title, const std::string& message, const std::string& yes,
                                       const std::string& no)
    {
        return ShowConfirmAsync(Platform(), title, message, yes, no);
    }
    // The date the picker shows when it is closed.
    static Task<Date> PickDateAsync(INativeDialogs& dialogs, Date initial, const std::string& locale);
    static Task<Date> PickDateAsync(Date initial, const std::string& locale)
    {
        return PickDateAsync(Platform(), initial, locale);
    }

    // The current engine's modal (see DesktopNativeDialogs).
    static std::vector<NativeDialogRecord> Pending() { return Desktop().Pending(); }
    static std::optional<NativeDialogRecord> Top() { return Desktop().Top(); }
    static bool Answer(int button) { return Desktop().Answer(button); }
    static bool ChangeDate(Date date) { return Desktop().ChangeDate(date); }
    static bool CloseDatePicker() { return Desktop().CloseDatePicker(); }
    // Centre of a button of the top alert, for a simulated tap; nothing when there is none.
    static std::optional<Vector2> ButtonPoint(int button)
    {
        auto rect = Desktop().ButtonRect(button);
        if (!rect) return std::nullopt;
        return rect->Center();
    }
};

} // namespace engine
