/*
 * Runs two kinds of pooled objects, swinging gifts and falling objects, and the spawners that hand
 * them out. A spawner's routine starts in OnEnable and takes a random blueprint's instance from
 * the pool about every _waitTime seconds; OnDisable stops it and destroys what it handed out.
 * OnReuse draws an object's size and speeds anew, Update animates it, and the object returns
 * itself to the pool: a gift after shrinking, a falling object below the screen, and both once a
 * touched burst has died out. Gift and gift spawner also share a spot's isFilled flag.
 */
#include "shell/oldmenus/GiftParticles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Velmora {

namespace {

constexpr float GiftGrowSeconds = 1;
constexpr float BurstCheckSeconds = 0.5f;

void ShowGiftImage(const engine::Ref<engine::Image>& image, bool shown)
{
    if (auto* img = image.Get()) img->SetEnabled(shown);
}

// Releases the burst object once its explosion holds no live particle (checked every 0.5 s).
engine::Routine ReleaseAfterBurst(engine::Ref<engine::SceneObject> owner, engine::Ref<engine::ParticleSystem> explosion)
{
    while (explosion.Get()) {
        // The wait comes before the first test, which gives the burst time to emit. Particles that
        // live 1.2 s are still alive at 0.5 and 1.0 s, and the object is released at about 1.5 s.
        // If the particle system itself goes away, the loop ends without a release.
        co_await engine::WaitForSeconds{BurstCheckSeconds};
        auto* particle = explosion.Get();
        if (particle && !particle->IsAlive(true)) {
            engine::Log::Info("CheckIfAliveParticle");
            if (auto* obj = owner.Get()) engine::PrefabPool::Release(obj);
            co_return;
        }
    }
}

void DestroyHandedOut(std::vector<engine::Ref<engine::SceneObject>>& instances)
{
    for (auto& instance : instances)
        if (auto* obj = instance.Get()) engine::Object::Destroy(obj);
    // Cleared so that the next round does not start with handles to destroyed objects.
    instances.clear();
}

} // namespace

// ---------------------------------------------------------------- gift

void FizzletGiftObgect::OnReuse()
{
    // A pooled gift comes back with its last round's state, hidden image included, so it is all
    // set again here. Start calls this as well, and the Kill keeps a second call from leaving two
    // growth tweens on one transform.
    currentTime = 0;
    sequence.Kill();
    ShowGiftImage(image, true);
    // Used as radians per second in SetSwing: one full swing takes about 3.1 s at 2 and 1.6 s at
    // 4.
    swingSpeed = engine::Random::Range(2.0f, 4.0f);
    GetTransform()->SetLocalScale({0, 0, 0});
    initialRotationZ = engine::Random::Range(-swingAngle, swingAngle);
    SetSwing();
    float size = engine::Random::Range(randomSize.x, randomSize.y);
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(GetTransform(), engine::Vector3(size, size, size), GiftGrowSeconds));
}

void FizzletGiftObgect::Update()
{
    currentTime += engine::Time::DeltaTime();
    if (currentTime >= lafeTime) {
        // Resetting the clock keeps the following frames from starting the shrink again. With the
        // default lifetime of 5 s the next trigger is 5 s away, while the shrink is over after 1
        // s.
        currentTime = 0;
        engine::Ref<engine::SceneObject> self(GetSceneObject());
        sequence = engine::Tweens::Sequence();
        sequence.Append(engine::DOScale(GetTransform(), 0.0f, GiftGrowSeconds)).AppendCallback([this, self] {
            // The object is tested before any member is touched, as it may be gone when the
            // callback runs.
            if (!self.Get()) return;
            sequence.Kill();
            engine::PrefabPool::Release(self.Get());
        });
    }
    SetSwing();
}

