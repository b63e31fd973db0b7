/*
 * Turns a press and a release of the brush into the shared Press and Release calls, which must
 * name the same zone and sound channel.
 */
#include "GameContents/kits/washing_kit/instruments/Brush.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Brush::TurnOnEventTrigger()
{
    // `_overrideSound` wins when set; otherwise the general comb clip is used.
    Press({.zone = _affectZoneGo, .sound = WaitableSoundType::BrushUse, .marksUse = _marksUse},
          _overrideSound ? _overrideSound : WashingSound::GenClip(&SoundsGen::Comb), _unpausePastLock);
}

void Brush::TurnOffEventTrigger()
{
    Release({.zone = _affectZoneGo, .sound = WaitableSoundType::BrushUse, .marksUse = _marksUse},
            _unpausePastLock ? ReleaseHint::OnceVoiced : ReleaseHint::Ask);
}

} // namespace GameContents::WashingKit
