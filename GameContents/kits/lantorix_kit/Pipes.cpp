/*
 * Drives a puzzle in which pipe pieces are turned until water can run through them. A turn makes
 * the chain test its pieces in order against the round's table of right angles; while something is
 * wrong the pointing hand gets a random piece to show, and once all is right input is blocked, the
 * water runs and the round ends. A piece's place in `childPipes` serves as its id, its index in
 * the table and its turn in the flow, so the order of that list must hold. The form's flags choose
 * between a round inside a larger game and a whole game.
 */
#include "GameContents/kits/lantorix_kit/Pipes.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameContents::LantorixKit {

namespace {

// Plays `animation` once on track 0 and answers its length (0 when it is missing).
float PlayOnce(engine::SkeletonGraphic* graphic, const std::string& animation)
{
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state || animation.empty()) return 0;
    auto entry = state->SetAnimation(0, animation, false);
    return entry ? entry->AnimationEnd() - entry->AnimationStart() : 0.0f;
}

} // namespace

// --- a piece --------------------------------------------------------------------------------

void Pipe::Start()
{
    // The scene's own rotation is the first angle, so a check set off by another piece can already
    // judge this one.
    currentAngle = ReportedAngle();
    if (auto* parent = _parent.Get()) {
        parent->Blink().Add(this, &Pipe::PlayWaterAnimation);
        _listening = true;
    }
    if (auto* b = button.Get(); b && form.bindsButton) {
        // Cleared first, so that one click gives one turn whatever was bound before.
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(this, &Pipe::StartRotate);
    }
    if (form.firstTurnWait > 0) StartRoutine(DelayedStartIntro());
}

engine::Routine Pipe::DelayedStartIntro()
{
    co_await engine::WaitForSeconds{form.firstTurnWait};
    if (delay <= 0) co_return; // keeps the rotation the scene gave it
    co_await engine::WaitForSeconds{delay};
    // The index picks from `rotationsArray`: entry 0 or 1 for a curved piece, 1 to 3 for any
    // other, as the integer `Range` leaves out its upper bound.
    RotatePipe(true, isCurved ? engine::Random::Range(0, 2) : engine::Random::Range(1, 4));
}

void Pipe::OnDestroy()
{
    // The chain's event must not go on calling a piece that is gone.
    if (_listening)
        if (auto* parent = _parent.Get()) parent->Blink().Remove(this, &Pipe::PlayWaterAnimation);
    _listening = false;
}

void Pipe::Fill()
{
    effectImage = GetComponentInChildren<engine::CanvasGroup>(true);
    _audioSource = GetComponent<engine::AudioSource>();
    _image = GetComponent<engine::Image>();
}

// Rounds the turn to a whole quarter and brings it into 0 to 270, so tween and float errors do not
// spoil the exact comparisons in `PipeCheck`. For example 89.98 becomes 90, 359.9 becomes 360 and
// then 0, and -90 becomes 270.
float Pipe::ReportedAngle() const
{
    float z = GetTransform()->LocalRotation().EulerAngles().z;
    z = std::round(z / 90.0f) * 90.0f;
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    return z;
}

void Pipe::StartIntro()
{
    if (form.firstTurnWait > 0) {
        StartRoutine(DelayedStartIntro());
        return;
    }
    engine::Log::Info("Start");
    const int index = isCurved ? engine::Random::Range(0, 2) : engine::Random::Range(1, 4);
    RotatePipe(true, index);
    if (auto* source = _audioSource.Get(); source && shakeRotateSound) source->PlayOneShot(shakeRotateSound);
}

void Pipe::StartRotate()
{
    // A tap during a turn is dropped: `RotatePipe` reads the angle from the transform, which then
    // stands between two quarters.
    if (!isBusy) RotatePipe(false, 1);
}

