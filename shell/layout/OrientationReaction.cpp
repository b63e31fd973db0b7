/*
 * Compares the layout's resolution version with the last one seen on each update and applies the
 * orientation when they differ.
 */
#include "shell/layout/OrientationReaction.h"

#include "shell/layout/LayoutScreen.h"

namespace Velmora::UI {

void OrientationReaction::Apply()
{
    // Stored before the virtual call, so a version change made during that call is noticed on the
    // next update.
    _seenVersion = LayoutScreen::ResolutionVersion();
    ApplyOrientation(LayoutScreen::IsPortrait());
}

void OrientationReaction::OnEnable() { Apply(); }

void OrientationReaction::Update()
{
    if (LayoutScreen::ResolutionVersion() != _seenVersion) Apply();
}

} // namespace Velmora::UI
