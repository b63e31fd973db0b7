/*
 * Plays an intro, then a stage where tapped leaves are eaten until a bar is full, then a return to
 * the first stage. The scenario changes stages behind a black screen and raises StartSpawn; the
 * spawner drops leaves in pairs, and a pressed leaf raises eatLeaf, which moves the bar one step.
 * A full bar raises hideLeafs, which ends the spawning and hides the leaves, and endSecoundPhase
 * then gives control back to the scenario. StartSpawn, eatLeaf and hideLeafs are static and shared
 * by all instances, so listeners must remove themselves.
 */
#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Leaves.h"

#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_tap_b6103842 {

// FirstStage ---------------------------------------------------------------------------------

void FirstStage::PlayAnimation(bool isBig)
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, isBig ? bigIdleAnimation : smallIdleAnimation, true);
}

void FirstStage::ResetAnimation()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
}

// SecoundStage -------------------------------------------------------------------------------

engine::Event<int>& SecoundStage::eatLeaf()
{
    // Made at the first call and kept until the program ends, so the event outlives every stage
    // that listens to it.
    static engine::Event<int> event;
    return event;
}

engine::Event<>& SecoundStage::hideLeafs()
{
    static engine::Event<> event;
    return event;
}

void SecoundStage::Start()
{
    if (auto* bar = progressBar.Get(); bar && sliderPosition)
        engine::DOMove(bar->GetTransform(), sliderPosition->Position(), 1.0f).SetEase(engine::Ease::OutBack).SetLink(bar->GetSceneObject());
    eatLeaf().Add(this, &SecoundStage::AddPointsToStatusBar);
    // Remembers that the handler was added, so that OnDisable removes it once and does nothing if
    // Start never ran.
    _eating = true;
    TurnLeafSide(1);
    Listen(true);
    GameEventManager::TriggerShowButtonRepetition();
}

void SecoundStage::OnDisable()
{
    if (_eating) eatLeaf().Remove(this, &SecoundStage::AddPointsToStatusBar);
    _eating = false;
}

void SecoundStage::OnDestroy() { Listen(false); }

void SecoundStage::SetAnimation(const std::vector<std::string>& names, int side)
{
    // The index is the leaf's side, 0 for left and 1 for right as the spawner gives it. A list too
    // short for the side gives a warning and leaves the rig as it is.
    if (side < 0 || size_t(side) >= names.size()) {
        engine::Log::Warning("[SecoundStage] no animation for side " + std::to_string(side));
        return;
    }
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, names[size_t(side)], false);
}

void SecoundStage::TurnLeafSide(int side)
{
    ResetAnimation();
    SetAnimation(idleAnimation, side);
}

void SecoundStage::ResetAnimation()
{
    if (auto* rig = _rigVisual.Get()) {
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
        rig->Initialize(true);
    }
}

// Plays the eating animation while the bar grows for 0.2 s, then goes back to idle on the same
// side. With a step of 0.25 and an empty bar, three leaves reach 0.75 and only lift
// objectTransform; the fourth reaches 1.0 and closes the stage.
void SecoundStage::AddPointsToStatusBar(int side)
{
    ResetAnimation();
    SetAnimation(eatAnimation, side);
    if (auto* source = _audioSource.Get(); source && eatSound) source->PlayOneShot(eatSound);
    auto* bar = progressBar.Get();
    if (!bar) return;
    // The tween's callbacks run later, when the stage may be gone, so they hold a Ref and test it
    // first.
    engine::Ref<SecoundStage> self = this;
    engine::DOValue(progressBar, bar->Value() + progressBarStep, 0.2f)
        .OnComplete([self, side] {
            auto* stage = self.Get();
            if (!stage) return;
            if (auto* rig = stage->_rigVisual.Get())
                if (auto* state = rig->GetAnimationState()) state->ClearTracks();
            stage->SetAnimation(stage->idleAnimation, side);
            auto* bar = stage->progressBar.Get();
            if (bar && bar->Value() >= 1.0f) {
                // Raised before the bar leaves, so no new leaf is started during its last second
                // on the screen.
                hideLeafs().Raise();
                auto* up = stage->sliderPositionUp.Get();
                // Without an upper position the bar moves to where it already is. The tween still
                // runs its second, and its completion still closes the stage.
                engine::DOMove(bar->GetTransform(), up ? up->Position() : bar->GetTransform()->Position(), 1.0f)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([self] {
                        if (auto* s = self.Get()) s->StartRoutine(s->DelayedCloseWindow());
                    })
                    .SetLink(bar->GetSceneObject());
            } else if (auto* lifted = stage->objectTransform.Get()) {
                // The lift is counted from the present height, so it adds up: three leaves raise
                // the object by 60 in all.
                engine::DOMoveY(lifted, lifted->Position().y + 20, 0.1f).SetLink(lifted->GetSceneObject());
            }
        })
        .SetLink(GetSceneObject());
}

