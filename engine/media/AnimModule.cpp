/*
 * Ties each animation component type to the string that scene documents use for it, so a registry
 * passed through RegisterAnim can create such a component by name and tell the name of a live one.
 */
#include "engine/media/AnimModule.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"

namespace engine {

void RegisterAnim(Registry& r)
{
    r.RegisterComponent<Animator>("Animator");
    r.RegisterComponent<Animation>("Animation");
    r.RegisterComponent<SkeletonAnimation>("SkeletonAnimation");
    r.RegisterComponent<SkeletonGraphic>("SkeletonGraphic");
    r.RegisterComponent<ParticleSystem>("ParticleSystem");
    r.RegisterComponent<UIParticle>("UIParticle");
}

} // namespace engine