void Pipe::RotatePipe(bool isFirstStart, int i)
{
    isBusy = true;
    if (auto* source = _audioSource.Get()) {
        const auto& clip = isFirstStart ? rotateSound : rightRotateSound;
        if (clip) source->PlayOneShot(clip);
    }
    // `i` counts for the first turn alone. A tap takes a quarter off the reported angle, so 0, 90,
    // 180 and 270 become -90, 0, 90 and 180. A tap therefore gives -90 and not 270, and the
    // table's angles for curved pieces have to be written that way.
    const float angle = isFirstStart ? float(rotationsArray[std::size_t(std::clamp(i, 0, 3))]) : ReportedAngle() - 90.0f;
    // Set to the target before the check, because the chain is judged when the turn begins, not
    // when it ends. Skins may thus change, and the water may start, while the piece is still
    // moving.
    currentAngle = angle;
    if (auto* parent = _parent.Get()) parent->CheckPipes(isFirstStart);
    engine::Ref<Pipe> self = this;
    engine::DOLocalRotate(GetTransform(), {0, 0, angle}, 0.5f).OnComplete([self] {
        auto* pipe = self.Get();
        if (!pipe) return;
        if (auto* b = pipe->button.Get()) b->SetInteractable(true);
        // The test may have changed the angle (a straight piece's half turn).
        pipe->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, pipe->currentAngle));
        pipe->isBusy = false;
    });
}

// A straight piece looks the same after half a turn, so 180 counts as 0 and -90 as 90. After a tap
// it is thus at 0 or 90, and its table entry should be one of these. A curved piece has four
// distinct positions and keeps its angle.
float Pipe::CorrectPos(float z) const
{
    if (isCurved) return z;
    if (z == 180.0f) return 0.0f;
    if (z == -90.0f) return 90.0f;
    return z;
}

void Pipe::PipeCheck(float correctPos)
{
    auto* parent = _parent.Get();
    if (parent) parent->ResetHelper();
    currentAngle = CorrectPos(currentAngle);
    // Looks at the angle alone, whereas `isCorrect` below also depends on the rest of the chain.
    isActiveForHelper = currentAngle != correctPos;
    if (isX) {
        // Such a piece has no angle test: it counts as correct as soon as one of its neighbours
        // does.
        isCorrect = IsxReady();
        SwitchSkin(isCorrect);
        return;
    }
    // Needs the piece before to be judged already in this pass, which the id order ensures. If
    // piece 1 of 0, 1, 2 is turned away, piece 2 becomes wrong too, though its own angle is right.
    const bool right = currentAngle == correctPos && (id == 0 || (parent && parent->CheckPipeState(id - 1)));
    SwitchSkin(right);
    isCorrect = right;
}

// Reads the results stored so far; a neighbour with a higher id still has the one from the
// previous check.
bool Pipe::IsxReady() const
{
    auto* parent = _parent.Get();
    if (!parent) return false;
    for (const auto& n : neighbours)
        if (auto* pipe = n.Get(); pipe && parent->CheckPipeState(pipe->id)) return true;
    return false;
}

void Pipe::SwitchSkin(bool correct)
{
    if (form.skeletonSkins) {
        auto* graphic = _skeletonData.Get();
        if (!graphic) return;
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
        if (auto* skeleton = graphic->GetSkeleton()) skeleton->SetSkin(correct ? rightSkinName : wrongSkinName);
        return;
    }
    if (auto* image = _image.Get()) image->SetSprite(correct ? rightSkin : wrongSkin);
}

// Runs in two ways. Piece by piece, the chain calls it and then waits for `animationFinish`; in
// the other form the chain's blink event reaches the listening pieces together, and each fades in
// its effect.
void Pipe::PlayWaterAnimation()
{
    if (form.waterPieceByPiece) {
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* parent = _parent.Get())
            if (auto* round = parent->_pipeGameScenario.Get()) round->RaiseBlocker(false);
        // Cleared before the animation starts, since the chain polls it right after this call and
        // would otherwise take an old `true` for the end of the flow.
        animationFinish = false;
        auto* graphic = _skeletonData.Get();
        engine::TrackEntryPtr entry;
        if (graphic) {
            if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
            // Rebuilds the graphic, so the skin is set again and the animation state is fetched
            // anew below.
            graphic->Initialize(true);
            if (auto* skeleton = graphic->GetSkeleton()) skeleton->SetSkin(rightSkinName);
            if (auto* state = graphic->GetAnimationState()) entry = state->SetAnimation(0, isLeft ? leftAnimation : rigthAnimation, false);
        }
        if (!entry) {
            // Nothing to wait for: the water goes on to the next piece.
            engine::Log::Warning("[Pipe] piece " + std::to_string(id) + " has no water-flow animation");
            animationFinish = true;
            return;
        }
        engine::Ref<Pipe> self = this;
        entry->OnComplete().Add([self](engine::TrackEntry*) {
            if (auto* pipe = self.Get()) pipe->animationFinish = true;
        });
        return;
    }
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* round = _pipeGameScenario.Get()) round->BlockRaycaster(false);
    if (effectImage) engine::DOFade(effectImage, 1.0f, 0.5f);
}

