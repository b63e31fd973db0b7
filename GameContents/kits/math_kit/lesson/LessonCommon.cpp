/*
 * Passes lesson voices on to the voice helper and sifts task indices by the reason given against
 * them.
 */
#include "GameContents/kits/math_kit/lesson/LessonCommon.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"

namespace GameContents::MathKit {

void PlayLessonVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> callback)
{
    LessonTemplate::VoiceOver::Speak(clip, true, dontHideMegaphoneOnce, std::move(callback));
}

std::vector<int> PlayableTaskIndices(int count, const std::function<std::string(int)>& whyUnplayable)
{
    std::vector<int> playable;
    for (int i = 0; i < count; ++i) {
        // Indices are asked in ascending order, so the result is sorted; NextPlayable and the word
        // problems' upper_bound search depend on that.
        auto why = whyUnplayable(i);
        if (why.empty()) playable.push_back(i);
        else engine::Log::Error("GameMain: task " + std::to_string(i) + " left out: " + why);
    }
    return playable;
}

} // namespace GameContents::MathKit
