/*
 * Plays a one-shot particle effect at a given position and hands the item it was deployed with to
 * OnComplete once the effect stops. Init makes the particle system report its stop, Awake routes
 * that report to StopHandler, and StopHandler hides the object and raises both events. Init must
 * come before Deploy; with no particle system, Deploy hands the item on at once.
 */
#include "GameContents/tap_kit/Blast.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::TapKit {

void Blast::Awake() { RegisterMethod("OnParticleSystemStopped", [this] { StopHandler(); }); }

void Blast::Init(const std::shared_ptr<engine::Sprite>& particle)
{
    // The system reports its stop to the behaviours of its own object.
    _system = GetSceneObject()->GetComponent<engine::ParticleSystem>();
    auto* system = _system.Get();
    if (!system) {
        engine::Log::Warning("[Blast] " + GetSceneObject()->Name() + " has no particle system; taps hand on at once");
        return;
    }
    if (particle) system->TextureSheetAnimation().SetSprite(0, particle);
    // A looping system would not stop by itself, so its item would never be handed on.
    system->Main().loop = false;
    system->Main().playOnAwake = false;
    system->Main().stopAction = engine::ParticleSystemStopAction::Callback;
}

void Blast::Deploy(engine::Vector3 position, Item* item)
{
    // The running effect ends here (its stop hands its picture on) before the new one starts.
    auto* system = _system.Get();
    if (system && !system->IsStopped()) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // If the stop above has already reported, the flag is false and the item is not handed on
    // twice.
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

void Blast::StopHandler()
{
    // The item is copied and the state cleared before the events, so a listener can call Deploy
    // again without its new item or the activation being undone.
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
        system->Main().startColor.colorMin = color;
        system->Main().startColor.colorMax = color;
    }
}

void Blast::Destroy()
{
    // An item still held is dropped here without being handed on.
    _currentItem = nullptr;
    _holding = false;
    _system = nullptr;
    engine::Object::Destroy(GetSceneObject());
}

} // namespace GameContents::TapKit
