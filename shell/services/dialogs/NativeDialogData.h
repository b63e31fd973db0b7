#pragma once
#include "engine/async/Task.h"

#include <functional>
#include <string>

namespace Velmora::Native {

// One queued message.
struct NativeDialogData {
    std::string Title;
    std::string Message;
    std::string FirstButtonText;  // the only button, or "yes"
    std::string SecondButtonText; // empty: a one-button alert
    std::function<void(bool)> Callback;
    engine::TaskCompletionSource<> CompletionSource; // signalled when the alert has closed
};

} // namespace Velmora::Native
