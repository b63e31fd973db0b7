/*
 * Passes press and release to the shared steps under the SpongeUse sound, the one PictureTool
 * stops on leaving.
 */
#include "GameContents/kits/washing_kit/instruments/Sponge.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Sponge::TurnOnEventTrigger()
{
    Press({.sound = WaitableSoundType::SpongeUse}, WashingSound::GenClip(&SoundsGen::Sponge));
}

void Sponge::TurnOffEventTrigger() { Release({.sound = WaitableSoundType::SpongeUse}); }

} // namespace GameContents::WashingKit
