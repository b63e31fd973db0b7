#include "GameContents/games/math/QuillonCompany_math_c623cbd0/GameMain.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/assets/Instantiate.h"

namespace GameContents::QuillonCompany_math_c623cbd0 {

namespace {

LessonTemplate::SoundsGen* GeneralSounds()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    return sounds && sounds->G ? sounds->G.get() : nullptr;
}

} // namespace

GameMain::GameMain()
{
    _endless = true;
    _fitsRowToCanvas = true;
    _matchesDoneNumbers = true;
}

void GameMain::Start()
{
    _emoSounds.Shuffle();
    CopyEquationLesson::Start();
}

std::shared_ptr<const MathKit::EquationTimings> GameMain::TakeTimings()
{
    auto* settings = Settings::Inst();
    return settings ? settings->Game : nullptr;
}

engine::AudioClipPtr GameMain::GetIntroSound(int)
{
    auto* general = GeneralSounds();
    if (!general) return nullptr;
    // A fresh order once every intro has been heard.
    if (_introSoundsSelected >= general->GetIntroSoundCount()) {
        _introSoundsSelected = 0;
        general->ShuffleIntroSounds();
    }
    ++_introSoundsSelected;
    return general->GetIntroSoundIndexNoRange(_currentTaskIndex);
}

engine::AudioClipPtr GameMain::GetTaskSound(int)
{
    auto* general = GeneralSounds();
    return general ? general->GetTaskSounIndexNoRange(_currentTaskIndex) : nullptr;
}

engine::AudioClipPtr GameMain::GetEmotionSound(int taskIndex) { return _emoSounds.GetEmotionIndexNoRange(taskIndex); }

engine::AudioClipPtr GameMain::GetFinishSound(int)
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    return sounds && sounds->S ? sounds->S->finishClip : nullptr;
}

MathKit::EquationLine* GameMain::RowBlueprint() const
{
    return CommonObjects ? CommonObjects->EquationLinePref.Get() : nullptr;
}

LessonTemplate::HLGHelper* GameMain::SlotGroupFor(int count) const
{
    if (_hlgGetter) return _hlgGetter->GetInstanceFor(count);
    // Layout settings cannot name scene blueprints; a scene without a getter uses its shape's group.
    auto* pref = CommonObjects ? CommonObjects->GetLayoutGroupForNm() : nullptr;
    return pref ? engine::Instantiate(pref) : nullptr;
}

std::string GameMain::WhyVoicesMissing(int)
{
    auto* general = GeneralSounds();
    if (!general || general->GetIntroSoundCount() == 0) return "no introduction voices";
    if (general->GetTaskSoundCount() == 0) return "no task voices";
    if (_emoSounds.GetCollectionCount() == 0) return "no praise voices";
    return "";
}

} // namespace GameContents::QuillonCompany_math_c623cbd0
