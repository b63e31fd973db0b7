/*
 * Runs the shapes lesson: an opening stage where the master talks, rounds of dragging the right
 * shape onto a hat, and a closing stage that reports the finish. Control passes through
 * OnMasterFinished, which the opening stage and each finished round call to start the next round
 * or, when none is left, the closing stage. Within a round, a shape handles its own drag and tells
 * the round when it lands on a matching hat; the round then plays its outro and hands control
 * back. Missing content is mostly logged and passed over so that the lesson can go on.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/ShapesLesson.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_794187b2 {

namespace {

const std::string& TextAt(const std::vector<std::string>& list, std::size_t i, const char* what)
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::string none;
    if (i < list.size()) return list[i];
    engine::Log::Warning(std::string("IntroductionGameIterationMaster: no ") + what + " for line " + std::to_string(i) +
                         "; the line plays without it");
    return none;
}

} // namespace

// ---- master's stages

void IntroductionGameIterationMaster::StartStage(float delay, bool isLast) { StartRoutine(DelayedStartStage(delay, isLast)); }

// Starts the animation and goes straight on to the callback, so a caller who wants the animation
// to be seen must wait by itself, as the opening does with flipLenght.
engine::Routine IntroductionGameIterationMaster::PlayMastersAnumation(std::string animationName, Callback callback,
                                                                      std::string animationSlotName,
                                                                      std::string animationSlotValue, bool isLoop,
                                                                      bool isFlip)
{
    if (auto* master = _masterElmnt.Get())
        master->PlayAnimation(animationName, animationSlotName, animationSlotValue, isLoop, isFlip);
    // The routine does not wait for the animation.
    if (callback) co_await callback();
}

// Without isShouldWait the megaphone icon is hidden and the callback runs right after the sound
// starts. With it, the routine checks each frame until the source is silent, so another sound on
// the same source also holds it back.
engine::Routine IntroductionGameIterationMaster::PlayAudio(engine::AudioClipPtr audioClip, Callback callback,
                                                           bool /*isTask*/, bool isShouldWait)
{
    GameEventManager::TriggerShowIconMegafone();
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    if (isShouldWait)
        while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine IntroductionGameIterationMaster::FinishAll()
{
    // Guards the finish event so that this stage sends it at most once, even if its closing line
    // is played again.
    if (!_finished) {
        _finished = true;
        GameEventManager::TriggerFinish();
    }
    co_return;
}

engine::Routine IntroductionGameIterationMaster::DelayedStartStage(float delay, bool isLast)
{
    // The closing stage has its own fixed 1 s wait and does not read delay. It ends through
    // FinishAll, once the outro line is over, and never moves the master down.
    if (isLast) {
        co_await PlayMastersAnumation(appearAnimationName, {}, emotionsSlot, upSlotVal, false, false);
        co_await engine::WaitForSeconds{1.0f};
        // Started rather than awaited, so the line plays while the flip and the talk are set.
        StartRoutine(PlayAudio(outro1, [this] { return FinishAll(); }, false, true));
        // The talk replaces the flip at once; the flip's sound plays on.
        co_await PlayMastersAnumation(
            flipAnimationName,
            [this] { return PlayMastersAnumation(talk1AnimationName, {}, emotionsSlot, heartsSlotVal, false, false); }, "",
            "", false, true);
        co_return;
    }
    co_await PlayMastersAnumation(appearAnimationName, {}, "", "", false, false);
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    // One pass per line: flip, talk with that line's animation and face, then wait. With delay 1
    // s, flipLenght 0.5 s and lines of 2 s and 3 s, the talking ends 1 + 2.5 + 3.5 = 7 s after the
    // stage starts.
    for (std::size_t i = 0; i < introAudios.size(); ++i) {
        co_await PlayMastersAnumation(flipAnimationName, {}, "", "", false, true);
        if (flipLenght > 0) co_await engine::WaitForSeconds{flipLenght};
        co_await PlayMastersAnumation(TextAt(animationsName, i, "talking animation"), {}, emotionsSlot,
                                      TextAt(emotionsVaues, i, "face"), true, false);
        // The sound runs in its own routine and the loop waits by the clip's length instead, so a
        // missing clip adds no wait and the next flip follows at once.
        StartRoutine(PlayAudio(introAudios[i], {}, false, true));
        if (introAudios[i]) co_await engine::WaitForSeconds{introAudios[i]->Length()};
    }
    auto* master = _masterElmnt.Get();
    auto* down = downPosition.Get();
    if (!master || !down) {
        engine::Log::Warning("IntroductionGameIterationMaster: no master or place to go down to; the rounds begin");
        if (auto* scenario = _introductionGameScenario.Get()) scenario->OnMasterFinished();
        GetSceneObject()->SetActive(false);
        co_return;
    }
    // The 2 s move can outlast the stage, so the completion checks a Ref before touching it.
    engine::Ref<IntroductionGameIterationMaster> self = this;
    engine::DOMove(master->GetTransform(), down->Position(), 2.0f).OnComplete([self] {
        auto* stage = self.Get();
        if (!stage) return;
        // The scenario is told before the stage switches itself off; the first round is already
        // running when the master's stage goes.
        if (auto* scenario = stage->_introductionGameScenario.Get()) scenario->OnMasterFinished();
        stage->GetSceneObject()->SetActive(false);
    });
}

// ---- scene controller

void IntroductionGameScenario::Start()
{
    // Silences sounds left playing from before, ahead of the first line.
    engine::SoundManager::StopAll();
    if (auto* master = iterationsMaster.Get()) master->StartStage(1, false);
    else engine::Log::Error("IntroductionGameScenario: no opening stage; the lesson does not start");
}

// Each call moves the lesson on by one step, so it must come once per finished stage or round; a
// second call would start another round beside the running one.
void IntroductionGameScenario::OnMasterFinished()
{
    if (iteration < int(_rounds.size())) {
        auto* round = _rounds[std::size_t(iteration)].Get();
        // Raised before the round starts, so the next call finds the following round. With round 1
        // of three missing, the second call logs it, raises the count to 2, calls itself and
        // starts round 2.
        ++iteration;
        if (!round) {
            engine::Log::Warning("IntroductionGameScenario: round " + std::to_string(iteration - 1) + " is missing; skipped");
            OnMasterFinished();
            return;
        }
        // Activated first because StartRound starts routines on the round's object.
        round->GetSceneObject()->SetActive(true);
        round->StartRound();
        return;
    }
    auto* finish = finishIterationsMaster.Get();
    if (!finish) {
        engine::Log::Error("IntroductionGameScenario: no closing stage; the lesson cannot finish");
        return;
    }
    // Same order as for a round: the stage's object has to be active before its routine starts.
    finish->GetSceneObject()->SetActive(true);
    finish->StartStage(1, true);
}

// ---- hat

void HatElmnt::ApearHat()
{
    if (_audioSource && apearSound) _audioSource->PlayOneShot(apearSound);
    if (auto* rig = _rigVisual.Get()) {
        rig->GetSceneObject()->SetActive(true);
        if (auto* state = rig->GetAnimationState(); state && !apearAnimation.empty()) state->SetAnimation(0, apearAnimation, false);
    }
}

// Steps through outroAnimations, one entry per call. A round's ending calls it five times, so a
// counter starting at 0 uses entries 0 to 4, with the second and fourth looping.
void HatElmnt::PlayOutroAnimation(bool isLoop)
{
    const auto index = std::size_t(currentIteration < 0 ? 0 : currentIteration);
    // Raised before the rig is checked, so the count follows the calls even when nothing can be
    // shown.
    ++currentIteration;
    auto* rig = _rigVisual.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return;
    // Clears the running animation, including a loop from the previous step, before the list is
    // checked; with a short list the hat therefore stops instead of looping on.
    state->ClearTracks();
    if (index >= outroAnimations.size()) {
        engine::Log::Warning("HatElmnt: " + GetSceneObject()->Name() + " has no outro animation " + std::to_string(index));
        return;
    }
    state->SetAnimation(0, outroAnimations[index], isLoop);
}

void HatElmnt::OnCorrent()
{
    if (auto* round = _introductionGameRound.Get()) round->PrepareToFinishRound();
}

// ---- round

void IntroductionGameRound::StartRound()
{
    // Unsubscribing first keeps a restarted round from listening twice.
    RemoveRepetition();
    _repeat.Subscribe();
    auto* hat = _hatElmnt.Get();
    bool hasRight = false;
    // Only a shape whose id equals the hat's correctId can end the round by a drop, so this is
    // checked up front while the cause is easy to name. Without a hat the log shows the id as -1.
    for (const auto& shape : _shapeElmnts)
        if (shape && hat && shape->id == hat->correctId) hasRight = true;
    // The round can end only by its right shape; content without one is named in the log.
    if (!hasRight)
        engine::Log::Error("IntroductionGameRound: " + GetSceneObject()->Name() + " has no shape of the hat's id " +
                           std::to_string(hat ? hat->correctId : -1) + "; the round cannot end");
    StartRoutine(StartRoundCotask());
    StartRoutine(SpawnShapes());
    GameEventManager::TriggerShowIconMegafone();
    // Runs in sequence once the task line is over: the repeat button appears, then the raycaster
    // is enabled. SpawnShapes enables it too, so input opens with whichever ends first.
    StartRoutine(PlayAudio(_taskAudio, 0, [this] { return ShowButtonRepetition([this] { return ChangeRaycaster(true); }); }));
    // Set ahead of the request, because DelayedInitHint reads it a second later and would stop the
    // hint if it were off.
    hintEnabled = true;
    InitHint();
}

engine::Routine IntroductionGameRound::StartRoundCotask()
{
    if (auto* hat = _hatElmnt.Get()) hat->ApearHat();
    co_return;
}

// Sends the shapes off 0.2 s apart, each to the place of the same index. With four shapes the
// moves start at 0, 0.2, 0.4 and 0.6 s, the raycaster is enabled at 0.8 s and the last shape lands
// at 1.6 s.
engine::Routine IntroductionGameRound::SpawnShapes()
{
    for (std::size_t i = 0; i < _shapeElmnts.size(); ++i) {
        auto* shape = _shapeElmnts[i].Get();
        if (!shape) continue;
        shape->Apear(this);
        if (i < downPositions.size() && downPositions[i])
            engine::DOMove(shape->GetTransform(), downPositions[i]->Position(), 1.0f);
        else
            engine::Log::Warning("IntroductionGameRound: shape " + std::to_string(i) + " has no place; it stays");
        co_await engine::WaitForSeconds{0.2f};
    }
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(true);
}

// Hides the repeat button for the whole line and waits until the source is silent before the
// callback. The outro uses it with no callback, which leaves the button hidden.
engine::Routine IntroductionGameRound::PlayAudio(engine::AudioClipPtr audioClip, float delay, Callback callback)
{
    GameEventManager::TriggerHideButtonRepetition();
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine IntroductionGameRound::ShowButtonRepetition(Callback callback)
{
    GameEventManager::TriggerShowButtonRepetition();
    if (callback) co_await callback();
}

engine::Routine IntroductionGameRound::ChangeRaycaster(bool isEnable)
{
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(isEnable);
    co_return;
}

void IntroductionGameRound::PlayTaskAudio()
{
    // A repeat asked for while something is still playing is dropped, so lines do not overlap.
    if (_audioSource && _audioSource->IsPlaying()) return;
    GameEventManager::TriggerShowIconMegafone();
    // Only the button comes back here; unlike the first task line, a repeat leaves the raycaster
    // as it is.
    StartRoutine(PlayAudio(_taskAudio, 0, [this] { return ShowButtonRepetition({}); }));
}

void IntroductionGameRound::InitHint()
{
    // The second's wait runs on the round, so it ends with the round and its scene.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    StartRoutine(DelayedInitHint());
}

engine::Routine IntroductionGameRound::DelayedInitHint()
{
    co_await engine::WaitForSecondsRealtime{1.0f};
    auto* hints = _introductionGameScenario ? _introductionGameScenario->HintController() : nullptr;
    if (!hints) co_return;
    // Checked after the wait, since the right shape may have been dropped during that second; the
    // pending hint then stops instead of starting.
    if (!hintEnabled) {
        hints->StopHint();
        co_return;
    }
    auto* hat = _hatElmnt.Get();
    if (!hat) co_return;
    engine::Ref<IntroductionGameRound> self = this;
    for (const auto& shape : _shapeElmnts) {
        if (!shape || shape->id != hat->correctId) continue;
        // Points from the right shape to the hat, using their positions at this moment. The
        // callback goes back through InitHint, so every repeat waits a second, reads hintEnabled
        // again and picks up new positions.
        hints->StartHint(shape->GetTransform()->Position(), hat->GetTransform()->Position(), [self] {
            if (auto* round = self.Get()) round->InitHint();
        });
    }
}

void IntroductionGameRound::StopHint()
{
    if (auto* hints = _introductionGameScenario ? _introductionGameScenario->HintController() : nullptr) hints->StopHint();
}

void IntroductionGameRound::HideShapes()
{
    for (const auto& ref : _shapeElmnts) {
        auto* shape = ref.Get();
        if (!shape) continue;
        // Busy shapes ignore press, drag and release, so none can be dropped while the outro
        // plays.
        shape->isBusy = true;
        if (shape->_canvasGroup) engine::DOFade(shape->_canvasGroup, 0.0f, 0.3f);
    }
}

engine::Routine IntroductionGameRound::ChangeHatSkin(bool isLoop, Callback callback, float delay)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (auto* hat = _hatElmnt.Get()) hat->PlayOutroAnimation(isLoop);
    if (callback) co_await callback();
}

// Reached from a correct drop and from OnCorrent. The hat's first outro animation starts at once,
// while the chain below begins with its sound.
void IntroductionGameRound::PrepareToFinishRound()
{
    StartRoutine(ChangeHatSkin(false, {}, 0));
    StartRoutine(OutroChain());
}

engine::Routine IntroductionGameRound::OutroChain()
{
    // A missing line gives a null clip, which PlayAudio passes over after its 0.5 s delay, so a
    // short list shortens the outro but cannot block the finish.
    auto line = [this](std::size_t i) {
        if (i < outrosAudio.size()) return outrosAudio[i];
        engine::Log::Warning("IntroductionGameRound: " + GetSceneObject()->Name() + " has no outro line " + std::to_string(i));
        return engine::AudioClipPtr{};
    };
    co_await PlayAudio(objectApearSound, 0, {});
    co_await ChangeHatSkin(true, {}, 0);
    co_await PlayAudio(line(0), 0.5f, {});
    co_await ChangeHatSkin(false, {}, 0);
    co_await PlayAudio(objectApearSound1, 0, {});
    co_await ChangeHatSkin(true, {}, 0);
    co_await PlayAudio(line(1), 0.5f, {});
    co_await ChangeHatSkin(false, {}, 1.0f);
    co_await FinishRound();
}

// Last step of the round. The scenario starts the next round or the closing stage first, and only
// then is this object switched off, since the routine doing the work belongs to it.
engine::Routine IntroductionGameRound::FinishRound()
{
    // Stops listening before the next round subscribes, so one press of the repeat button does not
    // reach two rounds.
    RemoveRepetition();
    if (auto* scenario = _introductionGameScenario.Get()) scenario->OnMasterFinished();
    GetSceneObject()->SetActive(false);
    co_return;
}

void IntroductionGameRound::RemoveRepetition()
{
    _repeat.Unsubscribe();
}

// Covers a round that is switched off or destroyed before FinishRound. After a normal finish this
// unsubscribes again, so unsubscribing has to bear repeats.
void IntroductionGameRound::OnDisable() { RemoveRepetition(); }
void IntroductionGameRound::OnDestroy() { RemoveRepetition(); }

// ---- shape

void ShapeElmnt::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

void ShapeElmnt::Apear(IntroductionGameRound* round)
{
    // Kept because every later call to the round, for hints and for hiding the shapes, goes
    // through parent.
    parent = round;
    PlayOnce(apearSound);
}

void ShapeElmnt::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    if (isBusy) return;
    if (auto* round = parent.Get()) round->StopHint();
    // Moves the shape to the end of its siblings, so it is drawn over the others while dragged.
    GetTransform()->SetAsLastSibling();
    // Taken at each press; both ways back, after a miss or a wrong hat, return the shape here.
    defaultPos = GetTransform()->Position();
    PlayOnce(clickAudioClip);
    engine::DOScale(GetTransform(), 1.1f, 0.5f).SetEase(engine::Ease::OutBounce);
}

