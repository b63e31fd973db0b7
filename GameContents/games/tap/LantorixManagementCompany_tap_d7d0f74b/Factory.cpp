/*
 * Moves, animates and sounds the machines and actors of the factory, and reports progress through
 * events without deciding what comes next. A button's release goes to its StanokController, which
 * plays one animation in that button's skin and raises the button's id when it ends.
 * HorizontalMovement ends a walk with an event that machines and actors pass on as their own. Init
 * hooks a machine or actor to its mover, and OnDisable or Unsubscribe unhooks it, so these calls
 * must stay paired. Callbacks hold a Ref and ask it with Get, since the owner may be gone when
 * they run.
 */
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Factory.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

// --- the mover ------------------------------------------------------------------------------

void HorizontalMovement::MoveTo(engine::Vector3 target, float duration)
{
    engine::Ref<HorizontalMovement> self = this;
    _move = engine::DOMove(GetTransform(), target, duration);
    _move.SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto* mover = self.Get()) mover->OnMoveCompleted.Raise();
    });
}

// --- a machine ------------------------------------------------------------------------------

void StanokController::Awake()
{
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    if (auto* graphic = _rigVisual.Get())
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
}

// Undoes the mover hook made in Init. A machine is switched off after its stage and gets a new
// Init in the next round, so without the Remove one arrival would then be reported twice.
void StanokController::OnDisable()
{
    if (auto* mover = movement.Get()) mover->OnMoveCompleted.Remove(this, &StanokController::OnMoveComplete);
    if (auto* graphic = _rigVisual.Get()) {
        graphic->Initialize(true);
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    }
}

// Swaps the skeleton for the one of currentFormId. An id outside the list, such as the -1 a
// spawner gives when it has no form, or an empty entry keeps the old data and logs a warning; what
// only names the list in that message.
void StanokController::UseData(const std::vector<engine::SkeletonDataPtr>& data, const char* what)
{
    auto* graphic = _rigVisual.Get();
    if (!graphic) return;
    if (currentFormId < 0 || currentFormId >= int(data.size()) || !data[size_t(currentFormId)]) {
        engine::Log::Warning("[StanokController] " + Name() + " has no " + what + " for form " +
                             std::to_string(currentFormId) + "; it keeps its data");
        return;
    }
    graphic->SetSkeletonDataAsset(data[size_t(currentFormId)]);
    graphic->Initialize(true);
}

// The form id must be stored before UseData, which reads it from currentFormId. topConfirmCount
// goes back to 1 so that the two-step count in ChangeAnimationType starts anew for each product.
void StanokController::Init(engine::Vector3 target, int formId)
{
    GetSceneObject()->SetActive(true);
    topConfirmCount = 1;
    currentFormId = formId;
    if (auto* mover = movement.Get()) {
        mover->MoveTo(target);
        mover->OnMoveCompleted.Add(this, &StanokController::OnMoveComplete);
    }
    _isTop = false;
    if (hasForm) UseData(animData, "animData");
}

// Holds the top look back until the second call after Init. The first call finds topConfirmCount
// at 1, raises it to 2 and switches only if _isTop is set, which Init has cleared; the second
// finds 2 and takes isTop, so true loads topAnimData. The count stops at 2, so later calls act
// like the second.
void StanokController::ChangeAnimationType(bool isTop)
{
    bool doSwitch;
    if (topConfirmCount < 2) {
        ++topConfirmCount;
        doSwitch = _isTop;
    } else {
        _isTop = isTop;
        doSwitch = isTop;
    }
    if (doSwitch) UseData(topAnimData, "topAnimData");
}