// --- the hand -------------------------------------------------------------------------------

void PipeHelpers::Start()
{
    PointingHand::Start();
    engine::Ref<PipeHelpers> self = this;
    // Asks the chain for another random pick after a showing, so the hint keeps moving among the
    // candidates until the list is empty.
    onShowingEnded = [self] {
        if (auto* hand = self.Get())
            if (auto* pipes = hand->_pipeParent.Get()) pipes->PlayRandomHelper();
    };
}

// --- the chain ------------------------------------------------------------------------------

void PipeParent::Start()
{
    if (form.wholeGame) {
        // The chain is every active piece below, whatever the scene listed.
        childPipes.clear();
        for (auto* pipe : GetComponentsInChildren<Pipe>(false)) childPipes.emplace_back(pipe);
    } else if (childPipes.empty()) {
        // Unlike the whole-game form, this also takes in pieces that are switched off.
        FillList();
    }
    // After sorting, a piece's place should equal its id, which `CheckPipeState` and the angle
    // lookup rely on. Empty references sort as id 0, and equal ids keep their given order.
    std::stable_sort(childPipes.begin(), childPipes.end(), [](const engine::Ref<Pipe>& a, const engine::Ref<Pipe>& b) {
        const int ia = a ? a->id : 0, ib = b ? b->id : 0;
        return ia < ib;
    });
    if (form.wholeGame) CheckChainData();
}

// Warns and changes nothing. With ids 0, 1 and 3, the last piece stands at place 2, so its
// question about piece 2 would be answered with its own state.
void PipeParent::CheckChainData() const
{
    for (std::size_t k = 0; k < childPipes.size(); ++k) {
        auto* pipe = childPipes[k].Get();
        if (pipe && pipe->id != int(k)) {
            engine::Log::Warning("[PipeParent] piece at place " + std::to_string(k) + " has id " +
                                 std::to_string(pipe->id) + "; the chain needs ids 0 to " +
                                 std::to_string(childPipes.size() - 1) + ", each once");
            break;
        }
    }
    auto* round = _pipeGameScenario.Get();
    if (round && round->rightRotationsTable.size() != childPipes.size())
        engine::Log::Warning("[PipeParent] " + std::to_string(childPipes.size()) + " pieces but " +
                             std::to_string(round->rightRotationsTable.size()) + " right angles");
}

void PipeParent::FillList()
{
    childPipes.clear();
    for (auto* pipe : GetComponentsInChildren<Pipe>(true)) childPipes.emplace_back(pipe);
}

void PipeParent::StartRound()
{
    // Set before the pieces turn, because their first turns already run checks. For two seconds a
    // shuffle that happens to land on the solution cannot finish the round.
    isLevelStarted = true;
    StartRoutine(LevelStartWindow());
    for (auto& pipe : childPipes)
        if (auto* p = pipe.Get()) p->StartIntro();
}

engine::Routine PipeParent::LevelStartWindow()
{
    co_await engine::WaitForSeconds{2.0f};
    isLevelStarted = false;
}

// Without a round or a table entry the answer is NaN, which equals nothing: a piece judged by its
// angle then stays wrong, and the whole-game form keeps it as a candidate for the hand.
float PipeParent::GetRightPos(int id) const
{
    auto* round = _pipeGameScenario.Get();
    return round ? round->RightPos(id) : std::numeric_limits<float>::quiet_NaN();
}

bool PipeParent::CheckPipeState(int id) const
{
    if (id < 0 || id >= int(childPipes.size())) return false;
    auto* pipe = childPipes[std::size_t(id)].Get();
    return pipe && pipe->isCorrect;
}

void PipeParent::ResetHelper()
{
    if (auto* hand = _helper.Get()) hand->DontNeedShowHelp();
}

void PipeParent::CheckPipes(bool isFirst)
{
    if (_finishing) return;
    activePipes.clear();
    bool allRight = true;
    for (std::size_t k = 0; k < childPipes.size(); ++k) {
        auto* pipe = childPipes[k].Get();
        if (!pipe) continue;
        pipe->PipeCheck(GetRightPos(int(k)));
        // The whole game offers pieces whose own angle is wrong. The other form offers every piece
        // on a first turn and later those not correct, including pieces merely cut off by a wrong
        // one before them.
        const bool candidate = form.wholeGame ? pipe->isActiveForHelper : isFirst || !pipe->isCorrect;
        if (candidate) activePipes.push_back(childPipes[k]);
        if (!pipe->isCorrect) allRight = false;
    }
    auto* round = _pipeGameScenario.Get();
    // Right angles alone do not end the round: the opening window must be over and the round must
    // agree. Until then the hand is given a new target.
    if (!allRight || isLevelStarted || (round && !round->MayFinish())) {
        PlayRandomHelper();
        return;
    }
    // Once: a later check (a first turn that comes late) finds the water already running.
    _finishing = true;
    if (form.wholeGame) ResetHelper();
    if (round) round->BlockRaycaster(false);
    StartRoutine(form.waterPieceByPiece ? RunWaterPieceByPiece() : PlayFinishAnimation());
}

