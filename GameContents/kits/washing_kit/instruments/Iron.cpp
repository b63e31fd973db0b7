/*
 * Passes its press and release to the shared Press and Release, using the BrushUse sound its
 * constructor gave PictureTool, so that leaving stops the same sound a press started.
 */
#include "GameContents/kits/washing_kit/instruments/Iron.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Iron::TurnOnEventTrigger()
{
    Press({.animator = _myAnimator, .zone = _affectZoneGo, .sound = WaitableSoundType::BrushUse},
          _overrideSound ? _overrideSound : WashingSound::GenClip(&SoundsGen::Comb));
}

void Iron::TurnOffEventTrigger()
{
    Release({.animator = _myAnimator, .zone = _affectZoneGo, .sound = WaitableSoundType::BrushUse});
}

} // namespace GameContents::WashingKit
