/*
 * Steps through the localization's language codes by key press and makes the chosen one current.
 * Start fills the code list, Update turns key presses into steps, and both step methods move the
 * shared index before Select applies it.
 */
#include "apptoolkit/locale/LocalizationChecker.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"

namespace PelloMi {

void LocalizationChecker::Start()
{
    if (!engine::Application::IsEditor()) engine::Object::Destroy(GetSceneObject());
    ReadLanguageCodes();
}

void LocalizationChecker::ReadLanguageCodes()
{
    _allLanguageCodes = engine::Localization::Instance().GetAllLanguagesCode(true);
    for (const auto& code : _allLanguageCodes) engine::Log::Info(code);
}

void LocalizationChecker::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) SwitchToNextLanguage();
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) SwitchToPreviosLanguage();
}

void LocalizationChecker::SwitchToNextLanguage()
{
    const int count = int(_allLanguageCodes.size());
    if (count == 0) return;
    // The first step in either direction selects entry 0 instead of moving, so the first language
    // is not skipped.
    if (_isFirstCall) {
        _isFirstCall = false;
        _currentCodeIndex = 0;
    } else {
        _currentCodeIndex = (_currentCodeIndex + 1) % count;
    }
    Select();
}

void LocalizationChecker::SwitchToPreviosLanguage()
{
    const int count = int(_allLanguageCodes.size());
    if (count == 0) return;
    if (_isFirstCall) {
        _isFirstCall = false;
        _currentCodeIndex = 0;
    } else {
        // Adding count keeps the left side from going negative, since % in C++ keeps the sign:
        // with 3 codes, index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
        _currentCodeIndex = (_currentCodeIndex + count - 1) % count;
    }
    Select();
}

// Needs a non-empty list and an index inside it; both callers check the count and wrap the index
// first.
void LocalizationChecker::Select()
{
    auto& localization = engine::Localization::Instance();
    _currentLanguage = localization.GetLanguageFromCode(_allLanguageCodes[size_t(_currentCodeIndex)], true);
    localization.SetCurrentLanguage(_currentLanguage);
}

} // namespace PelloMi
