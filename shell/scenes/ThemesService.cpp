/*
 * Picks between two themes by a flag fixed at construction and the static thematic mode, and saves
 * a new choice through that same static class. Initialize hooks three relays onto the pop-up's
 * static events and Dispose unhooks them; `_relaying` makes repeated calls of either harmless.
 */
#include "shell/scenes/ThemesService.h"

#include "apptoolkit/thematic/ThematicMode.h"
#include "apptoolkit/thematic/ThematicPopUp.h"

namespace Velmora {

using PelloMi::ThematicMode;
using PelloMi::ThematicPopUp;

// A null config is replaced by a default-constructed one, so Current can dereference `_config`
// unchecked.
ThemesService::ThemesService(std::shared_ptr<const ThemesConfig> config, bool isThematicModeEnabled)
    : _isThematicsEnabled(isThematicModeEnabled), _config(config ? std::move(config) : std::make_shared<ThemesConfig>())
{
}

// The pop-up's events are static: a service gone without its dispose must not stay listed.
ThemesService::~ThemesService() { Dispose(); }

void ThemesService::Initialize()
{
    if (_relaying) return;
    _relaying = true;
    ThematicPopUp::OnPopUpActivatedAction().Add(this, &ThemesService::RelayShowed);
    ThematicPopUp::OnPopUpClosedAction().Add(this, &ThemesService::RelayClosed);
    ThematicPopUp::OnAcceptButtonClicked().Add(this, &ThemesService::RelayAccepted);
}

void ThemesService::Dispose()
{
    if (!_relaying) return;
    _relaying = false;
    ThematicPopUp::OnPopUpActivatedAction().Remove(this, &ThemesService::RelayShowed);
    ThematicPopUp::OnPopUpClosedAction().Remove(this, &ThemesService::RelayClosed);
    ThematicPopUp::OnAcceptButtonClicked().Remove(this, &ThemesService::RelayAccepted);
}

bool ThemesService::IsModeActive() const { return _isThematicsEnabled && ThematicMode::IsThematicModeEnabled(); }

bool ThemesService::HasChoice() const { return ThematicMode::HasChoice(); }

const Theme& ThemesService::Current() const
{
    return IsModeActive() ? _config->AlternativeTheme : _config->DefaultTheme;
}

void ThemesService::SetModeActive(bool isActive)
{
    // Saved first, so handlers run after the save. The event carries the requested value: with
    // `_isThematicsEnabled` false, SetModeActive(true) raises true while IsModeActive still
    // answers false.
    ThematicMode::SaveChoice(isActive);
    _modeActiveUpdated.Raise(isActive);
}

} // namespace Velmora
