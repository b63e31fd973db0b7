/*
 * Plays a one-shot effect at a given place and reports its end, either with particles or with a
 * skeleton animation. Init finds out which form the object has and must come before Deploy; the
 * Item overload drives the particles, the look overload the skeleton. Both forms end in
 * StopHandler, which switches the object off and raises the events, so the same object can be
 * deployed again.
 */
#include "GameContents/kits/tap_kit/Blast.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::TapKit {

// The method is registered under the name by which the particle system announces its stop; the
// Callback stop action set in Init is what makes it do so.
void Blast::Awake() { RegisterMethod("OnParticleSystemStopped", [this] { StopHandler(); }); }

void Blast::Init(const std::shared_ptr<engine::Sprite>& particle)
{
    // The system reports its stop to the behaviours of its own object.
    _system = GetSceneObject()->GetComponent<engine::ParticleSystem>();
    auto* system = _system.Get();
    // The skeleton is looked for only when there are no particles, so an object with both counts
    // as a particle blast.
    if (!system) _rig = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (!system && _rig) return;
    if (!system) {
        engine::Log::Warning("[Blast] " + GetSceneObject()->Name() + " has no particle system; taps hand on at once");
        return;
    }
    if (particle) system->TextureSheetAnimation().SetSprite(0, particle);
    // A looping system would never run out, and the picture would never be handed on.
    system->Main().loop = false;
    system->Main().playOnAwake = false;
    system->Main().stopAction = engine::ParticleSystemStopAction::Callback;
}

void Blast::Deploy(engine::Vector3 position, Item* item)
{
    // The running effect ends here (its stop hands its picture on) before the new one starts.
    auto* system = _system.Get();
    if (system && !system->IsStopped()) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // If the stop above was already reported, StopHandler has cleared the flag and this is
    // skipped; otherwise the old picture is handed on here, before the next line overwrites it.
    if (_holding) StopHandler();
    _currentItem = item;
    _holding = item != nullptr;
    auto* object = GetSceneObject();
    object->GetTransform()->SetAsLastSibling();
    object->SetActive(true);
    object->GetTransform()->SetPosition(position);
    if (system) system->Play();
    else StopHandler();
}

void Blast::Deploy(engine::Vector3 position, int baseType)
{
    auto* object = GetSceneObject();
    object->GetTransform()->SetAsLastSibling();
    object->SetActive(true);
    object->GetTransform()->SetPosition(position);
    auto* rig = _rig.Get();
    // Each call takes a new number, even one that finds no animation, so the end of an earlier
    // burst can be told from the current one. If a second burst starts during the first, the
    // first's callback holds 1 while _played is 2, and it is ignored.
    const int played = ++_played;
    const bool known = baseType >= 0 && baseType < 6;
    // The range is tested before the name table is indexed, so a look such as -1 or 6 leads to the
    // warning and an immediate end.
    const auto* clip = rig && known && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(kRigboneAnimations[baseType]) : nullptr;
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[Blast] " + object->Name() + " has no burst animation for look " + std::to_string(baseType));
        StopHandler();
        return;
    }
    auto entry = rig->GetAnimationState()->SetAnimation(0, clip, false);
    entry->OnComplete().Add([this, played](engine::TrackEntry*) {
        if (played == _played) StopHandler();
    });
}

void Blast::StopHandler()
{
    // The picture is taken out and the state reset before any event is raised, so a listener that
    // deploys this blast again from OnComplete does not have its new picture wiped afterwards.
    Item* item = _currentItem;
    _currentItem = nullptr;
    _holding = false;
    GetSceneObject()->SetActive(false);
    if (!OnComplete.IsEmpty()) OnComplete.Raise(item);
    OnStopped.Raise(this);
}

void Blast::SetColor(engine::Color color)
{
    if (auto* system = _system.Get()) {
        // Both ends of the colour range get the same value, which leaves no spread between
        // particles.
        system->Main().startColor.colorMin = color;
        system->Main().startColor.colorMax = color;
    }
}

// A picture still held is dropped here without raising OnComplete or OnStopped.
void Blast::Destroy()
{
    _currentItem = nullptr;
    _holding = false;
    _system = nullptr;
    _rig = nullptr;
    engine::Object::Destroy(GetSceneObject());
}

} // namespace GameContents::TapKit
