/*
 * Keeps lists of the registered animation components and steps them from a callback in the
 * engine's Update phase. Components add and remove themselves through plain pointers that the
 * lists do not own, so they must be removed before they die. Removal during a step leaves a null
 * hole that is compacted once the outermost pass over that list ends. Skeletons are listed for
 * lookup and are not stepped here.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

template <class T>
void AnimationSystem::List<T>::Add(T* item)
{
    // Adding an item twice keeps one entry, so it is not stepped twice in a frame.
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

template <class T>
void AnimationSystem::List<T>::Remove(T* item)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    // Erasing now would shift the later items, and the running loop would skip one and read past
    // its saved count.
    if (iterating > 0) {
        *it = nullptr; // compacted after the step
        holes = true;
    } else {
        items.erase(it);
    }
}

template <class T>
void AnimationSystem::List<T>::Compact()
{
    // Holes stay while a pass, even a nested one, still relies on the indices.
    if (!holes || iterating > 0) return;
    std::erase(items, nullptr);
    holes = false;
}

AnimationSystem::AnimationSystem(Engine& engine) : _engine(engine)
{
    _hook = _engine.AddPhaseCallback(FramePhase::Update,
                                     [this] { Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

// The callback captures `this`, so it must not outlive the system.
AnimationSystem::~AnimationSystem() { _engine.RemovePhaseCallback(_hook); }

AnimationSystem& AnimationSystem::Get() { return Engine::Current().Service<AnimationSystem>(); }

AnimationSystem* AnimationSystem::Find()
{
    // Unlike Get, this copes with there being no current engine, so teardown code can use it.
    return Engine::HasCurrent() ? Engine::Current().FindService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* a) { _animators.Add(a); }
void AnimationSystem::Remove(Animator* a) { _animators.Remove(a); }
void AnimationSystem::Add(Animation* a) { _animations.Add(a); }
void AnimationSystem::Remove(Animation* a) { _animations.Remove(a); }
void AnimationSystem::Add(ParticleSystem* p) { _particles.Add(p); }
void AnimationSystem::Remove(ParticleSystem* p) { _particles.Remove(p); }
void AnimationSystem::Add(SkeletonComponent* s) { _skeletons.Add(s); }
void AnimationSystem::Remove(SkeletonComponent* s) { _skeletons.Remove(s); }

namespace {
// Copies the list without its holes; the caller can walk the copy while components come and go.
template <class T>
std::vector<T*> Live(const std::vector<T*>& items)
{
    std::vector<T*> out;
    out.reserve(items.size());
    for (T* item : items)
        if (item) out.push_back(item);
    return out;
}
} // namespace

std::vector<SkeletonComponent*> AnimationSystem::Skeletons() const { return Live(_skeletons.items); }
std::vector<ParticleSystem*> AnimationSystem::ParticleSystems() const { return Live(_particles.items); }

// Counts past the holes, so the number is right even in the middle of a step.
int AnimationSystem::Count() const
{
    auto live = [](const auto& v) { return int(std::count_if(v.begin(), v.end(), [](auto* p) { return p != nullptr; })); };
    return live(_animators.items) + live(_animations.items) + live(_particles.items);
}

void AnimationSystem::Step(float dt, float unscaledDt)
{
    // Items added during the step wait for the next frame; removed ones are skipped.
    auto run = [](auto& list, auto&& step) {
        ++list.iterating;
        // The size is saved because additions go to the end. Items are read by index, as an
        // addition may reallocate the vector.
        size_t count = list.items.size();
        for (size_t i = 0; i < count; ++i)
            if (auto* item = list.items[i]) step(item);
        --list.iterating;
        list.Compact();
    };
    run(_animators, [&](Animator* a) { a->Step(a->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt); });
    run(_animations, [&](Animation* a) { a->Step(dt); });
    run(_particles, [&](ParticleSystem* p) { p->Step(p->Main().useUnscaledTime ? unscaledDt : dt); });
}

} // namespace engine
