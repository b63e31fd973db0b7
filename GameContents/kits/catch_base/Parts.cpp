/*
 * Holds the stage's smaller parts: a progress bar, a short-lived particle burst, a skeleton's
 * attachments and animations, and the hint hand. For the hint, SetTarget stores where to point and
 * EnableHint starts a delayed round that shows the hand, calls back and starts the next round. A
 * generation number shared by these rounds ends the old ones as soon as the hint is disabled or
 * enabled again.
 */
#include "GameContents/kits/catch_base/Parts.h"

#include "GameContents/kits/catch_base/Settings.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Instantiate.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <memory>

namespace GameContents::CatchBase {

void Progress::SetValue(float value)
{
    _value = value;
    // A Max of 0 shows an empty bar instead of dividing by zero; a value of 3 with Max 12 fills
    // 0.25.
    if (auto* image = filler.Get()) image->SetFillAmount(Max == 0 ? 0.0f : value / Max);
}

namespace {
// Takes a Ref, not a pointer, because the object may be destroyed by something else during the
// delay; the Ref is asked again afterwards.
engine::Task<> DestroyAfter(engine::Ref<engine::SceneObject> object, float seconds)
{
    co_await engine::Tasks::Delay(seconds);
    if (auto* o = object.Get()) engine::Object::Destroy(o);
}
} // namespace

void ParticleController::Init(const ItemData& itemData)
{
    if (auto* particles = particleSystem.Get()) particles->SetColor(itemData.particleColor);
    DestroyAfter(GetSceneObject(), 1.0f).Forget();
}

void RigboneProvider::SetAttachment(const std::string& slotName, const std::string& name)
{
    auto* rig = rigVisual.Get();
    // The skeleton exists only after initialising, and this may be called before the visual has
    // done that itself.
    if (rig && !rig->IsValid()) rig->Initialize();
    if (!rig || !rig->GetSkeleton() || !rig->GetSkeleton()->SetAttachment(slotName, name)) {
        engine::Log::Warning("[RigboneProvider] no attachment " + name + " on slot " + slotName);
        return;
    }
    // Shown in this very frame, not after the next step.
    rig->Step(0);
    engine::Log::Info(slotName + " " + name);
}

// The key must be in the `animations` list as well as in the skeleton data; otherwise the answer
// is null and what plays on track 0 goes on. The entry is returned as a raw pointer, so a caller
// that keeps it over time must hold it, as WaitAnimation does.
engine::TrackEntry* RigboneProvider::StartAnimation(const std::string& key, bool loop)
{
    auto* rig = rigVisual.Get();
    if (!rig || std::find(animations.begin(), animations.end(), key) == animations.end()) return nullptr;
    if (!rig->IsValid()) rig->Initialize();
    const engine::SkeletonClip* clip = rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(key) : nullptr;
    if (!clip || !rig->GetAnimationState()) return nullptr;
    return rig->GetAnimationState()->SetAnimation(0, clip, loop).get();
}

engine::Task<> RigboneProvider::WaitAnimation(const std::string& key, bool loop)
{
    engine::TrackEntry* entry = StartAnimation(key, loop);
    if (!entry) {
        // Nothing plays, so nothing would ever complete: go on at once.
        engine::Log::Warning("[RigboneProvider] no animation \"" + key + "\" to wait for");
        co_return;
    }
    // The flag is shared because both the completion handler and the wait use it, and the handler
    // may outlive this coroutine.
    auto done = std::make_shared<bool>(false);
    // Keeps the entry alive during the wait, even if the animation state lets go of it.
    auto keep = entry->shared_from_this();
    entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    auto awaited = engine::Tasks::WaitUntil([done] { return *done; });
    co_await awaited;
}

// Makes a new hand under this controller at a world position. Only the newest one is remembered,
// so that is the one StopHint can remove.
engine::SceneObject* HintController::MakeHand(engine::Vector3 at)
{
    auto* blueprint = hintBlueprints.Get();
    if (!blueprint) {
        engine::Log::Warning("[HintController] no hand template");
        return nullptr;
    }
    engine::SceneObject* hand = engine::Instantiate(blueprint, GetTransform());
    hand->SetActive(true);
    hand->GetTransform()->SetPosition(at);
    hintObject = hand;
    return hand;
}

void HintController::StartHint(engine::Transform* from, std::function<void()> eventHint)
{
    if (!from) return;
    auto* hand = MakeHand(from->Position());
    if (auto* hint = hand ? hand->GetComponent<CountingKit::HintTap>() : nullptr) hint->TapAnimation(from, std::move(eventHint));
}

void HintController::StartHint(engine::Vector3 from, std::function<void()> eventHint)
{
    auto* hand = MakeHand(from);
    if (auto* hint = hand ? hand->GetComponent<CountingKit::HintTap>() : nullptr) hint->TapAnimation(std::move(eventHint));
}

// If no hand can be made, or it has no HintTap, `eventHint` is dropped without being called.
void HintController::MoveHint(engine::Vector3 from, engine::Vector3 to, std::function<void()> eventHint)
{
    auto* hand = MakeHand(from);
    auto* hint = hand ? hand->GetComponent<CountingKit::HintTap>() : nullptr;
    if (!hint) return;
    if (releaseAfterMove) hint->Animation(to, std::move(eventHint));
    else hint->MoveAnimation(to, std::move(eventHint));
}

// DisableHint has to run before the routine starts: it raises the generation, and the new routine
// must carry the raised number. With 4 waiting, the number becomes 5; the old routine wakes, sees
// 4 against 5 and ends.
void HintController::EnableHint()
{
    if (enableRemovesHand) StopHint();
    DisableHint();
    _waiting = true;
    StartRoutine(HintRoutine(_generation));
}

// Cancels the waiting round and any repeat, but leaves a hand already on screen; StopHint removes
// that.
void HintController::DisableHint()
{
    ++_generation;
    _waiting = false;
}

namespace {
std::string NameOf(const engine::Ref<engine::Transform>& node)
{
    auto* t = node.Get();
    return t ? t->GetSceneObject()->Name() : std::string("null");
}
} // namespace

void HintController::SetTarget(engine::Transform* from, engine::Transform* to, std::function<void()> callback)
{
    _target = {from, to, std::move(callback)};
    if (logsTargets) engine::Log::Info(NameOf(_target.from) + " " + NameOf(_target.to));
}

engine::Routine HintController::HintRoutine(int generation)
{
    // `time` is in milliseconds: 5000 waits 5 seconds. The target is read only after the wait, so
    // one set meanwhile is used; with either end missing the rounds stop until EnableHint is
    // called again.
    co_await engine::WaitForSeconds{float(time) / 1000.0f};
    if (generation != _generation) co_return;
    _waiting = false;
    if (!_target.from || !_target.to) co_return;
    if (logsTargets) engine::Log::Info(NameOf(_target.from) + "  " + NameOf(_target.to));
    // The hand calls back later, when the controller may be gone, so the closure holds a Ref and
    // checks it first. It then checks the generation, so a hint disabled during the move neither
    // calls the target's callback nor starts another round.
    engine::Ref<HintController> self = this;
    MoveHint(_target.from.Get(), _target.to.Get(), [self, generation] {
        auto* controller = self.Get();
        if (!controller || generation != controller->_generation) return;
        if (controller->_target.callback) controller->_target.callback();
        controller->_waiting = true;
        controller->StartRoutine(controller->HintRoutine(generation));
    });
}

CountingKit::HintTap* HintController::GetHint(engine::Vector3 startPosition)
{
    auto* hand = MakeHand(startPosition);
    return hand ? hand->GetComponent<CountingKit::HintTap>() : nullptr;
}

// Used by HintRoutine. Both positions are read once, at the start, so the hand does not follow a
// target that moves; `releaseAfterMove` has no say here.
void HintController::MoveHint(engine::Transform* from, engine::Transform* to, std::function<void()> callback)
{
    if (!from || !to) return;
    if (auto* hint = GetHint(from->Position())) hint->Animation(to->Position(), std::move(callback));
}

// Removes the hand only: a round still waiting goes on and will show a new one, unless DisableHint
// is called too.
void HintController::StopHint()
{
    if (auto* hand = hintObject.Get()) engine::SceneObject::Destroy(hand);
    hintObject = nullptr;
}

} // namespace GameContents::CatchBase
