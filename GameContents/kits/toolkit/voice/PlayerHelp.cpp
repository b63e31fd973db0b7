#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Toolkit {

void PlayerHelp::OnEnable()
{
    if (!blocker)
        if (auto* tag = engine::SceneObject::FindObjectOfType<BlockerTag>()) blocker = tag->GetSceneObject();
    if (!blocker) engine::Log::Warning("PlayerHelp \"" + Name() + "\": no blocker in the scene; voices play unblocked");
    // Every enabled queue of the module hears every voice: a second one in the scene doubles them.
    for (auto* other : engine::SceneObject::FindObjectsOfType<PlayerHelp>())
        if (other != this && other->Enabled() && other->GetSceneObject()->ActiveInHierarchy() &&
            &other->Context() == &Context()) {
            engine::Log::Warning("PlayerHelp \"" + Name() + "\": a second voice queue of this module in the scene; "
                                 "each voice plays twice");
            break;
        }
    GameEventManager::OnButtonRepetitionClick().Add(this, &PlayerHelp::ClickRepetition);
    auto& hooks = Context().voice;
    hooks.ActionClearQueue.Add(this, &PlayerHelp::ClearQueue);
    hooks.ActionPlayMessage.Add(this, &PlayerHelp::AddHelpMessageToQueue);
    hooks.ActionPlaySpecialCompliment.Add(this, &PlayerHelp::AddSpecialComplimentToQueue);
    hooks.ActionPlayCompliment.Add(this, &PlayerHelp::AddComplimentToQueue);
    if (Context().Profile().voice.silentSet) hooks.ActionSilentSetMessage.Add(this, &PlayerHelp::SilentSetMessage);
    if (Context().Profile().voice.blockHook) hooks.ActionBlock.Add(this, &PlayerHelp::Block);
}

void PlayerHelp::OnDisable()
{
    GameEventManager::OnButtonRepetitionClick().Remove(this, &PlayerHelp::ClickRepetition);
    auto& hooks = Context().voice;
    hooks.ActionClearQueue.Remove(this, &PlayerHelp::ClearQueue);
    hooks.ActionPlayMessage.Remove(this, &PlayerHelp::AddHelpMessageToQueue);
    hooks.ActionPlaySpecialCompliment.Remove(this, &PlayerHelp::AddSpecialComplimentToQueue);
    hooks.ActionPlayCompliment.Remove(this, &PlayerHelp::AddComplimentToQueue);
    hooks.ActionSilentSetMessage.Remove(this, &PlayerHelp::SilentSetMessage);
    hooks.ActionBlock.Remove(this, &PlayerHelp::Block);
}

engine::SceneObject* PlayerHelp::Blocker()
{
    if (Context().Profile().voice.blockerFromInstance) {
        auto* tag = BlockerTag::Instance(Context());
        return tag ? tag->GetSceneObject() : nullptr;
    }
    return blocker.Get();
}

void PlayerHelp::Block(bool value)
{
    if (auto* b = Blocker()) b->SetActive(value);
}

void PlayerHelp::AddHelpMessageToQueue(engine::AudioClipPtr clip, bool wait, Callback callback)
{
    if (!clip && !Context().Profile().voice.queueClipless) {
        // Dropped whole: nothing is queued, and the caller is called back only where the
        // module's queue says so.
        engine::Log::Warning("PlayerHelp: a help message without a clip is not played");
        if (callback && Context().Profile().voice.droppedEntryCallsBack) callback();
        return;
    }
    Enqueue({[this, clip, wait, callback](Callback done) {
                 Context().voice.lastClip = clip;
                 PlayVoice(clip, wait, callback, std::move(done));
             },
             callback});
}

void PlayerHelp::AddSpecialComplimentToQueue(engine::AudioClipPtr clip, bool wait, Callback callback)
{
    if (!clip && !Context().Profile().voice.queueClipless) {
        engine::Log::Warning("PlayerHelp: a compliment without a clip is not played");
        if (callback && Context().Profile().voice.droppedEntryCallsBack) callback();
        return;
    }
    Enqueue({[this, clip, wait, callback](Callback done) { PlayVoice(clip, wait, callback, std::move(done)); },
             callback});
}

void PlayerHelp::AddComplimentToQueue(bool wait, Callback callback)
{
    // A compliment with no clip to draw still plays in its turn: nothing sounds, but the blocker,
    // the megaphone and the repeat button go as for any voice.
    Enqueue({[this, wait, callback](Callback done) {
                 auto clip = randomCompliment ? randomCompliment->GetRandomAudioClip() : nullptr;
                 PlayVoice(clip, wait, callback, std::move(done));
             },
             callback});
}

