#pragma once
#include "engine/platform/Date.h"

#include <functional>
#include <string>

namespace engine {

// The operating system's own alert dialogs and date picker. Every action runs exactly once,
// on the frame thread, when the dialog closes (the date-changed action on every change).
// Each Show returns the dialog's id.
class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;

    virtual int ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> onClosed) = 0;
    virtual int ShowAlert(const std::string& title, const std::string& message, const std::string& yesButton,
                          const std::string& noButton, std::function<void()> onYes, std::function<void()> onNo) = 0;
    // Opens on `initial`; `locale` (such as "en_US") only names the calendar's language.
    virtual int ShowDatePicker(Date initial, const std::string& locale, std::function<void(Date)> onChanged,
                               std::function<void(Date)> onClosed) = 0;
};

} // namespace engine
