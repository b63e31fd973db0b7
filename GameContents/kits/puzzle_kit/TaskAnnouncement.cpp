/*
 * Opens a round as one routine that waits for each spoken line before the controls come back.
 */
#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "protocol/GameEventManager.h"

namespace GameContents::PuzzleKit {

engine::Routine TaskAnnouncement(engine::Ref<AudioPlayer> player, ObjectVoice voice, std::function<void()> armHint)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // The Ref is read anew for each line, since the player may vanish during a wait; without it
    // the steps run on unspoken.
    if (auto* p = player.Get()) co_await p->PlayVoiceAsync(voice.Intro, voice.Volume);
    if (auto* p = player.Get()) co_await p->PlayVoiceAsync(voice.Task, voice.Volume);
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    if (armHint) armHint();
}

} // namespace GameContents::PuzzleKit