engine::Routine SecoundStage::DelayedCloseWindow()
{
    // Lets the last eating sound finish before the scenario is told; without a source there is no
    // wait.
    co_await engine::WaitWhile{[this] { return _audioSource && _audioSource->IsPlaying(); }};
    Listen(false);
    endSecoundPhase.Raise();
}

void SecoundStage::PlayRep()
{
    Listen(false);
    StartRoutine(LantorixKit::CatchingScene::ReplayOnPress(_repeat, _audioSource1, repAudio));
}

// FunGameMainScenario ------------------------------------------------------------------------

engine::Event<>& FunGameMainScenario::StartSpawn()
{
    static engine::Event<> event;
    return event;
}

void FunGameMainScenario::Start()
{
    // A stage set in the scene is kept; only a missing one is looked up among the children.
    if (!firstStageGO) firstStageGO = GetSceneObject()->GetComponentInChildren<FirstStage>(true);
    if (!secoundStageGO) secoundStageGO = GetSceneObject()->GetComponentInChildren<SecoundStage>(true);
    if (secoundStageGO && secoundStageGO->progressBarStep <= 0)
        engine::Log::Warning("[FunGameMainScenario] progressBarStep is " + std::to_string(secoundStageGO->progressBarStep) +
                             "; the bar never fills and the play never ends");
    if (auto* first = firstStageGO.Get()) first->PlayAnimation(false);
    if (auto* second = secoundStageGO.Get()) {
        second->endSecoundPhase.Add(this, &FunGameMainScenario::FinishSecoundStage);
        // Tells OnDestroy that there is a handler to remove.
        _subscribed = true;
    }
    PrepareSecoundStage();
}

void FunGameMainScenario::OnDestroy()
{
    if (auto* second = secoundStageGO.Get(); second && _subscribed)
        second->endSecoundPhase.Remove(this, &FunGameMainScenario::FinishSecoundStage);
}

void FunGameMainScenario::PrepareSecoundStage()
{
    StartRoutine(PlayAudio(0, introSound, [this] { return ChangeStageFromFirst(); }));
}

// Shows the megaphone icon for as long as the source plays. The callback is awaited inside this
// routine, so it starts only after the sound has ended and the icon is hidden; an empty one is
// skipped, as with the outro.
engine::Routine FunGameMainScenario::PlayAudio(float delay, engine::AudioClipPtr audioClip, Callback callback)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audio.Get(); source && audioClip) source->PlayOneShot(audioClip);
    co_await engine::WaitWhile{[this] { return _audio && _audio->IsPlaying(); }};
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

namespace {
// Waits for a tween that may already be gone.
engine::WaitUntil Done(engine::Tween tween)
{
    // A tween that has ended or was killed along with its object is no longer active, so the
    // waiting routine goes on in both cases.
    return engine::WaitUntil{[tween] { return !tween.IsActive(); }};
}
} // namespace

