/*
 * Looks up the lesson's voices for each task in the complete sound set. The intro, task and praise
 * lists run in parallel, so one task index picks an entry from each, and an index outside a list
 * gives a null clip. The finish voice ignores the index. WhyVoicesMissing repeats the same lookups
 * and names the first gap it meets, or returns an empty string.
 */
#include "GameContents/games/math/QuillonCompany_math_afc1210e/GameMain.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

namespace GameContents::QuillonCompany_math_afc1210e {

using LessonTemplate::EmotionSoundType;

namespace {

// The range is checked before the cast to size_t, so -1 gives null instead of a huge offset; in a
// list of three, index 2 is the last that gives a pointer. The pointer aims into the list itself
// and is good only while the list stays unchanged.
template <class T>
const T* Entry(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}

} // namespace

GameMain::GameMain() { _rightDropRestartsHints = true; }

engine::AudioClipPtr GameMain::GetIntroSound(int taskIndex)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    auto* clip = sounds ? Entry(sounds->S->introOneList, taskIndex) : nullptr;
    return clip ? *clip : nullptr;
}

engine::AudioClipPtr GameMain::GetTaskSound(int taskIndex)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    auto* clip = sounds ? Entry(sounds->S->introToList, taskIndex) : nullptr;
    return clip ? *clip : nullptr;
}

engine::AudioClipPtr GameMain::GetEmotionSound(int taskIndex)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    auto* est = sounds ? Entry(sounds->S->emotionsList, taskIndex) : nullptr;
    return est ? sounds->G->GetSoundByEmotion(*est) : nullptr;
}

engine::AudioClipPtr GameMain::GetFinishSound(int)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    if (!sounds) return nullptr;
    // The set's own finish clip comes first; the clip for its finish emotion stands in when there
    // is none.
    return sounds->S->finishClip ? sounds->S->finishClip : sounds->G->GetSoundByEmotion(sounds->S->finishEmotion);
}

std::string GameMain::WhyVoicesMissing(int index)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    if (!sounds) return "no sounds";
    if (!Entry(sounds->S->introOneList, index) || !Entry(sounds->S->introToList, index))
        return "no introduction or task voice for it";
    auto* est = Entry(sounds->S->emotionsList, index);
    if (!est) return "no praise word for it";
    if (!sounds->G->GetSoundByEmotion(*est)) return "no praise clip for its word";
    return "";
}

} // namespace GameContents::QuillonCompany_math_afc1210e