// Listeners hear the click before anything is rebuilt; then the completion handler, the skin and
// the track go onto the new state and skeleton. An id without a skin still plays, so
// OnAnimationEnded can come and the stage can go on.
void StanokController::PlayAnimation(int id)
{
    OnButtonClicked.Raise();
    currentButtonId = id;
    auto* graphic = _rigVisual.Get();
    if (graphic) {
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
        // A fresh skeleton and state: earlier completion handlers go with the old state.
        graphic->Initialize(true);
        if (auto* state = graphic->GetAnimationState()) {
            engine::Ref<StanokController> self = this;
            state->OnComplete().Add([self](engine::TrackEntry*) {
                if (auto* machine = self.Get()) machine->OnAnimationEnded.Raise(machine->currentButtonId);
            });
        }
        if (auto* skeleton = graphic->GetSkeleton()) {
            if (id >= 0 && id < int(animationSkinNames.size())) {
                if (!skeleton->SetSkin(animationSkinNames[size_t(id)]))
                    engine::Log::Warning("[StanokController] no skin " + animationSkinNames[size_t(id)]);
                skeleton->SetSlotsToSetupPose();
            } else {
                engine::Log::Warning("[StanokController] no skin for button " + std::to_string(id));
            }
        }
        if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, graphic->StartingAnimation(), false);
    }
    // A straw machine also shows the attachment that bears the slot's own name and leaves the
    // report to SetStraw. An id without a slot passes an empty name, so OnFruitSelected is still
    // raised.
    if (isStraw) {
        if (id >= 0 && id < int(slotNames.size())) {
            const auto& slot = slotNames[size_t(id)];
            if (auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr) skeleton->SetAttachment(slot, slot);
            StartRoutine(SetStraw(slot));
        } else {
            engine::Log::Warning("[StanokController] no straw slot for button " + std::to_string(id));
            StartRoutine(SetStraw({}));
        }
    }
    PlaySound(_audioClip);
}

// The name is taken by value because the routine outlives its caller; a reference to the temporary
// {} would dangle after the wait. The 1.16 s run from the press and do not depend on the
// animation's end.
engine::Routine StanokController::SetStraw(std::string slotName)
{
    co_await engine::WaitForSeconds{1.16f};
    if (auto* graphic = _rigVisual.Get())
        if (auto* skeleton = graphic->GetSkeleton(); skeleton && !slotName.empty())
            if (auto* slot = skeleton->FindSlot(slotName)) slot->SetAttachment(nullptr);
    OnFruitSelected.Raise(currentButtonId);
}

void StanokController::MoveTo(engine::Vector3 target)
{
    if (auto* mover = movement.Get()) mover->MoveTo(target);
}

void StanokController::MoveTo(engine::Vector3 target, float duration)
{
    if (auto* mover = movement.Get()) mover->MoveTo(target, duration);
}

