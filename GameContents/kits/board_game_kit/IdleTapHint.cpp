/*
 * Shows a tapping hand once the idle wait is over. Update counts the time and gets a target from
 * the suppliers or the list, Show places the hand and listens for finished loops, and
 * OnAimCompleted counts those until StopAnimating hides the hand. isHintActive links the two
 * halves: while it is set Update does not count. HintSupply ties a supplier to the lifetime of the
 * object that gave it.
 */
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameContents::BoardGameKit {

IdleTapHint::~IdleTapHint()
{
    // The hand may outlive this component; its state must not call back into it.
    Unsubscribe();
}

size_t IdleTapHint::AddSupplier(Supplier supplier)
{
    // Handles start at 1, which leaves 0 free for HintSupply to mean that nothing is supplied.
    const size_t handle = _nextHandle++;
    OnHintShouldBeShown.emplace_back(handle, std::move(supplier));
    return handle;
}

void IdleTapHint::RemoveSupplier(size_t handle)
{
    auto it = std::find_if(OnHintShouldBeShown.rbegin(), OnHintShouldBeShown.rend(),
                           [handle](const auto& entry) { return entry.first == handle; });
    // The base of a reverse iterator lies one past its element, so the iterator is advanced once
    // before it is converted for erase.
    if (it != OnHintShouldBeShown.rend()) OnHintShouldBeShown.erase(std::next(it).base());
}

void HintSupply::Supply(IdleTapHint* hint, IdleTapHint::Supplier supplier)
{
    Withdraw();
    if (!hint) return;
    _hint = hint;
    _handle = hint->AddSupplier(std::move(supplier));
}

void HintSupply::Start(IdleTapHint* hint, IdleTapHint::Supplier supplier)
{
    if (hint) hint->StartTimer();
    Supply(hint, std::move(supplier));
}

void HintSupply::Withdraw()
{
    // The hint may be destroyed before its supplier's owner; then there is nothing to remove and
    // only the fields are reset.
    if (auto* hint = _hint.Get(); hint && _handle) hint->RemoveSupplier(_handle);
    _hint = nullptr;
    _handle = 0;
}

engine::Component* IdleTapHint::Hand() const
{
    // The world hand wins if both are set. HandState uses the same order, so the state belongs to
    // the hand that is shown.
    if (auto* world = worldHandAnim.Get()) return world;
    return handAnim.Get();
}

engine::AnimationState* IdleTapHint::HandState() const
{
    if (auto* world = worldHandAnim.Get()) return world->GetAnimationState();
    if (auto* ui = handAnim.Get()) return ui->GetAnimationState();
    return nullptr;
}

void IdleTapHint::Start()
{
    if (auto* hand = Hand()) hand->GetSceneObject()->SetActive(false);
}

void IdleTapHint::Update()
{
    if (isHintActive || isStopped) return;
    // Without a target the timer stays past the limit, so the question is put again every frame
    // until a target turns up.
    if (timer >= SHOW_HINT_AFTER_TIMER) {
        if (targetSource == HintTargetSource::List) {
            if (auto* target = DrawTarget()) Show(target);
        } else if (auto* target = AskSuppliers()) {
            Show(target);
        }
    }
    timer += engine::Time::DeltaTime();
}

engine::Transform* IdleTapHint::AskSuppliers()
{
    engine::Transform* answer = nullptr;
    // A copy: a supplier may add or remove suppliers while it is asked.
    auto suppliers = OnHintShouldBeShown;
    // A later null replaces an earlier answer: if the first supplier gives a target and the second
    // gives none, no hand is shown.
    for (auto& entry : suppliers)
        if (entry.second) answer = entry.second();
    return answer;
}

engine::Transform* IdleTapHint::DrawTarget()
{
    if (targetPositions.empty()) {
        // Update comes here every frame once the wait is over, so the warning is logged only once.
        if (!_emptyListLogged) engine::Log::Warning("[HintTapController] no target positions: no hand is shown");
        _emptyListLogged = true;
        return nullptr;
    }
    const int k = engine::Random::Range(0, int(targetPositions.size()));
    return targetPositions[size_t(k)].Get();
}

void IdleTapHint::StartTimer()
{
    timer = 0;
    StopAnimating();
    isStopped = false;
}

void IdleTapHint::StopTimer()
{
    isStopped = true;
    timer = 0;
    StopAnimating();
}

void IdleTapHint::ResetTimer()
{
    timer = 0;
    // With the flag off, a hand that is showing carries on and finishes its loops.
    if (resetHidesHand) StopAnimating();
}

void IdleTapHint::ShowHint(engine::Transform* tr)
{
    if (!tr) return;
    Show(tr);
}

void IdleTapHint::ShowHint()
{
    if (auto* target = DrawTarget()) Show(target);
}

void IdleTapHint::Show(engine::Transform* tr)
{
    timer = 0;
    StopAnimating();
    auto* hand = Hand();
    if (!hand) {
        // Without a hand nothing would ever end the showing: count again instead.
        engine::Log::Warning("[HintTapController] no hand to show");
        return;
    }
    isHintActive = true;
    hand->GetSceneObject()->SetActive(true);
    auto* state = HandState();
    if (state) state->SetAnimation(0, "tap", true);
    hand->GetTransform()->SetPosition(tr->Position());
    if (state) {
        // Removed before adding because an override of StopAnimating may leave the subscription in
        // place. Subscribed twice, each loop would count double and a showing of four would end
        // after two.
        state->OnComplete().Remove(this, &IdleTapHint::OnAimCompleted);
        state->OnComplete().Add(this, &IdleTapHint::OnAimCompleted);
    }
}

void IdleTapHint::Unsubscribe()
{
    if (auto* state = HandState()) state->OnComplete().Remove(this, &IdleTapHint::OnAimCompleted);
}

void IdleTapHint::StopAnimating()
{
    animLoopCounter = 0;
    isHintActive = false;
    Unsubscribe();
    if (auto* hand = Hand()) hand->GetSceneObject()->SetActive(false);
}

void IdleTapHint::OnAimCompleted(engine::TrackEntry*)
{
    ++animLoopCounter;
    // With a count of 4 the hand hides at the end of the fourth loop; a count of 0 or less still
    // shows one loop.
    if (animLoopCounter >= animShowCount) StopAnimating();
}

} // namespace GameContents::BoardGameKit