// Zooms in for 1 s, fades to black for 0.8 s, swaps the stages in the dark, fades back for 0.8 s
// and rests 0.5 s. With all parts present the first StartSpawn comes about 3.1 s after the intro.
engine::Routine FunGameMainScenario::ChangeStageFromFirst()
{
    auto* first = firstStageGO.Get();
    if (first) co_await Done(engine::DOScale(first->GetTransform(), 2.0f, 1.0f).SetLink(first->GetSceneObject()));
    if (auto* source = _audio.Get(); source && fadeSound) source->PlayOneShot(fadeSound);
    if (firstBlackScreen) co_await Done(engine::DOFade(firstBlackScreen, 1.0f, 0.8f));
    // Read again from the Ref, since the object may have been destroyed while the routine waited
    // for the fade.
    if ((first = firstStageGO.Get())) {
        first->PlayAnimation(false);
        first->GetSceneObject()->SetActive(false);
    }
    if (auto* second = secoundStageGO.Get()) second->GetSceneObject()->SetActive(true);
    if (firstBlackScreen) co_await Done(engine::DOFade(firstBlackScreen, 0.0f, 0.8f));
    co_await engine::WaitForSeconds{0.5f};
    // Only a spawner whose Start has already run hears this, which is why it comes last, after the
    // stage is active.
    StartSpawn().Raise();
}

void FunGameMainScenario::FinishSecoundStage()
{
    // The outro waits its second in a routine of its own, so it runs alongside the stage change
    // and does not hold it up.
    StartRoutine(PlayAudio(1, outroSound, nullptr));
    StartRoutine(ChangeStageFromSecound());
}

engine::Routine FunGameMainScenario::ChangeStageFromSecound()
{
    // The end is counted from the stage's end: the outro begins a second later and may still play.
    StartRoutine(GameOver());
    if (secoundBlackScreen) co_await Done(engine::DOFade(secoundBlackScreen, 1.0f, 0.8f));
    if (auto* source = _audio.Get(); source && fadeSound) source->PlayOneShot(fadeSound);
    // Switched off while the screen is black. This also runs the stage's OnDisable, which takes it
    // off eatLeaf.
    if (auto* second = secoundStageGO.Get()) second->GetSceneObject()->SetActive(false);
    if (auto* first = firstStageGO.Get()) {
        first->GetSceneObject()->SetActive(true);
        first->PlayAnimation(true);
    }
    if (secoundBlackScreen) co_await Done(engine::DOFade(secoundBlackScreen, 0.0f, 0.8f));
    // Undoes the zoom to 2 from the first change. Nothing follows it, so it is not awaited.
    if (auto* first = firstStageGO.Get()) engine::DOScale(first->GetTransform(), 1.0f, 1.0f).SetLink(first->GetSceneObject());
}

engine::Routine FunGameMainScenario::GameOver()
{
    co_await engine::WaitWhile{[this] { return _audio && _audio->IsPlaying(); }};
    co_await engine::WaitForSeconds{5.0f};
    GameEventManager::TriggerFinish();
}

// LeafSpawner --------------------------------------------------------------------------------

void LeafSpawner::Start()
{
    if (leftSpawnpoint.size() < rightSpawnpoint.size())
        engine::Log::Warning("[LeafSpawner] " + std::to_string(leftSpawnpoint.size()) + " left spawn points for " +
                             std::to_string(rightSpawnpoint.size()) + " right ones; pairs use the first " +
                             std::to_string(leftSpawnpoint.size()));
    Listen(true);
}

void LeafSpawner::OnDisable() { Listen(false); }

