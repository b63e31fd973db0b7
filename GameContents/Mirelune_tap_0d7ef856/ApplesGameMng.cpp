/*
 * Awaits the intro voice, then sets the factory's spawn flag and runs its Spawn as a separate
 * routine; each repeat press starts the intro again beside them.
 */
#include "GameContents/Mirelune_tap_0d7ef856/ApplesGameMng.h"

#include "protocol/GameEventManager.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

using TappableKit::AudioMng;

void GameMng::Start() { StartRoutine(Run()); }

void GameMng::OnDestroy() { GameEventManager::OnButtonRepetitionClick().Remove(this, &GameMng::OnHint); }

engine::Routine GameMng::Run()
{
    // Subscribed before the wait, so a press during the intro already reaches OnHint.
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameMng::OnHint);
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(intro, 1);
    if (auto* f = factory.Get()) {
        f->spawn = true;
        StartRoutine(f->Spawn());
    }
    co_yield nullptr;
}

void GameMng::OnHint()
{
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(intro, 1));
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
