/*
 * Declares the gifts, the falling objects and a spawner for each. Both object classes are pooled
 * components that set themselves up in OnReuse; Start calls it too, so an object that did not come
 * from the pool is set up as well. A gift and its spawner hold the same SpawnParticleTransform
 * through a shared pointer, which is how a released gift reports its spot as free.
 */
#pragma once
#include "engine/assets/PrefabPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
} // namespace engine

namespace Velmora {

// A spot a gift can show up at; it holds one gift at a time.
struct SpawnParticleTransform {
    engine::Ref<engine::RectTransform> rectTransform;
    // Set by the spawner before it takes a gift from the pool, cleared by the gift's OnRelease.
    bool isFilled = false;
};

// A gift: grows, swings, shrinks away after its lifetime; bursts when the finger passes over.
class FizzletGiftObgect : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPooledComponent {
public:
    engine::AudioClipPtr clickSfx;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::ParticleSystem> explosionParticle;
    // Smallest scale in x, largest in y; a single draw serves all three axes, so the picture keeps
    // its proportions.
    engine::Vector2 randomSize{1, 1};
    // Assigned by the spawner only after the pool has returned the gift, so OnReuse must not count
    // on it. May be null.
    std::shared_ptr<SpawnParticleTransform> spawnParticleTransform;
    // Overwritten in OnReuse with a draw from 2 to 4, so a value set beforehand does not last.
    float swingSpeed = 1;
    float swingAngle = 30;
    // Seconds from reuse until the shrink begins; the shrink takes 1 s more, so an untouched gift
    // lasts about 6 s by default.
    float lafeTime = 5;
    float initialRotationZ = 0;
    float currentTime = 0;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnReuse() override;
    void OnRelease() override;

    template <class V>
    void Fields(V& v)
    {
        v("clickSfx", clickSfx)("image", image)("explosionParticle", explosionParticle)("randomSize", randomSize)(
            "swingAngle", swingAngle)("lafeTime", lafeTime);
    }

protected:
    void Start() override { OnReuse(); }
    void Update() override;

private:
    void SetSwing();
    engine::Routine CheckIfAliveParticle();

    engine::RoutineHandle _cotask;
    // The running growth or shrink, kept so that a touch or a release can kill it.
    engine::Sequence sequence;
};

// One gift after another at a free spot, in shuffled spot order.
class SpavnerUIGiftParticle : public engine::Behaviour {
public:
    float _waitTime = 2;
    std::vector<engine::Ref<engine::SceneObject>> _blueprints;
    // Not offered through Fields, so the spots have to be filled in from code. While the list is
    // empty, Spawn only waits.
    std::vector<std::shared_ptr<SpawnParticleTransform>> rectTransforms;
    std::vector<engine::Ref<engine::SceneObject>> _instanceObjects;

    template <class T>
    static void ShuffleList(std::vector<T>& list)
    {
        int n = int(list.size());
        while (n > 1) {
            // k is drawn from the n elements not yet placed, and the pick is swapped to the end of
            // that part. With 4 elements, a draw of 1 swaps positions 1 and 3, and the next draw
            // is among the first 3. Lists of none or one stay unchanged.
            int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    template <class V>
    void Fields(V& v)
    {
        v("_waitTime", _waitTime)("_blueprints", _blueprints);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spawn();
    int NextSpot(int index);

    engine::RoutineHandle cotask;
};

// An object that falls (or moves) while turning and is recycled below the screen.
class FizzletObject : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPooledComponent {
public:
    std::vector<engine::AudioClipPtr> clickSfx;
    // Multiplied by the drawn speed without being normalized, so its length counts: (0, -2, 0)
    // falls twice as fast as the default.
    engine::Vector3 moveDirection{0, -1, 0};
    engine::Ref<engine::Image> image;
    engine::Ref<engine::ParticleSystem> explosionParticle;
    engine::Vector2 randomSize{1, 1};
    engine::Vector2 randomSpeedMove{100, 200};
    // Drawn between x and y, like the move speed. Both bounds are positive by default, so the
    // objects all turn the same way.
    engine::Vector2 randomSpeedRotate{100, 200};
    // This flag and the next are settings, copied into _isRotate and _isMove at each reuse. A
    // touch clears only the copies, so a recycled object moves again.
    bool rotate = true;
    bool move = true;

    bool IsMoving() const { return _isMove; }
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnReuse() override;
    void OnRelease() override;

    template <class V>
    void Fields(V& v)
    {
        v("clickSfx", clickSfx)("moveDirection", moveDirection)("image", image)("explosionParticle", explosionParticle)(
            "randomSize", randomSize)("randomSpeedMove", randomSpeedMove)("randomSpeedRotate", randomSpeedRotate)(
            "rotate", rotate)("move", move);
    }

protected:
    void Start() override { OnReuse(); }
    void Update() override;

private:
    engine::Routine CheckIfAliveParticle();

    float _speedMove = 0;
    float _speedRotate = 0;
    // Height with the scale applied, taken at reuse; it stays 0 for an object whose transform is
    // not a RectTransform.
    float _rectTransformHeight = 0;
    engine::RoutineHandle _cotask;
    bool _isMove = false;
    bool _isRotate = false;
};

// Falling objects at random points along the spawn area.
class SpawnerFizzletObject : public engine::Behaviour {
public:
    float _waitTime = 2;
    std::vector<engine::Ref<engine::SceneObject>> _blueprints;
    engine::Ref<engine::RectTransform> _spawnArea;
    engine::Vector3 _axis{1, 0, 0};
    // Collects what was handed out since OnEnable, so that OnDisable can destroy it.
    std::vector<engine::Ref<engine::SceneObject>> _instanceObjects;

    // A spawn point along the area's width, or its height for the axis (0, 1, 0).
    engine::Vector3 SpawnPoint() const;

    template <class V>
    void Fields(V& v)
    {
        v("_waitTime", _waitTime)("_blueprints", _blueprints)("_spawnArea", _spawnArea)("_axis", _axis);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spawn();

    engine::RoutineHandle _cotask;
};

} // namespace Velmora
