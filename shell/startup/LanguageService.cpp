/*
 * Flips the current language held by the shared engine::Localization instance; the component keeps
 * no state itself.
 */
#include "shell/startup/LanguageService.h"

#include "engine/platform/Localization.h"

namespace Velmora::Startup {

void LanguageService::SwitchLanguage()
{
    auto& localization = engine::Localization::Instance();
    localization.SetCurrentLanguage(localization.CurrentLanguage() == "Russian" ? "English" : "Russian");
}

} // namespace Velmora::Startup