void PlayerHelp::SilentSetMessage(engine::AudioClipPtr clip)
{
    // Where clipless entries are queued, an empty one empties the clip the repeat press replays.
    if (!clip && !Context().Profile().voice.queueClipless) return;
    Enqueue({[this, clip](Callback done) {
                 Context().voice.lastClip = clip;
                 done();
             },
             nullptr});
}

void PlayerHelp::ClearQueue()
{
    if (Context().Profile().voice.clearStopsVoice) GameUtility::StopAudioClip2D(Context(), _id);
    std::deque<Entry> dropped;
    dropped.swap(_actions);
    for (auto& entry : dropped)
        if (entry.caller) entry.caller();
}

void PlayerHelp::Enqueue(Entry entry)
{
    _actions.push_back(std::move(entry));
    PlayFirstAction();
}

void PlayerHelp::PlayFirstAction()
{
    if (_isActionPlayed || _actions.empty()) return;
    _isActionPlayed = true;
    Entry entry = std::move(_actions.front());
    _actions.pop_front();
    engine::Ref<PlayerHelp> self(this);
    entry.run([self] {
        if (!self) return;
        self->_isActionPlayed = false;
        self->PlayFirstAction();
    });
}

void PlayerHelp::PlayVoice(engine::AudioClipPtr clip, bool wait, Callback callback, Callback done)
{
    // The queue hears of the end first: the next voice has started when the caller's callback runs.
    Callback finished = [done = std::move(done), callback = std::move(callback)] {
        done();
        if (callback) callback();
    };
    if (!GetSceneObject()->ActiveInHierarchy()) {
        finished();
        return;
    }
    StartRoutine(InnerPlay(std::move(clip), wait, std::move(finished)));
}

engine::Routine PlayerHelp::InnerPlay(engine::AudioClipPtr clip, bool wait, Callback callback)
{
    const VoicePolicy& policy = Context().Profile().voice;
    // Where every voice waits for its end, `wait` only asks for the blocker.
    const bool blocks = !policy.everyVoiceWaitsForItsEnd || wait;
    if (policy.everyVoiceWaitsForItsEnd) wait = true;
    if (auto* b = Blocker(); b && blocks) b->SetActive(true);
    _tokenSource.Cancel();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    ModuleContext& context = Context();
    _id = GameUtility::PlayAudioClip2D(context, clip);
    const int playing = _id;
    auto isPlaying = [&context, playing] { return GameUtility::IsAudioClipCodePlaying(context, playing); };
    const bool holdQueue = context.Profile().voice.waitHoldsQueue;
    if (wait && holdQueue) co_await engine::WaitWhile{isPlaying};
    GameEventManager::TriggerHideIconMegafone();
    _tokenSource = engine::CancellationTokenSource();
    StartRoutine(Routine(_tokenSource.Token()));
    if (wait && !holdQueue) {
        // The queue goes on; only the blocker stays until the voice ends.
        if (callback) callback();
        co_await engine::WaitWhile{isPlaying};
        if (auto* b = Blocker()) b->SetActive(false);
        co_return;
    }
    if (auto* b = Blocker(); b && blocks) b->SetActive(false);
    if (callback) callback();
}

engine::Routine PlayerHelp::Routine(engine::CancellationToken token)
{
    co_await engine::WaitForSeconds{Context().Profile().voice.repeatButtonDelay};
    if (!token.IsCancellationRequested()) GameEventManager::TriggerShowButtonRepetition();
}

void PlayerHelp::ClickRepetition()
{
    // Deaf to the button until the replay has ended; a press while one plays is not heard.
    if (Context().Profile().voice.replayDrivesOverlay)
        GameEventManager::OnButtonRepetitionClick().Remove(this, &PlayerHelp::ClickRepetition);
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ClickRepetitionRoutine());
}

engine::Routine PlayerHelp::ClickRepetitionRoutine()
{
    if (_blocked) co_return;
    ModuleContext& context = Context();
    const bool overlay = context.Profile().voice.replayDrivesOverlay;
    if (overlay) {
        GameEventManager::TriggerShowIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
    }
    _blocked = true;
    auto clip = context.voice.lastClip.lock();
    _id = clip ? GameUtility::PlayAudioClip2D(context, clip) : -1;
    const int playing = _id;
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitWhile awaited{[&context, playing] { return GameUtility::IsAudioClipCodePlaying(context, playing); }};
    co_await awaited;
    _blocked = false;
    if (overlay) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        // Removed first, so that a queue that hears the button again never hears it twice.
        GameEventManager::OnButtonRepetitionClick().Remove(this, &PlayerHelp::ClickRepetition);
        if (Enabled()) GameEventManager::OnButtonRepetitionClick().Add(this, &PlayerHelp::ClickRepetition);
    }
}

} // namespace GameContents::Toolkit
