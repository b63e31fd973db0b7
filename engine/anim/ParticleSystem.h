#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Material;
class Sprite;

// A value that is one constant or drawn uniformly between two.
struct MinMaxCurve {
    float constantMin = 0;
    float constantMax = 0;
    bool random = false;
    MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max), random(true) {}
    float Constant() const { return constantMax; }
    template <class R>
    float Draw(R& rng) const
    {
        if (!random) return constantMax;
        return constantMin + (constantMax - constantMin) * std::uniform_real_distribution<float>(0, 1)(rng);
    }
};

// A colour that is one constant or drawn between two.
struct MinMaxGradient {
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    bool random = false;
    MinMaxGradient(Color c = Color::White()) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color a, Color b) : colorMin(a), colorMax(b), random(true) {}
    Color Constant() const { return colorMax; }
    template <class R>
    Color Draw(R& rng) const
    {
        if (!random) return colorMax;
        return Color::LerpUnclamped(colorMin, colorMax, std::uniform_real_distribution<float>(0, 1)(rng));
    }
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What happens once a system has stopped and its last particle died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Circle, Cone, Box, Edge };

struct ParticleSystemMainModule {
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0; // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleSystemBurst {
    float time = 0;
    int count = 1;
    int cycleCount = 1;       // 0 repeats for as long as the system emits
    float repeatInterval = 0.01f;
};

struct ParticleSystemEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10; // particles per second
    std::vector<ParticleSystemBurst> bursts;
};

struct ParticleSystemShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float angle = 25; // cone half-angle, degrees
    Vector3 boxSize = {1, 1, 1};
};

// Colour and size multipliers over a particle's life (0 at birth, 1 at death).
struct ParticleSystemLifetimeModules {
    bool colorEnabled = false;
    Color colorStart = Color::White();
    Color colorEnd = Color::White();
    bool sizeEnabled = false;
    AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
};

// How the renderer draws the particles: each a quad facing the camera, with the material's
// "_MainTex" (white without one), "_Color" and blend, sorted among the sprites by layer and
// order.
struct ParticleSystemRendererModule {
    bool enabled = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> material;
};

// The texture-sheet animation in sprite mode: particles are drawn with the sprite of frame 0
// (its texture and rectangle) in place of the material's texture.
struct ParticleSystemTextureSheetAnimationModule {
    bool enabled = false;
    std::vector<std::shared_ptr<Sprite>> sprites;
    int SpriteCount() const { return int(sprites.size()); }
    // Null past the list.
    std::shared_ptr<Sprite> GetSprite(int index) const
    {
        return index >= 0 && index < int(sprites.size()) ? sprites[size_t(index)] : nullptr;
    }
    // Grows the list to reach `index`; also enables the module.
    void SetSprite(int index, std::shared_ptr<Sprite> sprite)
    {
        if (index < 0) return;
        if (index >= int(sprites.size())) sprites.resize(size_t(index) + 1);
        sprites[size_t(index)] = std::move(sprite);
        enabled = true;
    }
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    float rotation = 0;
    Color startColor = Color::White();
    // Size and colour now, with the lifetime modules applied.
    float Age() const { return startLifetime - remainingLifetime; }
};

// Emits and simulates particles (counts, lifetimes, positions; drawing is the renderer's). The
// system plays from Play until it has stopped emitting and its last particle died, so IsAlive
// answers from the particles that really live. Children are the particle systems below its
// object in the hierarchy.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSystemMainModule& Main() { return _main; }
    const ParticleSystemMainModule& Main() const { return _main; }
    ParticleSystemEmissionModule& Emission() { return _emission; }
    ParticleSystemShapeModule& Shape() { return _shape; }
    ParticleSystemLifetimeModules& Lifetime() { return _lifetime; }
    ParticleSystemTextureSheetAnimationModule& TextureSheetAnimation() { return _textureSheet; }
    const ParticleSystemTextureSheetAnimationModule& TextureSheetAnimation() const { return _textureSheet; }
    ParticleSystemRendererModule& RendererModule() { return _renderer; }
    const ParticleSystemRendererModule& RendererModule() const { return _renderer; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (a stopped system starts simulating them, not emitting).
    void Emit(int count);
    // Runs `seconds` of simulation at once (from the start when `restart`).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Playing: from Play until stopped and empty (also while particles run out after Stop).
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    // Emitting or holding live particles, itself or (when asked) a child.
    bool IsAlive(bool withChildren = true) const;

    int ParticleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds of the current play (within the duration, while looping).
    float Time() const { return float(_time); }
    // Colour and size of a particle now, with the lifetime modules.
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;

    uint32_t RandomSeed() const { return _seed; }
    void SetRandomSeed(uint32_t seed);

    // One simulation step (the animation system calls it every frame).
    void Step(float dt);

    const char* TypeName() const override { return "ParticleSystem"; }
    template <class V>
    void Fields(V& v)
    {
        v("duration", _main.duration)("looping", _main.loop)("startLifetime", _main.startLifetime.constantMax)(
            "startSpeed", _main.startSpeed.constantMax)("startSize", _main.startSize.constantMax)(
            "startColor", _main.startColor.colorMax)("playOnAwake", _main.playOnAwake)(
            "maxParticles", _main.maxParticles)("rateOverTime", _emission.rateOverTime.constantMax)(
            "shapeType", _shape.shapeType)("shapeRadius", _shape.radius)("shapeAngle", _shape.angle)(
            "sortingLayerName", _renderer.sortingLayerName)("sortingOrder", _renderer.sortingOrder)(
            "material", _renderer.material)("textureSheetAnimation", _textureSheet.enabled)(
            "textureSheetSprites", _textureSheet.sprites);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Restart();
    void EmitOne();
    void Advance(double dt);
    void Stopped();

    ParticleSystemMainModule _main;
    ParticleSystemEmissionModule _emission;
    ParticleSystemShapeModule _shape;
    ParticleSystemLifetimeModules _lifetime;
    ParticleSystemTextureSheetAnimationModule _textureSheet;
    ParticleSystemRendererModule _renderer;
    std::vector<Particle> _particles;
    State _state = State::Stopped;
    bool _emitting = false;
    double _time = 0;      // within the current loop
    double _delay = 0;     // start delay left
    double _emitCarry = 0; // fraction of a particle owed by the rate
    std::vector<int> _burstCycles; // cycles done per burst in this loop
    uint32_t _seed;
    std::minstd_rand _rng;
};

} // namespace engine
