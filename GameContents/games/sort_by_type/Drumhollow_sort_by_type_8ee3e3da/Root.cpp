/*
 * Runs the game as one routine: the start clip, one round of the second stage per settings entry,
 * a closing clip and the finish event. Each part is awaited before the next, so a round begins
 * only when the one before has reported its end.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/SecondStage.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

void Root::Awake()
{
    CatchBase::RandomCollectionExtension::Reseed();
    // The voice id lives with the scene.
    SortByTypeKit::SceneVoice::Reset(Context());
}

void Root::Start()
{
    if (auto* image = bg.Get(); image && settings) image->SetSprite(settings->itemBg);
    PlayMusic();
    StartRoutine(Game());
}

engine::Routine Root::Game()
{
    if (!StageToStart()) co_return;
    SortByTypeKit::SceneVoice::Reset(Context());
    co_await SortByTypeKit::SceneVoice::Speak(Context(), settings->startClip, true);
    for (const ItemData& entry : settings->items) {
        // Fetched anew for each round, as the stage may be gone by then; in that case the game
        // stops here without a finish event.
        auto* stage = second.Get();
        if (!stage) co_return;
        co_await SortByTypeKit::StageContract::Awaiting(stage->StartGame(settings, entry));
    }
    // The stop clip has precedence; a random compliment is drawn only when it is not set.
    engine::AudioClipPtr closing = settings->stopClip;
    if (!closing) {
        if (settings->compliments.empty()) engine::Log::Warning("[Root] no closing clip and no compliments");
        else closing = CatchBase::RandomCollectionExtension::GetRandom(settings->compliments);
    }
    co_await SortByTypeKit::SceneVoice::Speak(Context(), closing, true);
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
