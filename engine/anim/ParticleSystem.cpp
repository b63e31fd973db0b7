/*
 * Emits, ages, moves and retires the particles of one emitter, and decides when that emitter
 * counts as finished. Control runs through a state of Playing, Paused or Stopped plus a separate
 * emitting flag, so a system can go on playing after emission has ended until its last particle
 * dies. Step forwards frame time to Advance only while Playing, whereas Simulate drives Advance
 * directly in small steps. Advance creates particles through EmitOne and hands over to Stopped
 * once nothing is emitting and nothing is left, which runs the configured stop action.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<uint32_t> g_seedCounter{1};
constexpr float kGravity = -9.81f;
// Slack for rounding in summed times, and in the fractional particle count carried between steps.
constexpr double kParticleTolerance = 1e-6;
} // namespace

// The multiplier is odd, so successive counter values give different seeds until the counter
// wraps. The generator reads _seed, so that member has to be initialised first.
ParticleSystem::ParticleSystem() : _seed(0x9E3779B9u * g_seedCounter++), _rng(_seed | 1u) {}

ParticleSystem::~ParticleSystem()
{
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

void ParticleSystem::SetRandomSeed(uint32_t seed)
{
    _seed = seed;
    // The lowest bit is forced on for the generator only: seeds 4 and 5 both start it at 5, while
    // _seed keeps the value given.
    _rng.seed(seed | 1u);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const
{
    if (!withChildren || !GetSceneObject()) return {const_cast<ParticleSystem*>(this)};
    auto all = GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

// Live particles are left alone; Simulate clears them itself before calling this. The burst
// counters are sized here because Advance indexes them by burst position.
void ParticleSystem::Restart()
{
    _state = State::Playing;
    _emitting = true;
    _time = 0;
    _emitCarry = 0;
    _delay = std::max(0.0f, _main.startDelay.Draw(_rng));
    _burstCycles.assign(_emission.bursts.size(), 0);
}

// A paused system resumes where it was, even if its emission had already ended. One that is
// playing and still emitting is not restarted.
void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren)) {
        if (s->_state == State::Paused) s->_state = State::Playing;
        else if (s->_state == State::Stopped || !s->_emitting) s->Restart();
        if (Engine::HasCurrent() && s->IsActiveAndEnabled()) AnimationSystem::Get().Add(s);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* s : Family(withChildren)) {
        // Clearing comes before the emptiness test below, so a cleared system that was not already
        // stopped finishes within this call.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->_particles.clear();
        s->_emitting = false;
        // Keeps a repeated Stop from running the stop action again.
        if (s->_state == State::Stopped) continue;
        s->_state = State::Playing; // live particles run out
        if (s->_particles.empty()) s->Stopped();
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren))
        if (s->_state == State::Playing) s->_state = State::Paused;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren)) s->_particles.clear();
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) EmitOne();
    if (count > 0 && _state == State::Stopped) {
        _state = State::Playing;
        // Manual particles play out without starting the rate or the bursts; when the last one
        // dies, Advance finishes the system as usual.
        _emitting = false;
        if (Engine::HasCurrent() && IsActiveAndEnabled()) AnimationSystem::Get().Add(this);
    }
}

// Leaves a system that is still playing paused at the simulated time, so Play continues from
// there. Without restart, a stopped system is skipped.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    for (ParticleSystem* s : Family(withChildren)) {
        if (restart) {
            s->_particles.clear();
            s->Restart();
        }
        if (s->_state == State::Stopped) continue;
        // In frame-sized steps so that rates and lifetimes come out as they would when played.
        double left = seconds;
        while (left > 0 && s->_state != State::Stopped) {
            double step = std::min(left, 1.0 / 60.0);
            s->Advance(step * s->_main.simulationSpeed);
            left -= step;
        }
        if (s->_state == State::Playing) s->_state = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    for (ParticleSystem* s : Family(withChildren))
        if (s->_state != State::Stopped && (s->_emitting || !s->_particles.empty())) return true;
    return false;
}

Color ParticleSystem::ParticleColor(const Particle& p) const
{
    // A zero lifetime would divide by zero below, so such a particle keeps its start colour.
    if (!_lifetime.colorEnabled || p.startLifetime <= 0) return p.startColor;
    float t = Maths::Clamp01(p.Age() / p.startLifetime);
    return p.startColor * Color::LerpUnclamped(_lifetime.colorStart, _lifetime.colorEnd, t);
}

float ParticleSystem::ParticleSize(const Particle& p) const
{
    if (!_lifetime.sizeEnabled || p.startLifetime <= 0) return p.startSize;
    return p.startSize * _lifetime.size.Evaluate(Maths::Clamp01(p.Age() / p.startLifetime));
}

// Draws from the shared generator in a fixed order, so reordering or adding draws changes what a
// given seed produces. At the particle cap it returns before drawing anything.
void ParticleSystem::EmitOne()
{
    if (int(_particles.size()) >= std::max(0, _main.maxParticles)) return;
    std::uniform_real_distribution<float> unit(0, 1);
    Particle p;
    Vector3 dir = Vector3::Forward();
    if (_shape.enabled) {
        float angle = unit(_rng) * 2 * Maths::PI;
        // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        float r = std::sqrt(unit(_rng)) * _shape.radius;
        switch (_shape.shapeType) {
        case ParticleSystemShapeType::Sphere: {
            // A uniform height with a uniform angle gives directions spread evenly over the
            // sphere; for example z = 0.6 leaves s = 0.8.
            float z = unit(_rng) * 2 - 1;
            float s = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {s * std::cos(angle), s * std::sin(angle), z};
            p.position = dir * (unit(_rng) * _shape.radius);
            break;
        }
        case ParticleSystemShapeType::Circle:
            dir = {std::cos(angle), std::sin(angle), 0};
            p.position = dir * r;
            break;
        case ParticleSystemShapeType::Cone: {
            p.position = {std::cos(angle) * r, std::sin(angle) * r, 0};
            float spread = std::tan(Maths::Clamp(_shape.angle, 0.0f, 89.0f) * Maths::Deg2Rad);
            // Particles at the centre go straight ahead and those at the rim lean by the full
            // angle. At 45 degrees, one halfway out gets a sideways part of 0.5 against 1 forward,
            // about 27 degrees.
            float lean = _shape.radius > 0 ? r / _shape.radius : 0.0f;
            dir = Vector3(std::cos(angle) * spread * lean, std::sin(angle) * spread * lean, 1).Normalized();
            break;
        }
        case ParticleSystemShapeType::Box:
            p.position = {(unit(_rng) - 0.5f) * _shape.boxSize.x, (unit(_rng) - 0.5f) * _shape.boxSize.y,
                          (unit(_rng) - 0.5f) * _shape.boxSize.z};
            break;
        case ParticleSystemShapeType::Edge:
            p.position = {(unit(_rng) * 2 - 1) * _shape.radius, 0, 0};
            dir = Vector3::Up();
            break;
        }
    }
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World && GetTransform())
        p.position = GetTransform()->TransformPoint(p.position);
    p.velocity = dir * _main.startSpeed.Draw(_rng);
    p.startLifetime = std::max(0.0f, _main.startLifetime.Draw(_rng));
    p.remainingLifetime = p.startLifetime;
    p.startSize = _main.startSize.Draw(_rng);
    p.rotation = _main.startRotation.Draw(_rng);
    p.startColor = _main.startColor.Draw(_rng);
    _particles.push_back(p);
}

// Existing particles age, die and move before new ones are emitted, so a new particle stays at its
// spawn point until the next call.
void ParticleSystem::Advance(double dt)
{
    float fdt = float(dt);
    float gravity = kGravity * _main.gravityModifier * fdt;
    for (auto& p : _particles) p.remainingLifetime -= fdt;
    // Summed frame times miss round numbers by a hair: a particle this close to its end is gone.
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= kParticleTolerance; });
    for (auto& p : _particles) {
        p.velocity.y += gravity;
        p.position += p.velocity * fdt;
    }
    if (_emitting) {
        double t = dt;
        if (_delay > 0) {
            // The delay may use up only part of the step: with 0.01 s left and a step of 0.016 s,
            // emission still gets 0.006 s.
            double used = std::min(_delay, t);
            _delay -= used;
            t -= used;
        }
        // The floor keeps each slice below longer than zero; a looping system with no duration
        // would otherwise never use up t.
        double duration = std::max(1e-4, double(_main.duration));
        while (t > kParticleTolerance && _emitting) {
            // Slices end at the loop boundary. With duration 1, time 0.99 and 0.03 s to spend,
            // 0.01 s finishes this loop and 0.02 s opens the next.
            double step = std::min(t, duration - _time);
            if (_emission.enabled) {
                _emitCarry += double(std::max(0.0f, _emission.rateOverTime.Draw(_rng))) * step;
                // The fraction carries over: 25 per second over 0.1 s gives 2 particles and keeps
                // 0.5, and the next 0.1 s gives 3.
                int n = int(_emitCarry + kParticleTolerance);
                _emitCarry = std::max(0.0, _emitCarry - n);
                for (int i = 0; i < n; ++i) EmitOne();
                for (size_t b = 0; b < _emission.bursts.size(); ++b) {
                    const auto& burst = _emission.bursts[b];
                    for (;;) {
                        int done = _burstCycles[b];
                        if (burst.cycleCount > 0 && done >= burst.cycleCount) break;
                        // Cycles fire at the burst time plus whole intervals, such as 0.2, 0.7 and
                        // 1.2. The minimum interval moves `at` past the slice eventually, which
                        // ends this loop when cycleCount is zero or less and sets no limit.
                        double at = burst.time + done * std::max(0.0001f, burst.repeatInterval);
                        // A cycle on the slice's end is left to the next slice, whose lower bound
                        // accepts it, so it fires once.
                        if (at >= _time + step - kParticleTolerance || at < _time - kParticleTolerance) break;
                        for (int i = 0; i < burst.count; ++i) EmitOne();
                        ++_burstCycles[b];
                    }
                }
            }
            _time += step;
            t -= step;
            if (_time >= duration - kParticleTolerance) {
                if (_main.loop) {
                    _time = 0;
                    _burstCycles.assign(_emission.bursts.size(), 0);
                } else {
                    _emitting = false;
                }
            }
        }
    }
    if (!_emitting && _particles.empty()) Stopped();
}

void ParticleSystem::Stopped()
{
    // The fields are reset before the stop action, so a callback that calls Play gets a full
    // restart that nothing here overwrites.
    _state = State::Stopped;
    _emitting = false;
    _time = 0;
    SceneObject* obj = GetSceneObject();
    if (!obj) return;
    switch (_main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Callback:
        for (auto* b : obj->GetComponents<Behaviour>()) b->CallMethod("OnParticleSystemStopped");
        break;
    case ParticleSystemStopAction::Disable: obj->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Object::Destroy(obj); break;
    }
}

void ParticleSystem::Step(float dt)
{
    if (_state != State::Playing) return;
    Advance(double(dt) * _main.simulationSpeed);
}

void ParticleSystem::OnEnable()
{
    AnimationSystem::Get().Add(this);
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable()
{
    // Hidden systems stop without their stop action; enabling them again starts afresh.
    _particles.clear();
    _state = State::Stopped;
    _emitting = false;
    _time = 0;
    if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

} // namespace engine
