/*
 * Searches the table in order and stops at the first entry of the type, even when it has no clips.
 */
#include "apptoolkit/uikit/widgets/Sounds.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

engine::AudioClipPtr Sounds::GetSound(TypeSound typeSound) const
{
    for (const Sound& sound : _sounds) {
        if (sound.typeSound != typeSound) continue;
        return sound.clip.empty() ? nullptr : sound.clip.front();
    }
    return nullptr;
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