void LeafSpawner::Listen(bool on)
{
    // Repeated calls with the same value do nothing, so handlers are never added twice, and
    // OnDisable may come before Start.
    if (on == _listening) return;
    _listening = on;
    if (on) {
        FunGameMainScenario::StartSpawn().Add(this, &LeafSpawner::CanSpawn);
        SecoundStage::hideLeafs().Add(this, &LeafSpawner::CantSpawn);
    } else {
        FunGameMainScenario::StartSpawn().Remove(this, &LeafSpawner::CanSpawn);
        SecoundStage::hideLeafs().Remove(this, &LeafSpawner::CantSpawn);
    }
}

void LeafSpawner::CanSpawn()
{
    // Set before the routine starts, because the loop tests it at once and would end without a
    // leaf.
    canSpawn = true;
    StartRoutine(SpawnLoop());
}

void LeafSpawner::CantSpawn()
{
    canSpawn = false;
    // Deactivating the object runs OnDisable, so the spawner takes itself off both events while
    // hideLeafs is still being raised.
    GetSceneObject()->SetActive(false);
}

LeafButton* LeafSpawner::Create(engine::Transform* at, int side, engine::Transform* mouth)
{
    auto* original = leaf.Get();
    if (!original || !at) return nullptr;
    auto* copy = engine::Instantiate(original, at->Position(), engine::Quaternion::Identity(), parent.Get());
    // Activated before Init, which starts the fall as a routine on the copy.
    copy->SetActive(true);
    auto* button = copy->GetComponent<LeafButton>();
    if (button) button->Init(_graphicRaycaster.Get(), mouth, downPosition.Get(), side, this);
    return button;
}

engine::Routine LeafSpawner::SpawnLoop()
{
    int c = 0;
    timeLeft = 8;
    playHelp = true;
    // Both leaves of a pair use the same index, so the shorter list sets the range: 3 left and 5
    // right points give indexes 0 to 2.
    const size_t points = std::min(rightSpawnpoint.size(), leftSpawnpoint.size());
    if (points == 0) engine::Log::Warning("[LeafSpawner] no spawn points; no leaf falls");
    while (canSpawn) {
        co_await engine::WaitForSeconds{0.6f};
        // This test stands after the wait, so a loop without spawn points still yields and does
        // not block the frame.
        if (points == 0) continue;
        const int a = engine::Random::Range(0, int(points));
        LeafButton* left = Create(leftSpawnpoint[size_t(a)].Get(), 0, mouthLeftTransform.Get());
        co_await engine::WaitForSeconds{0.8f};
        // The bar may have filled during the 0.8 s wait, so the flag is tested again before the
        // second leaf.
        LeafButton* right = canSpawn ? Create(rightSpawnpoint[size_t(a)].Get(), 1, mouthRightTransform.Get()) : nullptr;
        if (c == 0) {
            if (right) lastLeaf = right;
            c = 1;
        } else {
            if (left) lastLeaf = left;
            c = 0;
        }
    }
}

// Hides the hint and halts the idle count while a leaf is being eaten; EatLeaf calls StartCount
// once the leaf's sound is over.
void LeafSpawner::StopCount()
{
    if (auto* last = lastLeaf.Get())
        if (auto* hand = last->Type2Helper.Get()) hand->StopHelpAnimation();
    playHelp = false;
    timeLeft = 8;
}

void LeafSpawner::StartCount()
{
    timeLeft = 8;
    playHelp = true;
}

void LeafSpawner::Update()
{
    if (!playHelp) return;
    timeLeft -= engine::Time::DeltaTime();
    // After 8 s without a press the newest marked leaf shows its hand. The count then starts over,
    // so the hint returns every 8 s.
    if (timeLeft < 0) {
        if (auto* last = lastLeaf.Get())
            if (auto* hand = last->Type2Helper.Get()) hand->ShowHelpAnimation();
        timeLeft = 8;
    }
}

} // namespace GameContents::LantorixManagement_tap_b6103842

// LeafButton ---------------------------------------------------------------------------------

using GameContents::LantorixManagement_tap_b6103842::LeafSpawner;
using GameContents::LantorixManagement_tap_b6103842::SecoundStage;