void ShapeElmnt::OnDrag(engine::PointerEventData& eventData)
{
    if (isBusy) return;
    // Set only by a drag, so a press and release without movement does not test for a hat.
    canCheck = true;
    // Each drag event replaces the last 0.2 s follow; left running, several moves would pull the
    // shape to different points.
    if (_follow.IsActive()) _follow.Kill();
    _follow = engine::DOMove(GetTransform(), engine::Vector3{eventData.position.x, eventData.position.y, 0}, 0.2f);
}

void ShapeElmnt::OnPointerUp(engine::PointerEventData& eventData)
{
    if (isBusy) return;
    engine::DOScale(GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
    if (canCheck) RaycastT(eventData);
}

// Decides a drop by looking for a hat among everything under the pointer. A matching hat ends the
// round, another hat shakes the shape and sends it home, and no hat at all just sends it home.
void ShapeElmnt::RaycastT(engine::PointerEventData& eventData)
{
    canCheck = false;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    bool found = false;
    for (const auto& hit : hits) {
        auto* object = hit.sceneObject.Get();
        // The dragged shape lies under the pointer itself and is left out by name, so any object
        // sharing its name is passed over too; a hat needs a different one.
        if (!object || object->Name() == GetSceneObject()->Name()) continue;
        auto* hat = object->GetComponent<HatElmnt>();
        if (!hat) continue;
        found = true;
        auto* round = parent.Get();
        if (hat->correctId == id) {
            StartRoutine(PlayAudio(_correctClip));
            StartRoutine(OnCorrect(hat));
            if (round) {
                round->StopHint();
                // Turned off as well as stopped, because a DelayedInitHint still in its one-second
                // wait would otherwise bring the hint back during the outro.
                round->hintEnabled = false;
            }
        } else {
            // Asked for now rather than on arrival: the hint's 1 s wait takes as long as the 0.5 s
            // shake plus the 0.5 s way home.
            if (round) round->InitHint();
            PlayOnce(_wrongClip);
            StartRoutine(BackToMain(defaultPos, 0.5f));
        }
    }
    if (!found) StartRoutine(Back(defaultPos, 0.5f));
}

engine::Routine ShapeElmnt::PlayAudio(engine::AudioClipPtr audioClip)
{
    PlayOnce(audioClip);
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
}

engine::Routine ShapeElmnt::OnCorrect(HatElmnt* hatElmnt)
{
    // Shapes are locked and faded before the ending starts. The round to finish is taken from the
    // hat, not from the shape's parent.
    if (auto* round = parent.Get()) round->HideShapes();
    if (hatElmnt)
        if (auto* round = hatElmnt->_introductionGameRound.Get()) round->PrepareToFinishRound();
    co_return;
}

// Way home after a miss. The shape stays busy until it lands, so it cannot be grabbed in flight
// and record a halfway point as defaultPos; the hint is requested only on landing, about 1.5 s
// before it can show.
engine::Routine ShapeElmnt::Back(engine::Vector3 pos, float duration)
{
    isBusy = true;
    // The drag's last follow would pull it off its way home.
    if (_follow.IsActive()) _follow.Kill();
    engine::Ref<ShapeElmnt> self = this;
    engine::DOMove(GetTransform(), pos, duration).SetEase(engine::Ease::OutBack).OnComplete([self] {
        auto* shape = self.Get();
        if (!shape) return;
        shape->isBusy = false;
        if (auto* round = shape->parent.Get()) round->InitHint();
    });
    co_return;
}

// Way home after a wrong hat: a 0.5 s shake, then the move, with the shape busy for both, about 1
// s in all. No hint is requested here because RaycastT has already done so.
engine::Routine ShapeElmnt::BackToMain(engine::Vector3 pos, float duration)
{
    isBusy = true;
    if (_follow.IsActive()) _follow.Kill();
    engine::Ref<ShapeElmnt> self = this;
    engine::DOShakeRotation(GetTransform(), 0.5f, 20.0f, 10, 90.0f, true).OnComplete([self, pos, duration] {
        // Checked again at each stage, since the shape may be destroyed during the shake or the
        // move.
        auto* shape = self.Get();
        if (!shape) return;
        engine::DOMove(shape->GetTransform(), pos, duration).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) s->isBusy = false;
        });
    });
    co_return;
}

} // namespace GameContents::LantorixManagement_introduction_794187b2