void FizzletGiftObgect::SetSwing()
{
    engine::Vector3 euler = GetTransform()->LocalEulerAngles();
    float t = float(engine::Time::TimeSinceStart());
    // The rest angle lies within swingAngle to either side and the sine adds as much again, so
    // with 30 the gift stays between -60 and 60 degrees. The phase comes from the engine's clock
    // and not from the gift's age, so a new gift can appear anywhere in its swing.
    euler.z = initialRotationZ + swingAngle * std::sin(t * swingSpeed);
    GetTransform()->SetLocalEulerAngles(euler);
}

void FizzletGiftObgect::OnPointerEnter(engine::PointerEventData&)
{
    if (clickSfx) engine::SoundManager::PlaySound(clickSfx);
    if (auto* particle = explosionParticle.Get()) particle->Play();
    // Stops a growth or shrink under way; the end of a shrink would otherwise release the gift in
    // the middle of its burst.
    sequence.Kill();
    sequence = engine::Tweens::Sequence();
    // Only the picture is hidden. The object stays active so that its explosion can play out.
    ShowGiftImage(image, false);
    _cotask = StartRoutine(CheckIfAliveParticle());
}

engine::Routine FizzletGiftObgect::CheckIfAliveParticle()
{
    return ReleaseAfterBurst(GetSceneObject(), explosionParticle);
}

void FizzletGiftObgect::OnRelease()
{
    // The burst check has to end with the release: left running, it could release the object again
    // after the pool has handed it out anew.
    if (_cotask) StopRoutine(_cotask);
    _cotask = {};
    sequence.Kill();
    // Frees the spot for the next gift; a gift without a spot record skips this.
    if (spawnParticleTransform) spawnParticleTransform->isFilled = false;
    currentTime = 0;
}

// ---------------------------------------------------------------- gift spawner

void SpavnerUIGiftParticle::OnEnable()
{
    ShuffleList(rectTransforms);
    cotask = StartRoutine(Spawn());
}

void SpavnerUIGiftParticle::OnDisable()
{
    if (cotask) StopRoutine(cotask);
    cotask = {};
    DestroyHandedOut(_instanceObjects);
}

int SpavnerUIGiftParticle::NextSpot(int index)
{
    // Spots are taken in list order and reshuffled after the last: with 3 spots the index goes 0,
    // 1, 2, then a shuffle, then 0.
    if (index + 1 < int(rectTransforms.size())) return index + 1;
    ShuffleList(rectTransforms);
    return 0;
}

engine::Routine SpavnerUIGiftParticle::Spawn()
{
    int index = 0;
    while (true) {
        const int spots = int(rectTransforms.size());
        if (_blueprints.empty() || spots == 0) {
            // Each way round the loop has to wait before it continues; without a co_await the
            // routine would never give control back.
            co_await engine::WaitForSeconds{_waitTime};
            continue;
        }
        engine::SceneObject* blueprint = _blueprints[size_t(engine::Random::Range(0, int(_blueprints.size())))].Get();
        // Every spot filled: this spawn is skipped rather than searching for ever.
        int tries = 0;
        // The list is public and may have become shorter during the wait.
        if (index >= spots) index = 0;
        while (rectTransforms[size_t(index)]->isFilled && tries++ < spots) index = NextSpot(index);
        // Holds its own shared pointer, not an index: NextSpot below may reshuffle the list, and
        // the same index would then name another spot.
        auto spot = rectTransforms[size_t(index)];
        if (spot->isFilled || !blueprint || !spot->rectTransform.Get()) {
            co_await engine::WaitForSeconds{_waitTime};
            continue;
        }
        spot->isFilled = true;
        index = NextSpot(index);
        engine::SceneObject* instance = engine::PrefabPool::Reuse(blueprint, spot->rectTransform->Position(),
                                                                  engine::Quaternion::Identity(), GetTransform());
        if (instance) {
            // The gift needs its spot because the spot is freed in the gift's OnRelease.
            if (auto* gift = instance->GetComponent<FizzletGiftObgect>()) gift->spawnParticleTransform = spot;
            _instanceObjects.push_back(instance);
        }
        co_await engine::WaitForSeconds{_waitTime};
    }
}

