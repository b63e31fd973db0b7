/*
 * Drives a group of particle systems as one effect by repeating each call on every system that
 * Systems() finds. The list is gathered afresh on each call and nothing is cached; without a scene
 * object it is empty, so commands do nothing and queries give false or 0.
 */
#include "engine/anim/UIParticle.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

std::vector<ParticleSystem*> UIParticle::Systems() const
{
    return GetSceneObject() ? GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true)
                           : std::vector<ParticleSystem*>{};
}

void UIParticle::Play()
{
    for (auto* s : Systems()) s->Play(false);
}

void UIParticle::Stop(ParticleSystemStopBehavior behavior)
{
    for (auto* s : Systems()) s->Stop(false, behavior);
}

void UIParticle::Pause()
{
    for (auto* s : Systems()) s->Pause(false);
}

void UIParticle::Clear()
{
    for (auto* s : Systems()) s->Clear(false);
}

void UIParticle::Emit(int count)
{
    // The count is per system, not shared out: Emit(5) over three systems asks for 15 particles.
    for (auto* s : Systems()) s->Emit(count);
}

bool UIParticle::IsPlaying() const
{
    auto systems = Systems();
    return std::any_of(systems.begin(), systems.end(), [](auto* s) { return s->IsPlaying(); });
}

bool UIParticle::IsAlive() const
{
    auto systems = Systems();
    return std::any_of(systems.begin(), systems.end(), [](auto* s) { return s->IsAlive(false); });
}

int UIParticle::ParticleCount() const
{
    int n = 0;
    for (auto* s : Systems()) n += s->ParticleCount();
    return n;
}

} // namespace engine
