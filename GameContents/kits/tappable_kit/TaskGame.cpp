#include "GameContents/kits/tappable_kit/TaskGame.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"

#include "protocol/GameEventManager.h"

namespace GameContents::TappableKit {

void TaskGame::Start() { StartRoutine(Run()); }

void TaskGame::OnDestroy() { _repeat.Unsubscribe(); }

engine::Routine TaskGame::Run()
{
    // Joined before the intro, so a press while it is spoken already counts. Without a sound
    // manager Begin follows at once.
    _repeat.Subscribe();
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(intro, 1);
    Begin();
    co_yield nullptr;
}

void TaskGame::OnHint()
{
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(RepeatClip(), 1));
}

} // namespace GameContents::TappableKit