// ---------------------------------------------------------------- falling object

void FizzletObject::OnReuse()
{
    _isMove = move;
    _isRotate = rotate;
    ShowGiftImage(image, true);
    _speedMove = engine::Random::Range(randomSpeedMove.x, randomSpeedMove.y);
    _speedRotate = engine::Random::Range(randomSpeedRotate.x, randomSpeedRotate.y);
    float size = engine::Random::Range(randomSize.x, randomSize.y);
    GetTransform()->SetLocalScale({size, size, size});
    // Measured after the new scale is set, because LossyScale includes it. A SizeDelta height of
    // 100 at size 1.5 under an unscaled parent gives 150, so Update recycles the object once its y
    // is below -150.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
        _rectTransformHeight = rect->SizeDelta().y * rect->LossyScale().y;
}

void FizzletObject::Update()
{
    const float dt = engine::Time::DeltaTime();
    if (_isRotate) GetTransform()->Rotate({0, 0, _speedRotate * dt});
    // Moving in world space keeps the path straight; in local space the turn above would bend it.
    if (_isMove) GetTransform()->Translate(moveDirection * _speedMove * dt, engine::Space::World);
    if (GetTransform()->Position().y + _rectTransformHeight < 0) {
        engine::Log::Info("Release");
        engine::PrefabPool::Release(GetSceneObject());
    }
}

void FizzletObject::OnPointerEnter(engine::PointerEventData&)
{
    if (!clickSfx.empty()) engine::SoundManager::PlaySound(clickSfx[size_t(engine::Random::Range(0, int(clickSfx.size())))]);
    // Standing still keeps the burst where the pointer met the object, and keeps it from falling
    // to the recycling height before the burst has ended.
    _isMove = false;
    _isRotate = false;
    ShowGiftImage(image, false);
    if (auto* particle = explosionParticle.Get()) particle->Play();
    _cotask = StartRoutine(CheckIfAliveParticle());
}

engine::Routine FizzletObject::CheckIfAliveParticle()
{
    return ReleaseAfterBurst(GetSceneObject(), explosionParticle);
}

void FizzletObject::OnRelease()
{
    if (_cotask) StopRoutine(_cotask);
    _cotask = {};
}

// ---------------------------------------------------------------- falling-object spawner

engine::Vector3 SpawnerFizzletObject::SpawnPoint() const
{
    auto* area = _spawnArea.Get();
    if (!area) return {};
    engine::Vector3 point = area->Position();
    engine::Rect rect = area->GetRect();
    // The offset is drawn from the rect's own bounds and added to the area's position. An area at
    // x 500 whose rect runs from -400 to 400 gives points from x 100 to 900, all at the area's y.
    if (_axis == engine::Vector3(0, 1, 0)) point.y += engine::Random::Range(rect.YMin(), rect.YMax());
    else point.x += engine::Random::Range(rect.XMin(), rect.XMax());
    return point;
}

void SpawnerFizzletObject::OnEnable() { _cotask = StartRoutine(Spawn()); }

void SpawnerFizzletObject::OnDisable()
{
    if (_cotask) StopRoutine(_cotask);
    _cotask = {};
    DestroyHandedOut(_instanceObjects);
}

engine::Routine SpawnerFizzletObject::Spawn()
{
    while (true) {
        if (!_blueprints.empty()) {
            engine::SceneObject* blueprint = _blueprints[size_t(engine::Random::Range(0, int(_blueprints.size())))].Get();
            if (blueprint)
                if (auto* instance = engine::PrefabPool::Reuse(blueprint, SpawnPoint(), engine::Quaternion::Identity(),
                                                               GetTransform()))
                    _instanceObjects.push_back(instance);
        }
        // Reached on every path, so an empty list or a null blueprint simply waits for the next
        // turn.
        co_await engine::WaitForSeconds{_waitTime};
    }
}

} // namespace Velmora