void StanokController::PlaySound(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// --- a button -------------------------------------------------------------------------------

void ButtonController::OnPointerDown(engine::PointerEventData&)
{
    _pressed = true;
    if (auto* machine = _stanokController.Get()) machine->PlaySound(pressSoundClip);
}

// A release counts only after a press on this same button, and clearing _pressed makes one press
// give one start.
void ButtonController::OnPointerUp(engine::PointerEventData&)
{
    if (!_pressed) return;
    _pressed = false;
    auto* machine = _stanokController.Get();
    if (!machine) return;
    // Must come before PlayAnimation: loading other skeleton data rebuilds the graphic and would
    // wipe an animation already started.
    if (isNeedToChangeAnimationState) machine->ChangeAnimationType(true);
    machine->PlaySound(realiseSoundClip);
    machine->PlayAnimation(buttonId);
}

// --- an actor -------------------------------------------------------------------------------

void AnimationScenario::OnEnable()
{
    if (_playWithAudio && !_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    // This loop repeats the first animation until StartAnimations takes over. That call sets
    // _currentId back to 0, so the increment here skips no entry.
    if (_playOnAwake && !_animationNames.empty()) {
        if (auto* graphic = _animationGraphic.Get())
            if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, _animationNames[0], true);
        ++_currentId;
    }
}

// Only shows the actor and hooks it to its mover; the walk needs a separate MoveTo. Being disabled
// does not unhook an actor, so Unsubscribe has to come before the next Init.
void AnimationScenario::Init()
{
    GetSceneObject()->SetActive(true);
    if (auto* mover = movement.Get()) mover->OnMoveCompleted.Add(this, &AnimationScenario::OnMoveComplete);
}

void AnimationScenario::MoveTo(engine::Vector3 target)
{
    if (auto* mover = movement.Get()) mover->MoveTo(target);
}

// Chains the list through the completion handler: with two names it plays 0, then 1, and at 2
// PlayAnimation raises OnAnimationEnded. The handler lasts for the whole list because
// PlayAnimation clears tracks without a rebuild; the rebuild in Unsubscribe drops it, so a second
// run does not advance two steps at a time.
void AnimationScenario::StartAnimations()
{
    if (auto* graphic = _animationGraphic.Get())
        if (auto* state = graphic->GetAnimationState()) {
            engine::Ref<AnimationScenario> self = this;
            state->OnComplete().Add([self](engine::TrackEntry*) {
                auto* actor = self.Get();
                if (!actor) return;
                ++actor->_currentId;
                actor->PlayAnimation();
            });
        }
    _currentId = 0;
    PlayAnimation();
}

// The end of the list, an empty list and a missing animation state all lead to OnAnimationEnded,
// so a stage that waits for it goes on.
void AnimationScenario::PlayAnimation()
{
    auto* graphic = _animationGraphic.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (state) state->ClearTracks();
    if (_currentId < 0 || _currentId >= int(_animationNames.size()) || !state) {
        OnAnimationEnded.Raise();
        return;
    }
    state->SetAnimation(0, _animationNames[size_t(_currentId)], false);
    // Clips pair with names by index; a shorter list or an empty entry leaves that animation
    // silent.
    if (_currentId < int(_audioClips.size()))
        if (const auto& clip = _audioClips[size_t(_currentId)]; clip)
            if (auto* source = _audioSource.Get()) source->PlayOneShot(clip);
}

void AnimationScenario::Unsubscribe()
{
    if (auto* mover = movement.Get()) mover->OnMoveCompleted.Remove(this, &AnimationScenario::OnMoveComplete);
    if (auto* graphic = _animationGraphic.Get()) {
        graphic->Initialize(true);
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    }
}

// --- small parts ----------------------------------------------------------------------------

void ImageExtension::Activate(engine::Image* image)
{
    if (image) image->GetSceneObject()->SetActive(true);
}

void ImageExtension::Deactivate(engine::Image* image)
{
    if (image) image->GetSceneObject()->SetActive(false);
}

void ImageExtension::SetPosition(engine::Image* image, engine::Vector3 position)
{
    if (image) image->GetTransform()->SetPosition(position);
}

void AudioManager::PlayAudioOnce(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

bool AudioManager::isPlay() const
{
    auto* source = _audioSource.Get();
    return source && source->IsPlaying();
}

void AudioManager::Stop()
{
    if (auto* source = _audioSource.Get()) source->Stop();
}

// Plays on the given source, so isPlay and Stop, which look at _audioSource, take no account of
// it.
void AudioManager::PlayAudioFromAnotherSource(engine::AudioSource* source)
{
    if (source) source->Play();
}

// The gap is measured once and reused for later jumps, so both pieces must stand in their scene
// places when this runs.
void BackgroundMovement::Start()
{
    if (first && second) distance = second->Position() - first->Position();
}

// The piece the target has passed jumps one gap beyond the other. With first at 0 and second at 10
// the gap is 10: a target at x 1 sends first to 20, and one at 11 then sends second to 30. At most
// one piece jumps per frame, and it takes the target's height.
void BackgroundMovement::Update()
{
    if (!first || !second || !target) return;
    const auto t = target->Position();
    if (t.x > first->Position().x) first->SetPosition({second->Position().x + distance.x, t.y, 0});
    else if (t.x > second->Position().x) second->SetPosition({first->Position().x + distance.x, t.y, 0});
}

void Conveyor::Start() { defaultPosition = GetTransform()->Position(); }

// Without a placeholder this is the belt's present position, so MoveToLeftPosition leaves it where
// it stands.
engine::Vector3 Conveyor::LeftPosition() const
{
    return LeftPlaceholder ? LeftPlaceholder->Position() : GetTransform()->Position();
}

void Conveyor::MoveToLeftPosition()
{
    if (auto* mover = movement.Get()) mover->MoveTo(LeftPosition());
}

void Conveyor::ResetPosition()
{
    if (auto* mover = movement.Get()) mover->MoveTo(defaultPosition);
}

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
