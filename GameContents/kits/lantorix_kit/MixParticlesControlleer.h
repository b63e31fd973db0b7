#pragma once
#include "GameContents/kits/tappable_kit/EditorCurve.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::LantorixKit {

// How one emitter of the studio differs from the mix scene's.
struct ParticleForm {
    // Each enabling multiplies `Duration`, `Lifetime` and `Size` by the screen's diagonal in
    // inches over 20, so the burst looks alike on every screen.
    bool scalesWithScreen = false;
    // Pool pictures are made at a random point of the `StartPos`-`EndPos` rectangle in a random
    // colour of `colors` (else at the emitter, untinted).
    bool spreadsPool = false;
    // A flying picture turns by `Rotation` and takes `ColorOverLifetime` as it ages.
    bool turnsAndTints = true;

    static ParticleForm MixParticles(); // the mix scene's emitter
    static ParticleForm SunBurst();     // the sun game's: screen-sized, spread, a burst per tap
};

// The emitter's settings that an activation may change and the next one starts from again.
struct MixParticleSettings {
    std::shared_ptr<engine::Sprite> Particle;
    float Duration = 1;
    bool Looping = false;
    float Lifetime = 1;
    float Speed = 2;
    float Size = 1;
    float Rotation = 0;
    bool PlayOnAwake = false;
    bool PlayToPause = false;
    float Pause = 0;
    float Gravity = 0;
    float EmissionsPerSecond = 30;
    engine::Vector2 EmissionDirection{1, 1};
    float EmissionAngle = 360;
};

// A small particle emitter on a canvas: pictures emitted from its own position, moved, scaled,
// turned and tinted over their lifetime, recycled from a pool made once per activation.
class MixParticlesControlleer : public engine::Behaviour, public MixParticleSettings {
public:
    MixParticlesControlleer() = default;

    ParticleForm form;
    // The settings as they stood when the emitter was switched on.
    MixParticleSettings saved;

    engine::Gradient ColorOverLifetime;
    TappableKit::EditorCurve SizeOverLifetime{{0, 1}, {1, 1}};
    TappableKit::EditorCurve SpeedOverLifetime{{0, 1}, {1, 1}};

    // The spread forms' rectangle of random points (world positions of two corners) and colours.
    engine::Ref<engine::Transform> StartPos, EndPos;
    engine::Color StartColor = engine::Color::White(), EndColor = engine::Color::White();
    std::vector<engine::Color> colors;

    float Playtime = 0;
    std::vector<engine::Ref<engine::Image>> ParticlePool;
    int ParticlePoolPointer = 0;

    template <class V>
    void Fields(V& v)
    {
        v("Particle", Particle)("Duration", Duration)("Looping", Looping)("Lifetime", Lifetime)("Speed", Speed)(
            "Size", Size)("Rotation", Rotation)("PlayOnAwake", PlayOnAwake)("PlayToPause", PlayToPause)(
            "Pause", Pause)("Gravity", Gravity)("EmissionsPerSecond", EmissionsPerSecond)(
            "EmissionDirection", EmissionDirection)("EmissionAngle", EmissionAngle)(
            "ColorOverLifetime", ColorOverLifetime)("SizeOverLifetime", SizeOverLifetime)(
            "SpeedOverLifetime", SpeedOverLifetime);
    }

    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool playing) { _isPlaying = playing; }
    void Play();
    void GoToPause();
    void Init();
    void SaveValues();
    void ResetValues();
    bool HasPool() const { return _poolBuilt; }
    // The pool's size for the current settings.
    int PoolSize() const;
    // The pool position an emission took last (-1 before the first).
    int LastEmittedIndex() const { return _lastEmitted; }

    // A random point of the `StartPos`-`EndPos` rectangle (the emitter's position for a missing
    // corner), z 0.
    engine::Vector3 GetRandomPos() const;
    // A random colour of `colors` (white when there is none).
    engine::Color GetRandomColor() const;
    // One burst: a pool's worth of new pictures at random points of the rectangle, each shown
    // at once and shrinking and fading away within 0.6 s; the pool is left alone.
    void PlayParticles();
    // The pictures the bursts have made so far (they stay, switched off, as the emitter's children).
    const std::vector<engine::Ref<engine::Image>>& BurstParticles() const { return _burst; }

protected:
    explicit MixParticlesControlleer(ParticleForm particleForm) : form(particleForm) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CoPlay();
    engine::Routine StartPlayToPause();
    engine::Routine CoParticleFly(engine::Ref<engine::Image> image);
    engine::Routine WaitAndFade(engine::Ref<engine::Image> image);
    engine::Image* NewParticle();
    void ScaleWithScreen();
    std::vector<engine::Ref<engine::Image>> _burst;
    bool _isPlaying = false;
    bool _poolBuilt = false;
    int _lastEmitted = -1;
};

} // namespace GameContents::LantorixKit
