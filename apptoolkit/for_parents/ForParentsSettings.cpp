/*
 * Answers lookups on the pages' configuration and swaps the screen's rotation rules for the pages'
 * own and back. ApplyOrientation and ResetOrientation share one saved copy: the first fills it,
 * the second uses it up, so they are meant to be called in pairs, apply first. With own
 * orientation off, both leave the screen alone.
 */
#include "apptoolkit/for_parents/ForParentsSettings.h"

#include "engine/platform/ScreenSettings.h"

#include <algorithm>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

bool ForParentsSettings::IsHidden(const std::shared_ptr<PageData>& page) const
{
    // Compares shared pointers, so a page is hidden only if the list holds the very same object;
    // an equal Name is not enough.
    return std::find(HiddenPages.begin(), HiddenPages.end(), page) != HiddenPages.end();
}

std::string ForParentsSettings::GetThematicToggleLabel() const
{
    // The field hides the enum of the same name here, hence ForParents:: in the labels. It is a
    // plain int, so a value such as 7 can arrive and takes the default.
    switch (ThematicMode) {
    case int(ForParents::ThematicMode::Halloween): return "Halloween mode";
    case int(ForParents::ThematicMode::Christmas): return "Christmas mode";
    case int(ForParents::ThematicMode::Carnival): return "Carnival mode";
    case int(ForParents::ThematicMode::StPatrick): return "St. Patrick mode";
    default: return "Thematic mode";
    }
}

void ForParentsSettings::ApplyOrientation()
{
    if (!_hasOwnOrientation) return;
    using engine::ScreenSettings;
    // Read before the setters below overwrite these values.
    _saved = SavedOrientation{ScreenSettings::AutorotateToLandscapeLeft(), ScreenSettings::AutorotateToLandscapeRight(),
                              ScreenSettings::AutorotateToPortrait(), ScreenSettings::AutorotateToPortraitUpsideDown(),
                              ScreenSettings::Orientation()};
    const auto& own = _forParentsSceneOrientation;
    ScreenSettings::SetAutorotateToLandscapeLeft(own.OrientationLeft);
    ScreenSettings::SetAutorotateToLandscapeRight(own.OrientationRight);
    ScreenSettings::SetAutorotateToPortrait(own.OrientationTop);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(own.OrientationBottom);
    ScreenSettings::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

void ForParentsSettings::ResetOrientation()
{
    // Nothing was kept: restoring would put defaults over the app's own flags.
    if (!_hasOwnOrientation || !_saved) return;
    using engine::ScreenSettings;
    ScreenSettings::SetAutorotateToLandscapeLeft(_saved->left);
    ScreenSettings::SetAutorotateToLandscapeRight(_saved->right);
    ScreenSettings::SetAutorotateToPortrait(_saved->portrait);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(_saved->upsideDown);
    ScreenSettings::SetOrientation(_saved->orientation);
    // Once restored, the copy is dropped, so a repeated reset cannot overwrite flags the app has
    // changed since.
    _saved.reset();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
