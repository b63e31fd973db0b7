/*
 * Turns the screen to landscape if an orientation service was given, then replaces the layout's
 * screen tags with the landscape one.
 */
#include "shell/layout/MenuOrientationManager.h"

#include "shell/layout/LayoutScreen.h"

namespace Velmora::UI {

void MenuOrientationManager::Initialize()
{
    if (_screenOrientation) _screenOrientation->SetLandscapeOrientation();
    LayoutScreen::ClearScreenTags();
    LayoutScreen::AddScreenTag(LandscapeTag);
}

} // namespace Velmora::UI
