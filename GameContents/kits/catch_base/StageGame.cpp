/*
 * Carries one game from its first routine to the completed task its caller awaits, and supplies
 * the praise, idle hand and repeat press that stages run beside it. Start makes a fresh
 * cancellation source and end signal; Run, a routine on the owner, waits for that signal. End or
 * Close raises it, and Run then cancels play, plays the praise, empties the pool and completes the
 * caller's task.
 */
#include "GameContents/kits/catch_base/StageGame.h"

#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CatchBase {

engine::WaitUntil Awaiting(engine::Task<> task)
{
    return engine::WaitUntil{[task] { return task.IsCompleted(); }};
}

engine::Task<> PlayPraise(std::shared_ptr<CatchModule> module, const engine::AudioClipPtr& outro,
                          const std::vector<engine::AudioClipPtr>& compliments, const std::string& what)
{
    if (outro) return Root::PlayClip(std::move(module), outro, true);
    if (compliments.empty()) {
        engine::Log::Warning("[Stage] no outro and no compliments: " + what + " ends without praise");
        return engine::CompletedTask();
    }
    return Root::PlayClip(std::move(module), RandomCollectionExtension::GetRandom(compliments), true);
}

// The flag, list and hint are held by reference across the waits, so they must outlive the
// routine. A touch at 6 s keeps away only the hand due at 8 s; the flag is then cleared, and
// without another touch a hand comes at 16 s.
engine::Routine RandomItemHints(engine::CancellationToken game, bool& action,
                                const std::vector<engine::Ref<Item>>& items, const engine::Ref<HintController>& hint)
{
    while (!game.IsCancellationRequested()) {
        co_await engine::WaitForSeconds{8.0f};
        if (!action) {
            engine::Ref<Item> item = RandomCollectionExtension::GetRandom(items);
            if (auto* h = hint.Get(); h && item) {
                static const std::function<void()> nothing = [] {};
                h->StartHint(item->GetTransform(), nothing);
            }
        }
        action = false;
    }
}

engine::Routine RepeatTask(std::shared_ptr<CatchModule> module, engine::AudioClipPtr task,
                           CountingKit::RepeatSubscription* unheard)
{
    if (unheard) unheard->Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    {
        // While another voice holds a guarded module, PlayClip completes at once, so the button
        // returns without the task being spoken.
        auto spoken = Awaiting(Root::PlayClip(std::move(module), std::move(task), true));
        co_await spoken;
    }
    GameEventManager::TriggerShowButtonRepetition();
    if (unheard) unheard->Subscribe();
}

engine::Task<> StageGame::Start(engine::Behaviour& owner, std::function<engine::Routine(engine::CancellationToken)> play,
                                std::function<engine::Task<>()> praise, std::function<Pool*()> pool)
{
    // New objects give each game an uncancelled token and an unraised end, even after an earlier
    // game.
    _source.emplace();
    _end.emplace();
    auto done = std::make_shared<engine::TaskCompletionSource<>>();
    auto finished = done->GetTask();
    owner.StartRoutine(Run(&owner, done, std::move(play), std::move(praise), std::move(pool)));
    return finished;
}

void StageGame::End()
{
    if (_end) _end->TrySetResult();
}

void StageGame::Close(CountingKit::RepeatSubscription& repeat)
{
    // Sounds stop before the end is raised, so the praise that follows is not cut off.
    engine::SoundManager::StopAllUISounds();
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideIconMegafone();
    repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    End();
}

engine::Routine StageGame::Run(engine::Behaviour* owner, std::shared_ptr<engine::TaskCompletionSource<>> done,
                               std::function<engine::Routine(engine::CancellationToken)> play,
                               std::function<engine::Task<>()> praise, std::function<Pool*()> pool)
{
    owner->StartRoutine(play(_source->Token()));
    auto end = _end->GetTask();
    co_await Awaiting(end);
    _source->Cancel();
    _praise = praise();
    co_await Awaiting(_praise);
    // The pool is asked for only after the praise, and null skips the emptying. Completing the
    // task last means its awaiter finds the pool already emptied.
    if (auto* p = pool()) p->SetPool().DeSpawnAll();
    done->TrySetResult();
}

} // namespace GameContents::CatchBase
