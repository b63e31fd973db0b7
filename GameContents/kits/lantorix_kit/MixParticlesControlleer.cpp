/*
 * Emits small pictures from a pool, each one flown by its own routine until its lifetime is over.
 * Enabling saves the settings, may scale them to the screen, builds the pool and may start
 * `CoPlay`, which hands switched-off pictures to `CoParticleFly` in turn. Disabling empties the
 * pool and restores the settings, so both last for one activation. `PlayParticles` is a separate
 * path that makes its own pictures for a burst.
 */
#include "GameContents/kits/lantorix_kit/MixParticlesControlleer.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace GameContents::LantorixKit {

ParticleForm ParticleForm::MixParticles() { return {}; }

ParticleForm ParticleForm::SunBurst()
{
    ParticleForm f;
    f.scalesWithScreen = true;
    f.spreadsPool = true;
    f.turnsAndTints = false;
    return f;
}

void MixParticlesControlleer::OnEnable()
{
    // The scene's values are kept first, so each enabling scales them afresh and a disabling
    // brings them back.
    SaveValues();
    if (form.scalesWithScreen) ScaleWithScreen();
    // Comes after the scaling, because the pool's size is worked out from `Lifetime`.
    if (!_poolBuilt) Init();
    if (PlayOnAwake) {
        _isPlaying = true;
        StartRoutine(CoPlay());
    }
    if (PlayToPause) {
        _isPlaying = true;
        StartRoutine(StartPlayToPause());
    }
}

void MixParticlesControlleer::OnDisable()
{
    for (auto& image : ParticlePool) {
        if (auto* i = image.Get()) {
            i->SetSprite(nullptr);
            engine::Object::Destroy(i);
        }
    }
    ParticlePool.clear();
    _poolBuilt = false;
    ResetValues();
}

void MixParticlesControlleer::ScaleWithScreen()
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    const float dpi = engine::Screen::Dpi();
    if (!(dpi > 0)) {
        engine::Log::Warning("[MixParticlesControlleer] the screen reports no dots per inch: durations and sizes are left unscaled");
        return;
    }
    // A 1600 by 1200 screen has a diagonal of 2000 pixels: at 100 dots per inch that is 20 inches
    // and a factor of 1, at 200 it is 10 inches and a factor of 0.5.
    const float factor = std::sqrt(w * w + h * h) / dpi / 20.0f;
    Duration *= factor;
    Lifetime *= factor;
    Size *= factor;
}

// Pictures in flight at once are about lifetime times rate; a tenth and one more are added as a
// reserve. The default lifetime of 1 and rate of 30 give 30 * 1.1 + 1 = 34.
int MixParticlesControlleer::PoolSize() const { return int(Lifetime * EmissionsPerSecond * 1.1f + 1); }

void MixParticlesControlleer::Init()
{
    ParticlePoolPointer = 0;
    ParticlePool.clear();
    const int n = PoolSize();
    for (int i = 0; i < n; ++i) {
        auto* image = NewParticle();
        if (form.spreadsPool) {
            image->GetTransform()->SetPosition(GetRandomPos());
            image->SetColor(GetRandomColor());
        }
        ParticlePool.emplace_back(image);
    }
    _poolBuilt = true;
}

engine::Image* MixParticlesControlleer::NewParticle()
{
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Particle", GetTransform());
    // Switched off before the picture is added, so nothing shows until an emission or a burst
    // needs it. `CoPlay` also takes this state as the sign that a pool picture is free.
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    object->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    object->GetTransform()->SetLocalPosition({0, 0, 0});
    image->SetSprite(Particle);
    return image;
}

engine::Vector3 MixParticlesControlleer::GetRandomPos() const
{
    const engine::Vector3 here = GetTransform()->Position();
    const engine::Vector3 a = StartPos ? StartPos->Position() : here;
    const engine::Vector3 b = EndPos ? EndPos->Position() : here;
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    return {x, y, 0};
}

engine::Color MixParticlesControlleer::GetRandomColor() const
{
    if (colors.empty()) return engine::Color::White();
    // Relies on the integer `Range` leaving out its upper bound, as the size itself is no valid
    // index.
    return colors[std::size_t(engine::Random::Range(0, int(colors.size())))];
}

void MixParticlesControlleer::PlayParticles()
{
    const int n = PoolSize();
    std::vector<engine::Ref<engine::Image>> made;
    made.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        auto* image = NewParticle();
        image->SetColor(GetRandomColor());
        made.emplace_back(image);
        _burst.emplace_back(image);
    }
    for (auto& ref : made) {
        auto* image = ref.Get();
        if (!image) continue;
        auto c = image->Color();
        c.a = engine::Random::Range(0.5f, 0.8f);
        image->GetTransform()->SetPosition(GetRandomPos());
        image->GetTransform()->SetLocalScale({1, 1, 1});
        image->SetColor(c);
        image->GetSceneObject()->SetActive(true);
        StartRoutine(WaitAndFade(ref));
    }
}

