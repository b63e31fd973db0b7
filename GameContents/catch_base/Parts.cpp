/*
 * Holds the small parts of the catch games: the progress filler, the particle burst that removes
 * itself, the skeleton wrapper and the hint hand. Missing references are tolerated: calls do
 * nothing, log a warning or return null, so a scene with gaps keeps running.
 */
#include "GameContents/catch_base/Parts.h"

#include "GameContents/catch_base/Settings.h"
#include "GameContents/counting_kit/HintHand.h"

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
    // With Max = 4 a value of 3 fills 0.75; a Max of 0 gives an empty bar instead of a division by
    // zero.
    if (auto* image = filler.Get()) image->SetFillAmount(Max == 0 ? 0.0f : value / Max);
}

namespace {
// The parameters are taken by value because the coroutine outlives its caller. The reference is
// looked up again after the delay, since the object may be gone by then.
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
    if (!rig || !rig->GetSkeleton() || !rig->GetSkeleton()->SetAttachment(slotName, name))
        engine::Log::Warning("[RigboneProvider] no attachment " + name + " on slot " + slotName);
}

// Returns null unless the key is listed in `animations` and the skeleton has a clip of that name.
// The clip goes on track 0, replacing what played there.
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
    auto done = std::make_shared<bool>(false);
    // The shared pointer keeps the entry alive across the wait, and the flag is shared because the
    // listener can outlast this coroutine.
    auto keep = entry->shared_from_this();
    entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
    co_await engine::Tasks::WaitUntil([done] { return *done; });
}

// Only the latest hand is remembered for StopHint, so stop one hint before starting the next.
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

// Without a hand or its HintTap script the callback is dropped and never runs. This form also
// passes the transform to the gesture; the next one gives only a position.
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

void HintController::MoveHint(engine::Vector3 from, engine::Vector3 to, std::function<void()> eventHint)
{
    auto* hand = MakeHand(from);
    if (auto* hint = hand ? hand->GetComponent<CountingKit::HintTap>() : nullptr) hint->MoveAnimation(to, std::move(eventHint));
}

// May be called with no hand showing; clearing the reference makes a repeated call harmless.
void HintController::StopHint()
{
    if (auto* hand = hintObject.Get()) engine::SceneObject::Destroy(hand);
    hintObject = nullptr;
}

} // namespace GameContents::CatchBase