void LeafButton::Init(engine::GraphicRaycaster* graphicRaycaster, engine::Transform* target, engine::Transform* downTarget,
                      int leafSide, LeafSpawner* spawner)
{
    _graphicRaycaster = graphicRaycaster;
    parent = spawner;
    side = leafSide;
    // One index picks the sprite, the fall's delay and the sound, so the three lists must be in
    // the same order. A list that is too short leaves the sprite alone, gives no delay or stays
    // silent.
    id = colors.empty() ? 0 : engine::Random::Range(0, int(colors.size()));
    if (auto* image = img.Get(); image && size_t(id) < colors.size()) image->SetSprite(colors[size_t(id)]);
    objectMouth = target;
    downTransform = downTarget;
    _fall = StartRoutine(MoveTO(size_t(id) < delayArray.size() ? delayArray[size_t(id)] : 0.0f));
    SecoundStage::hideLeafs().Add(this, &LeafButton::DisableButton);
    _listening = true;
}

engine::Routine LeafButton::MoveTO(float delay)
{
    co_await engine::WaitForSeconds{delay};
    // Without a lower target the leaf hangs at its own height for the 5 s and is then removed like
    // any other.
    const float y = downTransform ? downTransform->Position().y : GetTransform()->Position().y;
    engine::Ref<LeafButton> self = this;
    _move = engine::DOMoveY(GetTransform(), y, 5.0f)
                .OnComplete([self] {
                    if (auto* leaf = self.Get()) leaf->GetSceneObject()->SetActive(false);
                })
                .SetLink(GetSceneObject());
}

void LeafButton::PressBtn()
{
    // The hand is told of every press, but only the first one gets past isPressed, so a leaf is
    // counted once.
    if (auto* hand = Type2Helper.Get()) hand->DontNeedShowHelp();
    if (isPressed) return;
    isPressed = true;
    StartRoutine(EatLeaf());
}

engine::Routine LeafButton::EatLeaf()
{
    if (auto* spawner = parent.Get()) spawner->StopCount();
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
    // The leaf may still be in its delay or already falling, so both the routine and the tween are
    // stopped. A fall left running would pull against the move to the mouth and deactivate the
    // leaf at its end.
    if (_fall) StopRoutine(_fall);
    if (_move.IsActive()) _move.Kill();
    SecoundStage::eatLeaf().Raise(side);
    if (auto* source = _audioSource.Get(); source && size_t(id) < audios.size() && audios[size_t(id)])
        source->PlayOneShot(audios[size_t(id)]);
    engine::Ref<LeafButton> self = this;
    const auto mouth = objectMouth ? objectMouth->Position() : GetTransform()->Position();
    engine::DOMove(GetTransform(), mouth, 0.3f)
        .OnComplete([self] {
            auto* leaf = self.Get();
            if (!leaf) return;
            if (auto* pop = leaf->_audioPopSource.Get()) pop->Play();
            if (auto* group = leaf->_canvasGroup.Get()) group->SetAlpha(0);
            if (auto* raycaster = leaf->_graphicRaycaster.Get()) raycaster->SetEnabled(true);
        })
        .SetLink(GetSceneObject());
    co_await engine::WaitWhile{[this] { return _audioSource && _audioSource->IsPlaying(); }};
    if (auto* spawner = parent.Get()) spawner->StartCount();
    GetSceneObject()->SetActive(false);
}

void LeafButton::DisableButton()
{
    // Leaves still in the air are made invisible and deaf to presses but are not removed here;
    // their fall goes on and ends them.
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
    }
}

void LeafButton::OnDisable()
{
    if (_listening) SecoundStage::hideLeafs().Remove(this, &LeafButton::DisableButton);
    _listening = false;
    // Deactivating a leaf is how it is freed: the end of the fall and the end of EatLeaf only call
    // SetActive(false), and the object is destroyed from here.
    engine::Object::Destroy(GetSceneObject());
}
