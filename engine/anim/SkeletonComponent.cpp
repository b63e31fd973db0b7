/*
 * Registers the component with the animation system while it is enabled, and passes its colour
 * through to the skeleton, or reads white without one.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationSystem.h"

namespace engine {

SkeletonComponent::~SkeletonComponent()
{
    // Find may return null, so the system may already be absent here.
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

engine::Color SkeletonComponent::Color() const
{
    return GetSkeleton() ? GetSkeleton()->Color() : engine::Color::White();
}

void SkeletonComponent::SetColor(engine::Color color)
{
    if (GetSkeleton()) GetSkeleton()->SetColor(color);
}

void SkeletonComponent::OnEnable() { AnimationSystem::Get().Add(this); }

void SkeletonComponent::OnDisable()
{
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

} // namespace engine
