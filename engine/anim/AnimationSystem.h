#pragma once
#include <vector>

namespace engine {

class Animation;
class Animator;
class Engine;
class ParticleSystem;
class SkeletonComponent;

// Steps the animators, legacy clip players and particle systems once per frame, after the
// behaviours' Update, with the scaled frame time (or the unscaled one where a component asks).
// It also knows the enabled world skeletons (they step in their own Update) so that the
// renderer finds what to draw.
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Get();
    static AnimationSystem* Find();

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(SkeletonComponent* skeleton);
    void Remove(SkeletonComponent* skeleton);

    // The enabled world skeletons and the enabled particle systems, in the order they came.
    std::vector<SkeletonComponent*> Skeletons() const;
    std::vector<ParticleSystem*> ParticleSystems() const;

    void Step(float dt, float unscaledDt);
    // The stepped components (animators, clip players, particle systems).
    int Count() const;

private:
    template <class T>
    struct List {
        std::vector<T*> items;
        int iterating = 0;
        bool holes = false;
        void Add(T* item);
        void Remove(T* item);
        void Compact();
    };

    Engine& _engine;
    int _hook = 0;
    List<Animator> _animators;
    List<Animation> _animations;
    List<ParticleSystem> _particles;
    List<SkeletonComponent> _skeletons;
};

} // namespace engine
