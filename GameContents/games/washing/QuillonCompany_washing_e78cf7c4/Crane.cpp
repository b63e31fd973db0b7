/*
 * Opens and closes the tap. Both ways turn the two handles and play the same sound; opening also
 * starts the stream and its running-water sound. Closing turns the handles at once, but
 * StopFlowCrtn lets the water run on for _waitFlowStop seconds.
 */
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Crane.h"

#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/WaitableSoundType.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

namespace {
using WashingKit::WashingSound::Gen;
void PlayOpenClose()
{
    auto* gen = Gen();
    if (auto* manager = LessonTemplate::SoundManager::Inst(); manager && gen) manager->PlaySound(gen->CraneOpenClose());
}
} // namespace

void Crane::SetHandles(bool open)
{
    for (auto* animator : {_blueAnimator.Get(), _redAnimator.Get()})
        if (animator) animator->SetBool(_openBoolParam, open);
}

void Crane::OpenCrane()
{
    _opened = true;
    SetHandles(true);
    PlayOpenClose();
    auto* gen = Gen();
    if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst(); helper && gen)
        helper->Play(gen->WaterRun(), WaitableSoundType::WaterFlow, true, true);
    if (_flowPs) _flowPs->Play();
}

void Crane::CloseCrane()
{
    // Opened() is false from here on, although the water still runs until the wait in StopFlowCrtn
    // is over.
    _opened = false;
    SetHandles(false);
    PlayOpenClose();
    StartRoutine(StopFlowCrtn());
}

void Crane::ShowSplashes()
{
    if (_splashPs) _splashPs->Play();
}

engine::Routine Crane::StopFlowCrtn()
{
    // The splashes stop before the wait and the stream after it. StopEmitting lets the drops
    // already in the air live out their time.
    if (_splashPs) _splashPs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    co_await engine::WaitForSeconds{_waitFlowStop};
    if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst()) helper->Stop(WaitableSoundType::WaterFlow);
    if (_flowPs) _flowPs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
