/*
 * Plays the module's voice clips and carries a scene's game from its start to its closing event.
 * The BasicRoot template reaches the transport, the sound manager and the log through the detail
 * functions, so its header can do with forward declarations. AwaitGame polls the stage's task and
 * triggers the finish event on success alone.
 */
#include "GameContents/kits/catch_base/Root.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/catch_base/Stage.h"

#include "engine/async/Delay.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CatchBase {

engine::Task<> Root::PlayClip(std::shared_ptr<CatchModule> module, engine::AudioClipPtr clip, bool needOffMegafone)
{
    if (!clip || !module) co_return;
    // A remembered id holds a new clip back only while its audio still reports playing; the id by
    // itself is not enough.
    if (module->id != CatchModule::kNoVoice && !module->form.unguardedPlayClip) {
        auto audio = engine::SoundManager::GetUISoundAudio(module->id);
        if (audio && audio->IsPlaying()) co_return;
    }
    module->id = engine::SoundManager::PlayUISound(clip);
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::Tasks::Delay(clip->Length());
    module->id = CatchModule::kNoVoice;
    if (needOffMegafone) GameEventManager::TriggerHideIconMegafone();
}

void Root::Awake() { RandomCollectionExtension::Reseed(); }

template class BasicRoot<Stage, Settings>;

namespace detail {

void StartTransport(RigboneProvider* transport)
{
    if (transport) transport->StartAnimation("s", false);
}

void PlayMusic(const engine::AudioClipPtr& music) { engine::SoundManager::PlayMusic(music, 1.0f, true, false); }

void NoStage() { engine::Log::Warning("[Root] no stage or settings to play"); }

engine::Routine AwaitGame(engine::Task<> game)
{
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[game] { return game.IsCompleted(); }};
    co_await awaited;
    // Result is called here just to rethrow the stored exception for the log; the finish event is
    // then skipped.
    if (!game.IsCompletedSuccessfully()) {
        try {
            game.Result();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[Root] the stage ended with an error: ") + e.what());
        }
        co_return;
    }
    GameEventManager::TriggerFinish();
}

} // namespace detail

} // namespace GameContents::CatchBase