engine::Routine MixParticlesControlleer::WaitAndFade(engine::Ref<engine::Image> image)
{
    // The differing waits stagger the burst: at most 0.2 s here and 0.4 s for the tweens make up
    // the 0.6 s.
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.2f)};
    auto* i = image.Get();
    if (!i) co_return;
    engine::DOScale(i->GetTransform(), 0.0f, 0.4f);
    engine::DOFade(image, 0.0f, 0.4f).OnComplete([image] {
        if (auto* done = image.Get()) done->GetSceneObject()->SetActive(false);
    });
}

void MixParticlesControlleer::SaveValues()
{
    // Copies just the `MixParticleSettings` part. The curves, the gradient and the colours are
    // neither saved nor restored, so a value that an activation may change has to live in that
    // struct.
    saved = static_cast<const MixParticleSettings&>(*this);
}

void MixParticlesControlleer::ResetValues()
{
    static_cast<MixParticleSettings&>(*this) = saved;
}

void MixParticlesControlleer::Play()
{
    _isPlaying = true;
    StartRoutine(CoPlay());
}

// Starts playing after `Pause` seconds. `_isPlaying` is set before the wait, so clearing it in the
// meantime makes `CoPlay` end without emitting.
void MixParticlesControlleer::GoToPause()
{
    _isPlaying = true;
    StartRoutine(StartPlayToPause());
}

engine::Routine MixParticlesControlleer::StartPlayToPause()
{
    co_await engine::WaitForSeconds{Pause};
    StartRoutine(CoPlay());
}

engine::Routine MixParticlesControlleer::CoPlay()
{
    Playtime = 0;
    float timer = 0;
    const int n = int(ParticlePool.size());
    while (_isPlaying && (Playtime < Duration || Looping)) {
        const float dt = engine::Time::DeltaTime();
        Playtime += dt;
        timer += dt;
        // No rate emits nothing rather than looping for ever.
        const float interval = EmissionsPerSecond > 0 ? 1.0f / EmissionsPerSecond : 0.0f;
        // Time left over is carried to the next frame, and a long frame emits several. At 30 per
        // second, a first frame of 0.11 s emits three and leaves about 0.01 s on the timer.
        while (interval > 0 && n > 0 && timer > interval) {
            timer -= interval;
            // The pointer runs up while the index runs down: with 34 pictures the first emission
            // moves the pointer to 1 and takes index 32, then 31 and so on to 0, then 33.
            ParticlePoolPointer = (ParticlePoolPointer + 1) % n;
            const int index = n - 1 - ParticlePoolPointer;
            auto& image = ParticlePool[std::size_t(index)];
            auto* i = image.Get();
            // A picture still in flight is passed over, and this emission is dropped, not delayed,
            // since its interval is already taken off the timer.
            if (i && !i->GetSceneObject()->ActiveSelf()) {
                _lastEmitted = index;
                StartRoutine(CoParticleFly(image));
            }
        }
        co_await engine::WaitForEndOfFrame{};
    }
    _isPlaying = false;
}

engine::Routine MixParticlesControlleer::CoParticleFly(engine::Ref<engine::Image> image)
{
    auto* first = image.Get();
    if (!first) co_return;
    first->GetSceneObject()->SetActive(true);
    first->GetTransform()->SetLocalPosition({0, 0, 0});
    float age = 0;
    // The spread lies half to each side of `EmissionDirection`: 90 gives -45 to 45 degrees, 360
    // covers the full circle.
    const float angle = engine::Random::Range(-EmissionAngle / 2, EmissionAngle / 2);
    engine::Vector3 d = engine::Quaternion::Euler(0, 0, angle) * engine::Vector3(EmissionDirection.x, EmissionDirection.y, 0);
    const float length = d.Magnitude();
    // Brought to length 1, so the size of `EmissionDirection` does not affect the speed. A
    // direction of almost no length becomes zero, which avoids the division and leaves gravity as
    // the sole movement.
    d = length > 0.00001f ? d / length : engine::Vector3(0, 0, 0);
    while (true) {
        // Looked up anew each frame, because `OnDisable` may destroy the picture between two
        // frames.
        auto* i = image.Get();
        if (!i) co_return;
        if (!(age < Lifetime)) {
            i->GetSceneObject()->SetActive(false);
            co_return;
        }
        age += engine::Time::DeltaTime();
        // The age has already grown here, so the last step can pass 1: with a lifetime of 1, an
        // age of 0.99 and a frame of 0.02 s give 1.01.
        const float t = Lifetime > 0 ? age / Lifetime : 1.0f;
        auto* transform = i->GetTransform();
        // Per frame, not per second: a faster frame rate carries a particle further.
        transform->SetPosition(transform->Position() + engine::Vector3(0, Gravity * age, 0) +
                               d * (SpeedOverLifetime.Evaluate(t) * Speed));
        const float scale = SizeOverLifetime.Evaluate(t) * Size;
        transform->SetLocalScale({scale, scale, scale});
        if (form.turnsAndTints) {
            transform->SetLocalRotation(engine::Quaternion::Euler(0, 0, Rotation * age));
            i->SetColor(ColorOverLifetime.Evaluate(t));
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

} // namespace GameContents::LantorixKit