engine::Routine PipeParent::RunWaterPieceByPiece()
{
    if (auto* start = startAnimation.Get()) {
        if (auto* state = start->GetAnimationState()) state->ClearTracks();
        PlayOnce(start, startAnimationName);
    }
    if (auto* source = _audioSource.Get(); source && _waterAudio) source->PlayOneShot(_waterAudio);
    co_await engine::WaitForSeconds{1.3f};
    for (auto& ref : childPipes) {
        // An own copy of the reference, tested again on every frame, so a piece destroyed during
        // its flow does not hold up the rest.
        engine::Ref<Pipe> piece = ref;
        if (!piece) continue;
        piece->PlayWaterAnimation();
        while (piece && !piece->animationFinish) co_yield nullptr;
    }
    if (auto* end = endAnimation.Get()) {
        if (auto* state = end->GetAnimationState()) state->ClearTracks();
        PlayOnce(end, finishAnimation);
    }
    if (auto* round = _pipeGameScenario.Get()) round->WaterRunEnded();
}

void PipeParent::PlayRandomHelper()
{
    if (activePipes.empty()) return;
    auto& pick = activePipes[std::size_t(engine::Random::Range(0, int(activePipes.size())))];
    auto* hand = _helper.Get();
    if (hand && pick) hand->StartCount(pick->GetTransform()->Position());
}

engine::Routine PipeParent::PlayFinishAnimation()
{
    PlayOnce(startAnimation.Get(), startAnimationName);
    if (auto* source = _audioSource.Get(); source && _waterAudio) source->PlayOneShot(_waterAudio);
    co_await engine::WaitForSeconds{1.3f};
    // Makes the listening pieces show their water at once; their fades of 0.5 s fit within the
    // wait that follows.
    _blink.Raise();
    co_await engine::WaitForSeconds{1.3f};
    PlayOnce(endAnimation.Get(), finishAnimation);
    if (auto* source = endAudio.Get()) source->Play();
    if (auto* round = _pipeGameScenario.Get()) round->StartRoutine(round->FinishRound());
}

// --- the round ------------------------------------------------------------------------------

float PipeGameScenario::RightPos(int id) const
{
    if (id < 0 || id >= int(rightRotationsTable.size())) {
        engine::Log::Warning("[PipeGameScenario] no right angle for piece " + std::to_string(id));
        return std::numeric_limits<float>::quiet_NaN();
    }
    return rightRotationsTable[std::size_t(id)];
}

void PipeGameScenario::HideButtonAndShowMegafone()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

// `true` lets taps through and `false` stops them, since the value goes straight to the
// raycaster's enabled state.
void PipeGameScenario::BlockRaycaster(bool state)
{
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(state);
}

void PipeGameScenario::RaiseBlocker(bool state)
{
    // The whole game sends the value through the shared event, which comes back to
    // `BlockRaycaster` by the subscription made in `OnEnable`. Without an event the raycaster is
    // set directly.
    if (form.wholeGame && blockerRaycast) blockerRaycast->Raise(state);
    else BlockRaycaster(state);
}

void PipeGameScenario::Start()
{
    if (!form.wholeGame) return;
    StartRoutine(PlayAudio(introAudio, true, false, false));
    Listen(true);
}

void PipeGameScenario::OnEnable()
{
    // `_blocking` keeps repeated enabling from subscribing twice and tells `OnDisable` whether
    // there is anything to remove.
    if (form.wholeGame && blockerRaycast && !_blocking) {
        blockerRaycast->Add(this, &PipeGameScenario::BlockRaycaster);
        _blocking = true;
    }
}

void PipeGameScenario::OnDisable()
{
    if (_blocking && blockerRaycast) blockerRaycast->Remove(this, &PipeGameScenario::BlockRaycaster);
    _blocking = false;
}

