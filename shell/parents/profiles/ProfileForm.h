#pragma once
#include "engine/async/Task.h"
#include "engine/platform/Date.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Velmora::Parents {

// The text inputs of the profile screens.
using ProfileInput = engine::InputField;

// What the profile creation and editing screens share: the input checks, their dialogs and
// the birth-date picker.
struct ProfileForm {
    static constexpr const char* s_fillFields = "Please fill all fields correctly";
    static constexpr const char* s_fillFieldsTitle = "Login Error";
    static constexpr const char* s_duplicateName = "You already have profile with this name.";
    static constexpr const char* s_dateLocale = "en_US";

    static bool IsBlank(const std::string& text);
    static const std::string& TextOf(const ProfileInput* input);
    static void SetTextOf(ProfileInput* input, std::string text);
    static std::string Lowered(std::string text);
    // "MM/dd/yyyy".
    static std::string FormatDate(const engine::Date& date);
    // Logs and shows the fill-all-fields dialog; the save button comes back once it is closed.
    static engine::Task<> RefuseFields(engine::Button* saveButton);
    // Logs and shows the duplicate-name dialog.
    static void RefuseDuplicate();
    // Opens the date picker on today; every change and the closing call `onDate`.
    static void PickDate(std::function<void(const engine::Date&)> onDate);
};

} // namespace Velmora::Parents
