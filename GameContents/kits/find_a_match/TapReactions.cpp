/*
 * Small helpers that let tap reactions go on when a controller, callback or clip is absent.
 * PlayThen is the central one: it makes sure a step that waits for an animation is continued even
 * if that animation cannot start.
 */
#include "GameContents/kits/find_a_match/TapReactions.h"

#include "engine/core/Log.h"

namespace GameContents::FindAMatch {

void PlayThen(Toolkit::DynamicAnimationController* controller, int i, Toolkit::Callback then, float startAt,
              const std::string& who)
{
    // `then` is passed as a copy, so it is still there to run below when SetAnimation returns
    // false.
    if (controller && controller->SetAnimation(i, then, startAt)) return;
    engine::Log::Warning((who.empty() ? std::string("Find-a-match") : who) + ": reaction " + std::to_string(i) +
                         " cannot play; the game goes on");
    if (then) then();
}

void React(Toolkit::DynamicAnimationController* character, int i, int idle, Toolkit::Callback then,
           const std::string& who)
{
    // Played first, so that the idle entry queues behind it.
    PlayThen(character, i, std::move(then), 0, who);
    Queue(character, idle);
}

Toolkit::Callback InTurn(Toolkit::Callback unblocking, Toolkit::Callback hideSingle, Toolkit::Callback end)
{
    return [unblocking, hideSingle, end] {
        if (unblocking) unblocking();
        if (hideSingle) hideSingle();
        if (end) end();
    };
}

void Play(Toolkit::DynamicAnimationController* controller, int i, float startAt)
{
    if (controller) controller->SetAnimation(i, nullptr, startAt);
}

void Queue(Toolkit::DynamicAnimationController* controller, int i)
{
    if (controller) controller->AddAnimation(i);
}

engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, int i)
{
    // With two clips, 0 and 1 give a clip while -1 and 2 give null.
    return i >= 0 && i < int(clips.size()) ? clips[size_t(i)] : nullptr;
}

} // namespace GameContents::FindAMatch