engine::Routine PipeGameScenario::PlayAudio(engine::AudioClipPtr clip, bool thenTask, bool isTask, bool isFinish)
{
    if (auto* source = _audio.Get(); source && clip) source->PlayOneShot(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // For the intro, the nested call plays the task, raises `false` and marks the game as started.
    // This outer call then goes on and raises `true`, so taps are let through in the end.
    if (thenTask) co_await PlayAudio(taskAudio, false, true, false);
    // Leaves before the blocker is raised, so input stays as it was when the outro began.
    if (isFinish) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    RaiseBlocker(!isTask);
    if (isTask) isGameStarted = true;
}

engine::Routine PipeGameScenario::PlayAudioRepetition(engine::AudioClipPtr clip)
{
    if (auto* source = _audio.Get()) {
        if (source->IsPlaying()) source->Stop();
        if (clip) source->PlayOneShot(clip);
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // Pairs with the `Listen(false)` in `ShowHelpButton`, which holds until the repeated voice is
    // over.
    Listen(true);
}

void PipeGameScenario::WaterRunEnded()
{
    if (form.wholeGame) StartRoutine(PlayAudio(outroAudio, false, false, true));
    else StartRoutine(FinishRound());
}

void PipeGameScenario::StartRound()
{
    // The voice and the pieces' first turns start side by side; `PlayAudio` enables the raycaster
    // once the voice has ended.
    StartRoutine(PlayAudio(introAudio));
    if (auto* pipes = _pipeParent.Get()) pipes->StartRound();
    Listen(true);
    isGameStarted = true;
}

void PipeGameScenario::ShowHelpButton()
{
    if (form.wholeGame) {
        Listen(false);
        StartRoutine(PlayAudioRepetition(taskAudio));
        return;
    }
    StartRoutine(PlayAudio(introAudio));
}

void PipeGameScenario::Finish()
{
    if (form.wholeGame) StartRoutine(PlayAudio(outroAudio, false, false, true));
    else StartRoutine(FinishRound());
}

engine::Routine PipeGameScenario::PlayAudio(engine::AudioClipPtr clip)
{
    auto* source = _audio.Get();
    if (source && clip) source->PlayOneShot(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Waits for the source to fall silent, not for a clip's length, and looks the source up again
    // after each frame as it may be gone. Without a source there is no wait and input opens at
    // once.
    while (source && source->IsPlaying()) {
        co_yield nullptr;
        source = _audio.Get();
    }
    GameEventManager::TriggerHideIconMegafone();
    BlockRaycaster(true);
    GameEventManager::TriggerShowButtonRepetition();
    isGameStarted = true;
}

engine::Routine PipeGameScenario::FinishRound()
{
    Listen(false);
    // A main scenario that does not implement `IPipeRounds` is simply not told.
    if (auto* rounds = dynamic_cast<IPipeRounds*>(_mainScenario.Get())) rounds->FinishRound();
    co_return;
}

void PipeGameScenario::OnDestroy()
{
    Listen(false);
    // Drops the blocker subscription if it is still there; after a normal disabling `_blocking` is
    // false and nothing happens.
    OnDisable();
}

// --- the single game's registration ---------------------------------------------------------

void RegisterSinglePipeGame(engine::Registry::Module& module, engine::Event<bool>& blocker)
{
    module.RegisterComponent<SkinnedPipe>("Pipe");
    // Registered through a factory, because the component has to be built with the single game's
    // form.
    module.RegisterComponent<PipeParent>("PipeParent", std::function<PipeParent*(engine::SceneObject&)>(
                                                           [](engine::SceneObject& obj) {
                                                               return obj.AddComponent<PipeParent>(PipeForm::SingleGame());
                                                           }));
    // The factory below keeps this address and passes it to the rounds it creates, so the caller's
    // event must outlive both.
    engine::Event<bool>* signal = &blocker;
    module.RegisterComponent<PipeGameScenario>(
        "PipeGameScenario", std::function<PipeGameScenario*(engine::SceneObject&)>([signal](engine::SceneObject& obj) {
            return obj.AddComponent<PipeGameScenario>(PipeForm::SingleGame(), signal);
        }));
    module.RegisterComponent<Helper22>("Helper22");
    // Left out when the parent module already has the method for this type.
    if (!module.Parent().HasMethod(typeid(SkinnedPipe), "StartRotate"))
        module.RegisterMethod<SkinnedPipe>("StartRotate", &Pipe::StartRotate);
}

} // namespace GameContents::LantorixKit
