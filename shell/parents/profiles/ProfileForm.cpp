/*
 * Supplies the static helpers that the creation and editing screens call on their own inputs and
 * buttons. Reading and writing text tolerate a missing input, and names are compared after
 * Lowered. Nothing is kept between calls. The two refusals differ: RefuseFields can be awaited
 * until its dialog closes, while RefuseDuplicate returns without waiting for the answer.
 */
#include "shell/parents/profiles/ProfileForm.h"

#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Velmora::Parents {

using Native::NativeDialogUtils;

bool ProfileForm::IsBlank(const std::string& text)
{
    // An empty string is blank too, as all_of holds for an empty range. The unsigned char
    // parameter keeps isspace from getting a negative value.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

const std::string& ProfileForm::TextOf(const ProfileInput* input)
{
    // Static, so the returned reference stays valid when there is no input.
    static const std::string none;
    return input ? input->GetText() : none;
}

void ProfileForm::SetTextOf(ProfileInput* input, std::string text)
{
    if (input) input->SetText(std::move(text));
}

std::string ProfileForm::Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string ProfileForm::FormatDate(const engine::Date& date)
{
    char text[16];
    // March 5, 2015 gives "03/05/2015": ten characters and the terminator, within the 16 bytes.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

engine::Task<> ProfileForm::RefuseFields(engine::Button* saveButton)
{
    engine::Ref<engine::Button> button(saveButton);
    engine::Log::Error(s_fillFields);
    co_await NativeDialogUtils::ShowDialogAsync(s_fillFieldsTitle, s_fillFields, NativeDialogUtils::s_OK);
    engine::Log::Info("OK Button pressed");
    // The button may have gone while the dialog was open, hence the second lookup.
    if (auto* b = button.Get()) b->SetInteractable(true);
}

void ProfileForm::RefuseDuplicate()
{
    engine::Log::Error(s_duplicateName);
    // The message is a parameter, so the coroutine keeps its own copy. A capture would sit in the
    // temporary lambda, which ends with this statement while the dialog is still open.
    [](std::string message) -> engine::Task<> {
        co_await NativeDialogUtils::ShowDialogAsync("Error", message, NativeDialogUtils::s_OK);
        engine::Log::Info("OK Button pressed");
    }(s_duplicateName).Forget();
}

void ProfileForm::PickDate(std::function<void(const engine::Date&)> onDate)
{
    engine::NativeDialogs::Platform().ShowDatePicker(engine::Date::Today(), s_dateLocale, onDate, onDate);
}

} // namespace Velmora::Parents
