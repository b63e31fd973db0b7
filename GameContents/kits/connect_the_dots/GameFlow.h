#pragma once
#include "GameContents/kits/connect_the_dots/DotPicture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameContents::ConnectTheDots::GameFlow {

// Speaks a voice under the megaphone, without the repeat button; a scene without a voice
// player, or a missing clip, runs the callback at once.
void Speak(const engine::AudioClipPtr& clip, std::function<void()> callback = {});
void SetShowHintButtonAfterMegaphone(bool value);
// The tapped target ends the hint: the hand goes, and the idle count stops until released.
void HintsAfterTap();
void ReleaseHints();
void PauseHints();

// The repeat press: ignored while `locked` or while a press is being answered; otherwise the
// task voice is spoken again.
void RepeatTask(bool locked, const engine::AudioClipPtr& task);

// Fades the blackout in, calls `covered`, fades it out and calls `cleared`.
void CrossBlackout(engine::Image* blackout, float oneDirection, std::function<void()> covered,
                   std::function<void()> cleared);

// The pictures in the order of their places among their siblings. A missing entry of the list
// (`where` names its owner) is told, one line each, and left out: the others are played.
template <class P>
void SortBySibling(std::vector<engine::Ref<P>>& pictures, std::string_view where)
{
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i])
            engine::Log::Warning(std::string(where) + ": ShapesList[" + std::to_string(i) +
                                 "]: a missing picture is left out; the others are played");
    std::erase_if(pictures, [](const auto& p) { return !p; });
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
}

// What follows a completed picture: the appear clip, the hidden repeat button, the name voice
// and its length, the approval animation; then `next` with the picture behind the blackout, or
// `finish` after the last one. `beforeVoices` is the game's own step after the appear clip.
struct Completion {
    engine::Ref<DotPicture> picture;
    engine::AudioClipPtr appearClip;
    std::function<void()> beforeVoices;
    // Raises the game's index: true when a picture remains.
    std::function<bool()> advance;
    engine::Ref<engine::Image> blackout;
    float blackoutOneDirection = 0;
    std::function<void()> next;
    std::function<void()> finish;
};
engine::Routine CompletionCrtn(Completion steps);

} // namespace GameContents::ConnectTheDots::GameFlow
