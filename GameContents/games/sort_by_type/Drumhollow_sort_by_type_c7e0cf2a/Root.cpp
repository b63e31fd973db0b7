/*
 * Starts the scene and then plays the stages strictly in turn, each awaited to its end before the
 * next begins. Awake reseeds the random choice and resets the scene voice before Start launches
 * Game, which raises the finish once after the last stage.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Stage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

void Root::Awake()
{
    CatchBase::RandomCollectionExtension::Reseed();
    // The voice id lives with the scene.
    SortByTypeKit::SceneVoice::Reset(Context());
}

void Root::Start()
{
    if (auto* rig = transport.Get()) rig->StartAnimation("s", false);
    if (auto* image = bg.Get(); image && settings) image->SetSprite(settings->itemBg);
    if (settings && settings->music) engine::SoundManager::PlayMusic(settings->music, 1.0f, true, false);
    StartRoutine(Game());
}

engine::Routine Root::Game()
{
    if (!settings || !stage) {
        engine::Log::Warning("[Root] no settings or stage: the game does not start");
        co_return;
    }
    // The loop keeps a reference into stageData across the waits, so the list must not change
    // while the game runs. An empty list goes straight to the finish.
    for (const StageData& entry : settings->stageData) {
        auto* s = stage.Get();
        if (!s) co_return;
        co_await SortByTypeKit::StageContract::Awaiting(s->StartGame(settings, entry));
    }
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
