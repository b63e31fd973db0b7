/*
 * Plays the stages of a fire-rescue game: forests where a dragged helicopter douses trees, a lake
 * where it fetches water, and a puzzle. The runner prepares a stage and then starts it; a routine
 * plays the voices and opens play, and the closing routine moves the runner on and hides the
 * stage. Trees watch the helicopter each frame and report to the forest by event, while the
 * helicopter ends a lake stage itself through IStage. One file-wide event lights the trees, so a
 * stage must be active before that event is raised.
 */
#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/FireRescue.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_mix_6162e4bd {

namespace {
// One event shared by all forests: a raise reaches each enabled tree, whichever stage it stands
// in.
engine::Event<> startAnimation;

// Gives null both for a missing graphic and for one without a state, so callers need a single
// check.
engine::AnimationState* StateOf(const engine::Ref<engine::SkeletonGraphic>& graphic)
{
    auto* g = graphic.Get();
    return g ? g->GetAnimationState() : nullptr;
}

void Raycasting(const engine::Ref<engine::GraphicRaycaster>& raycaster, bool on)
{
    if (auto* r = raycaster.Get()) r->SetEnabled(on);
}

// A stage voice played to its end; the megaphone icon goes with it.
engine::Routine PlayThrough(engine::Ref<engine::AudioSource> audioSource, engine::AudioClipPtr clip)
{
    // The source is looked up again after each frame because it may be destroyed meanwhile.
    // Without a clip nothing new is played, but a sound already running is still waited for; in
    // each case the icon is hidden at the end.
    auto* source = audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
    while ((source = audioSource.Get()) && source->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
}

// The runner moves on to the next round; the stage stays a second more on screen.
engine::Routine NextRound(engine::Ref<MainMixScenario> mainMixScenario)
{
    if (auto* runner = mainMixScenario.Get()) {
        // The id goes up before the call, so that the runner prepares the following round and not
        // this one again.
        runner->currentID += 1;
        runner->PrepareNextRound(false);
    }
    co_await engine::WaitForSeconds{1.0f};
}
} // namespace

// --- the helicopter -------------------------------------------------------------------------

void HelicopterElmnt::Init(engine::Behaviour* stage)
{
    // Set before anything else, because the branch without a skeleton calls NextStep from inside
    // Init and needs the stage by then.
    parent = stage;
    if (auto* rig = _rigVisual.Get()) {
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
        rig->Initialize(true);
        // Fetched a second time because a forced Initialize can replace the animation state, which
        // would leave the earlier pointer stale.
        auto* state = rig->GetAnimationState();
        if (state && isOnLake) {
            // The callback fires when the animation completes, perhaps after the helicopter is
            // gone, so it holds a Ref and checks it instead of capturing this.
            engine::Ref<HelicopterElmnt> self = this;
            auto entry = state->SetAnimation(0, flyOnLakeAnimation, false);
            if (entry)
                entry->OnComplete().Add([self](engine::TrackEntry*) {
                    if (auto* h = self.Get()) h->NextStep();
                });
        } else if (state) {
            state->SetAnimation(0, idleAnimation, true);
            // Track 1 runs on top of the idle loop on track 0, so both animations play together.
            state->SetAnimation(1, "water", true);
        }
    } else if (isOnLake) {
        // With no animation there would be no completion callback and the lake stage would wait
        // for ever, so it is ended here. The return also keeps RestartHint from starting the hand
        // that NextStep has just stopped.
        engine::Log::Warning("[HelicopterElmnt] a lake helicopter without a skeleton ends its stage at once");
        NextStep();
        return;
    }
    RestartHint();
}

void HelicopterElmnt::RestartHint()
{
    if (auto* hand = mixType1Helper.Get()) hand->StartCount(GetTransform(), nullptr);
}

void HelicopterElmnt::NextStep()
{
    if (auto* hand = mixType1Helper.Get()) hand->DontNeedShowHelp();
    // The parent is held as a plain Behaviour, so the cast finds its stage side; a null parent or
    // one that is no IStage ends nothing.
    if (auto* stage = dynamic_cast<IStage*>(parent.Get())) stage->EndStage();
}

void HelicopterElmnt::HideWater()
{
    if (auto* p = particles.Get()) {
        p->Stop();
        p->GetSceneObject()->SetActive(false);
    }
}

void HelicopterElmnt::OnBeginDrag(engine::PointerEventData&)
{
    if (auto* hand = mixType1Helper.Get()) hand->DontNeedShowHelp();
    if (isOnLake) return;
    if (auto* p = particles.Get()) {
        p->GetSceneObject()->SetActive(true);
        p->Play();
    }
    // This flag, not the particles, is what the trees test, so dousing begins with the drag.
    isStartingWater = true;
}

void HelicopterElmnt::OnDrag(engine::PointerEventData& eventData)
{
    if (isOnLake) return;
    auto p = GetTransform()->Position();
    // Only x follows the pointer. A pointer at (640, 300) puts the helicopter at x 640 and leaves
    // its height as it was.
    p.x = eventData.position.x;
    GetTransform()->SetPosition(p);
}

void HelicopterElmnt::OnPointerUp(engine::PointerEventData&)
{
    RestartHint();
    if (!isOnLake) isStartingWater = false;
}

void HelicopterElmnt::OnDrop(engine::PointerEventData&)
{
    RestartHint();
    if (isOnLake) return;
    isStartingWater = false;
    HideWater();
    if (auto* source = _audioSource.Get()) source->Stop();
}

void HelicopterElmnt::StopPlayer()
{
    // Reuses the lake flag as a lock: the drag handlers return early when it is set, so the
    // helicopter can neither move nor spray during the outro.
    isOnLake = true;
    isStartingWater = false;
    HideWater();
    if (auto* source = _audioSource.Get()) source->Stop();
}

// --- a tree ---------------------------------------------------------------------------------

void TreeElmnt::OnEnable() { startAnimation.Add(this, &TreeElmnt::OnInit); }

// Mirrors OnEnable; without it the file-wide event would keep a handler for a tree that is off or
// destroyed.
void TreeElmnt::OnDisable() { startAnimation.Remove(this, &TreeElmnt::OnInit); }

void TreeElmnt::OnInit() { StartRoutine(ChangeState()); }

// Moves the tree one step, and a dousing runs two. From 0 the start signal shows the big fire and
// sets 1; a pass plays its going out, sets 2, waits half a second and shows the small fire at 3.
// From 2 the signal shows the small fire, and a pass leads through 4 to the plain tree at 5.
engine::Routine TreeElmnt::ChangeState()
{
    auto* state = StateOf(_rigVisual);
    if (state) state->ClearTracks();
    auto set = [&](const std::string& name, bool loop) {
        if (state) state->SetAnimation(0, name, loop);
    };
    switch (stateID) {
    case 0:
        set(bigFireAniation, true);
        stateID = 1;
        break;
    case 1:
        set(bigFireOffAniation, false);
        // Advanced before the wait, so the nested call below finds the next state and does not
        // repeat this one.
        stateID = 2;
        co_await engine::WaitForSeconds{0.5f};
        co_await ChangeState();
        break;
    case 2:
        set(smallFireAniation, true);
        stateID = 3;
        break;
    case 3:
        set(smallFireOffAniation, false);
        stateID = 4;
        co_await engine::WaitForSeconds{0.5f};
        co_await ChangeState();
        break;
    case 4:
        set(treeAnimation, true);
        stateID = 5;
        break;
    default:
        break;
    }
}

void TreeElmnt::Update()
{
    if (isDone) return;
    auto* heli = _helicopterElmnt.Get();
    auto* left = leftSide.Get();
    auto* right = rightSide.Get();
    // A missing helicopter or side leaves the tree undoused, and its forest then keeps waiting for
    // it.
    if (!heli || !heli->isStartingWater || !left || !right) return;
    const float x = heli->GetTransform()->Position().x;
    // Both limits are exclusive: with sides at 300 and 500, x 300 does nothing and 301 douses.
    if (x > left->Position().x && x < right->Position().x) {
        StartRoutine(ChangeState());
        // Has to be set before the event is raised, because the forest rereads isDone on all its
        // trees inside that call.
        isDone = true;
        _done.Raise();
    }
}

// --- a forest stage -------------------------------------------------------------------------

engine::EventAccessor<> ForestScenario::StartAnimation() { return engine::EventAccessor(startAnimation); }

void ForestScenario::RaiseStartAnimation() { startAnimation.Raise(); }

void ForestScenario::Start()
{
    for (std::size_t i = 0; i < _treeElmnts.size(); ++i)
        if (auto* tree = _treeElmnts[i].Get(); !tree || !tree->GetSceneObject()->ActiveInHierarchy())
            engine::Log::Warning("[ForestScenario] tree " + std::to_string(i) + " of " + GetSceneObject()->Name() +
                                 " is not active; it can never be doused and the stage never ends");
}

// Trees may outlive the stage, so its handler is taken off each one that still exists.
void ForestScenario::OnDestroy()
{
    Listen(false);
    for (auto& tree : _treeElmnts)
        if (auto* t = tree.Get()) t->isDoneAction().Remove(this, &ForestScenario::CheckFinishStage);
}

void ForestScenario::PrepareStage()
{
    // Trees subscribe to the start signal when enabled, so activation has to precede StartStage or
    // they would miss it.
    GetSceneObject()->SetActive(true);
    Listen(true);
}

void ForestScenario::StartStage()
{
    for (auto& tree : _treeElmnts)
        if (auto* t = tree.Get()) t->isDoneAction().Add(this, &ForestScenario::CheckFinishStage);
    startAnimation.Raise();
    StartRoutine(Flow());
}

engine::Routine ForestScenario::Flow()
{
    // An intro forest has no play: the trees burn, the voice sounds and the round is finished
    // without initialising the helicopter or opening input.
    if (IsIntro) {
        co_await PlayAudio(introAudio);
        co_await FinishRound();
        co_return;
    }
    if (auto* heli = _helicopterElmnt.Get()) heli->Init(this);
    if (introAudio) co_await PlayAudio(introAudio);
    co_await PlayAudio(taskAudio);
    StartRound();
}

engine::Routine ForestScenario::PlayAudio(engine::AudioClipPtr clip)
{
    MainMixScenario::HideButtonRepetition();
    co_await PlayThrough(_audioSource, std::move(clip));
}

void ForestScenario::StartRound()
{
    if (!IsIntro) GameEventManager::TriggerShowButtonRepetition();
    // Input opens last, after the voices, so the helicopter cannot be dragged while the task is
    // being explained.
    Raycasting(_graphicRaycaster, true);
}

void ForestScenario::PlayHelp()
{
    if (auto* source = _audioSource.Get(); source && source->IsPlaying()) return;
    // Deaf until the voice has ended, so a second press cannot start a second replay.
    Listen(false);
    StartRoutine(RepeatFlow());
}

engine::Routine ForestScenario::RepeatFlow()
{
    co_await PlayAudio(taskAudio);
    // ShowHelpButton
    GameEventManager::TriggerShowButtonRepetition();
    // The stage may have ended during the replay; listening again would undo the Listen(false) in
    // FinishRound.
    if (!_ended) Listen(true);
}

void ForestScenario::CheckFinishStage()
{
    // Runs on each tree's report and leaves at the first unfinished or missing tree. With three
    // trees, the first two reports stop here and the third goes on.
    for (auto& tree : _treeElmnts)
        if (auto* t = tree.Get(); !t || !t->isDone) return;
    if (_ended) return;
    if (auto* heli = _helicopterElmnt.Get()) heli->StopPlayer();
    if (IsLastStage)
        if (auto* bg = _bgAudioSource.Get()) bg->Stop();
    StartRoutine(OutroFlow());
}

engine::Routine ForestScenario::OutroFlow()
{
    co_await PlayAudio(outroAudio);
    co_await FinishRound();
}

// Only detaches from the trees, and may be called more than once; moving the runner on is the work
// of FinishRound.
void ForestScenario::EndStage()
{
    for (auto& tree : _treeElmnts)
        if (auto* t = tree.Get()) t->isDoneAction().Remove(this, &ForestScenario::CheckFinishStage);
}

engine::Routine ForestScenario::FinishRound()
{
    _ended = true;
    if (auto* heli = _helicopterElmnt.Get())
        if (auto* p = heli->particles.Get()) {
            p->Stop();
            p->GetSceneObject()->SetActive(false);
        }
    EndStage();
    GameEventManager::TriggerHideButtonRepetition();
    Listen(false);
    Raycasting(_graphicRaycaster, false);
    co_await NextRound(_mainMixScenario);
    // The last forest stays visible as the closing picture; the others go after the extra second
    // in NextRound.
    if (!IsLastStage) GetSceneObject()->SetActive(false);
}

// --- a lake stage ---------------------------------------------------------------------------

void LakeScenario::PrepareStage() { GetSceneObject()->SetActive(true); }

void LakeScenario::StartStage()
{
    if (introAudio) {
        engine::Ref<LakeScenario> self = this;
        // The lambda captures nothing and takes the Ref as a parameter, which is copied into the
        // coroutine frame. Captures would live in the temporary closure, which is gone once this
        // statement ends, while the routine is still running.
        StartRoutine([](engine::Ref<LakeScenario> me) -> engine::Routine {
            if (auto* lake = me.Get()) co_await lake->PlayAudio(lake->introAudio, 0);
            if (auto* lake = me.Get()) lake->StartRound();
        }(self));
        return;
    }
    StartRound();
}

engine::Routine LakeScenario::PlayAudio(engine::AudioClipPtr clip, float delay)
{
    co_await engine::WaitForSeconds{delay};
    GameEventManager::TriggerShowIconMegafone();
    co_await PlayThrough(_audioSource, std::move(clip));
}

void LakeScenario::StartRound()
{
    if (auto* heli = _helicopterElmnt.Get()) {
        heli->GetSceneObject()->SetActive(true);
        // The helicopter calls EndStage when its flight completes, or from within this call if it
        // has no skeleton.
        heli->Init(this);
    }
    if (auto* bg = _bgAudioSource.Get()) bg->SetEnabled(true);
}

void LakeScenario::EndStage()
{
    // NextRound raises the runner's id, so a second pass through here would skip a round.
    if (_ended) return;
    _ended = true;
    StartRoutine(FinishRound());
}

engine::Routine LakeScenario::FinishRound()
{
    Raycasting(_graphicRaycaster, false);
    co_await NextRound(_mainMixScenario);
    GetSceneObject()->SetActive(false);
}

// --- the puzzle stage -----------------------------------------------------------------------

void PuzzleGameScenario::OnDestroy() { Listen(false); }

void PuzzleGameScenario::PrepareStage()
{
    GetSceneObject()->SetActive(true);
    Listen(true);
}

void PuzzleGameScenario::StartStage() { StartRoutine(Flow()); }

engine::Routine PuzzleGameScenario::PlayAudio(engine::AudioClipPtr clip)
{
    // The pause comes before each voice of this stage, so intro and task are separated by 0.3
    // seconds.
    co_await engine::WaitForSeconds{0.3f};
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await PlayThrough(_audioSource, std::move(clip));
}

engine::Routine PuzzleGameScenario::Flow()
{
    co_await PlayAudio(introAudio);
    co_await PlayAudio(taskAudio);
    co_await StartRound();
}

engine::Routine PuzzleGameScenario::StartRound()
{
    PlayRandomHelper();
    GameEventManager::TriggerShowButtonRepetition();
    for (auto& piece : _puzzleElmnts) {
        auto* p = piece.Get();
        if (!p || !p->isShowCase) continue;
        engine::Ref<LantorixKit::PuzzleElmnt> held = p;
        // Grows the piece by 0.2 and back, 0.3 seconds each way, which matches the 0.6 second wait
        // below, so pieces pulse one after another. A default size of 1 goes to 1.2 and returns to
        // 1; three such pieces delay play by 1.8 seconds.
        engine::DOScale(p->GetTransform(), p->defaultSize + 0.2f, 0.3f).OnComplete([held] {
            if (auto* q = held.Get()) engine::DOScale(q->GetTransform(), q->defaultSize, 0.3f);
        });
        co_await engine::WaitForSeconds{0.6f};
    }
    // Opened after the last pulse, so no piece can be picked up while its scale is still being
    // animated.
    Raycasting(_graphicRaycaster, true);
}

void PuzzleGameScenario::PlayHelp()
{
    if (auto* source = _audioSource.Get(); source && source->IsPlaying()) return;
    Listen(false);
    StartRoutine(RepeatFlow());
}

engine::Routine PuzzleGameScenario::RepeatFlow()
{
    co_await PlayAudio(taskAudio);
    // A press just before the end sounds with the outro: the ended stage brings no button back.
    if (_ended) co_return;
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
}

void PuzzleGameScenario::EndStage()
{
    // Set at once and not after the outro, so a replay that finishes meanwhile sees it and does
    // not bring the button back.
    _ended = true;
    StartRoutine(EndFlow());
}

engine::Routine PuzzleGameScenario::EndFlow()
{
    co_await PlayAudio(outroAudio);
    GameEventManager::TriggerHideButtonRepetition();
    Listen(false);
    Raycasting(_graphicRaycaster, false);
    co_await NextRound(_mainMixScenario);
    GetSceneObject()->SetActive(false);
}

} // namespace GameContents::LantorixManagement_mix_6162e4bd
