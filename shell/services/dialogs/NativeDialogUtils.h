#pragma once
#include "engine/async/Task.h"

#include <functional>
#include <string>

namespace Velmora::Native {

// Fixed texts and thin wrappers that open a native alert at once (no queue). The task forms
// complete when the alert is closed.
class NativeDialogUtils {
public:
    static constexpr const char* s_noInternetMessage =
        "It seems like you are offline. Please check your internet connection and try again";
    static constexpr const char* s_unexpectedError = "Unexpected error occurred";
    static constexpr const char* s_OK = "OK";

    static void ShowNoInternetDialog(std::function<void()> onClosed);
    static engine::Task<> ShowNoInternetDialogAsync();
    static engine::Task<> ShowDialogAsync(const std::string& title, const std::string& message, const std::string& ok);
    static engine::Task<> ShowDialogAsync(const std::string& message, const std::string& ok);
    // True for `yes`, false for `no`.
    static engine::Task<bool> ShowDialogAsync(const std::string& title, const std::string& message,
                                              const std::string& yes, const std::string& no);
    static void ShowUnexpectedErrorDialog(std::function<void()> onClosed, bool logError);
    static engine::Task<> ShowUnexpectedErrorDialogAsync(bool logError);
};

} // namespace Velmora::Native
