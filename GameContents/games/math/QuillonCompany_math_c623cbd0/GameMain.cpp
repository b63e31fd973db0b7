/*
 * Sets the switches that turn the shared equation lesson into its endless form and picks its
 * voices. Intros and task voices come from the general lists by the current level, not by the
 * argument passed in, while praise comes from the lesson's own collection by the given index.
 */
#include "GameContents/games/math/QuillonCompany_math_c623cbd0/GameMain.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

namespace GameContents::QuillonCompany_math_c623cbd0 {

GameMain::GameMain()
{
    _endless = true;
    _fitsRowToCanvas = true;
    _matchesDoneNumbers = true;
    _rowFromPlainBlueprint = true;
    _slotsFromGetter = true;
}

// The praise is shuffled before the base Start, so whatever that sets going already finds the new
// order.
void GameMain::Start()
{
    _emoSounds.Shuffle();
    CopyEquationLesson::Start();
}

// The counter only times the shuffle; the clip itself is picked by the current level. With three
// intros, calls one to three raise it to 3, and the fourth sets it to 0, shuffles and leaves it at
// 1.
engine::AudioClipPtr GameMain::GetIntroSound(int)
{
    auto* general = LessonTemplate::Sounds::General();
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
    auto* general = LessonTemplate::Sounds::General();
    return general ? general->GetTaskSounIndexNoRange(_currentTaskIndex) : nullptr;
}

engine::AudioClipPtr GameMain::GetEmotionSound(int taskIndex) { return _emoSounds.GetEmotionIndexNoRange(taskIndex); }

engine::AudioClipPtr GameMain::GetFinishSound(int)
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    return sounds && sounds->S ? sounds->S->finishClip : nullptr;
}

// The index plays no part, because the voices are not tied to single tasks: each list only has to
// hold something.
std::string GameMain::WhyVoicesMissing(int)
{
    auto* general = LessonTemplate::Sounds::General();
    if (!general || general->GetIntroSoundCount() == 0) return "no introduction voices";
    if (general->GetTaskSoundCount() == 0) return "no task voices";
    if (_emoSounds.GetCollectionCount() == 0) return "no praise voices";
    return "";
}

} // namespace GameContents::QuillonCompany_math_c623cbd0
