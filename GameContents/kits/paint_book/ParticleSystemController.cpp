/*
 * Colours a particle system like the paint in use and leaves a short burst where a stroke ends.
 * DisplayParticles watches for a press and asks ParticleSystemController on its scripted particle
 * to take the tint. ButtonUp then plays the sound and places a copy of the effect at the pointer,
 * removed after kEffectSeconds. The profile sets the burst's depth and whether the camera carries
 * it.
 */
#include "GameContents/kits/paint_book/ParticleSystemController.h"

#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/painting/PaintBrush.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::PaintBook {

void ParticleSystemController::Start()
{
    if (particles) particles = particles->GetComponent<engine::ParticleSystem>();
}

void ParticleSystemController::ChangeParticleColor()
{
    // Long picks which tools manager is read; without a manager, a main brush or a particle system
    // the tint stays as it was.
    auto* tools = Long ? toolsManagerLong.Get() : toolsManager.Get();
    auto* brush = tools ? tools->mainBrush.Get() : nullptr;
    auto* system = particles.Get();
    if (!brush || !system) return;
    const auto pick = [](const std::vector<engine::Color>& list, int index, engine::Color& c) {
        // The sign is tested before the cast, as a negative index would turn into a huge one.
        if (index < 0 || size_t(index) >= list.size()) return false;
        c = list[size_t(index)];
        return true;
    };
    engine::Color c;
    // The two textured brushes are told apart by object name, so renaming one sends it on to the
    // component checks below.
    if (brush->Name() == "pattern-brush-2") {
        if (!pick(shineParticleColors, tools->shineId, c)) return;
    } else if (brush->Name() == "pattern-brush-1") {
        if (!pick(patternParticleColors, tools->patternId, c)) return;
    } else if (auto* sphere = brush->GetComponent<engine::PaintSphere>()) {
        c = sphere->GetColor();
    } else if (auto* decal = brush->GetComponent<engine::PaintDecal>()) {
        c = decal->GetColor();
    } else {
        return;
    }
    // Particles start between the paint colour and one and a half times it; a channel of 0.8 gives
    // 1.2, with no clamp here.
    system->Main().startColor = engine::MinMaxGradient(c, engine::Color(c.r * 1.5f, c.g * 1.5f, c.b * 1.5f, c.a * 1.5f));
}

const engine::Camera* DisplayParticles::View() const
{
    // Without a camera of its own the surface takes the main one.
    return cam ? cam.Get() : engine::Camera::Main();
}

engine::Vector3 DisplayParticles::PointerInWorld() const
{
    const engine::Camera* view = View();
    engine::Vector3 at = view ? view->ScreenToWorldPoint(engine::Input::MousePosition()) : engine::Input::MousePosition();
    // The depth is overwritten after the conversion, so the burst lies at the profile's z and not
    // at the camera's. Without a camera, x and y stay in screen pixels.
    at.z = profile->burstZ;
    return at;
}

void DisplayParticles::Start() { mousePos = PointerInWorld(); }

void DisplayParticles::Update()
{
    // True just in the frame of the press, so the tint is taken once per press.
    if (!engine::Input::GetMouseButtonDown(0) || !scriptedParticle) return;
    if (auto* controller = scriptedParticle->GetComponent<ParticleSystemController>()) controller->ChangeParticleColor();
}

void DisplayParticles::ButtonUp()
{
    if (particleSound) engine::SoundManager::PlaySound(particleSound);
    engine::Log::Info("Up");
    mousePos = PointerInWorld();
    if (!particle) return;
    auto* effect = engine::Instantiate(particle.Get(), mousePos, engine::Quaternion::Identity(), nullptr);
    effect->SetActive(true);
    if (profile->burstOnCamera) {
        if (const auto* view = View()) effect->GetTransform()->SetParent(view->GetTransform(), true);
        engine::Object::Destroy(effect, kEffectSeconds);
        return;
    }
    // The drawing books time the effect's second with a tween on the surface's own z scale.
    engine::Ref<engine::SceneObject> copy = effect;
    // The callback holds a Ref and tests it, because the copy may already be gone when the tween
    // ends.
    engine::DOScaleZ(GetTransform(), 1, kEffectSeconds).OnComplete([copy] {
        if (copy) engine::Object::Destroy(copy.Get());
    });
}

} // namespace GameContents::PaintBook
