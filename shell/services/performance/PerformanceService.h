/*
 * Declares one object that answers frame rate and resolution requests and is also started and
 * ticked through the container's interfaces. The getters return remembered values and do not ask
 * the engine.
 */
#pragma once
#include "shell/services/performance/IPerformanceService.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace Velmora::Performance {

// Owns the target frame rate and the rendering resolution, which it can scale down from the
// display's native resolution on weak devices.
class PerformanceService : public IPerformanceService, public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Interfaces = engine::di::Contracts<IPerformanceService, engine::di::IInitializable, engine::di::ITickable>;

    static constexpr float BenchmarkValue = 3162.2776f;

    explicit PerformanceService(int targetFps);

    void Initialize() override;
    void Tick() override;

    engine::Vector2Int Resolution() const override { return _resolution; }
    float ResolutionScale() const override { return _resolutionScale; }
    int TargetFrameRate() const override { return _targetFrameRate; }
    void SetTargetFrameRate(int value) override;
    void SetFakeCPULoad(bool value) override { _isCPULoadMode = value; }
    void SetResolution(engine::Vector2Int resolution) override;
    void SetResolutionScale(float value) override;

    float DummyBenchmarkVar() const { return _dummyBenchmarkVar; }

private:
    // The last size given to SetResolution; neither Initialize nor a scale change writes it.
    engine::Vector2Int _resolution;
    float _resolutionScale = 1.0f;
    // Set by the constructor, but handed to the engine only in Initialize or by the setter.
    int _targetFrameRate;
    bool _isCPULoadMode = false;
    float _dummyBenchmarkVar = 0;
    // The size a scale multiplies: the native one from Initialize, then whatever SetResolution
    // last applied.
    engine::Vector2Int _defaultResolution;
};

} // namespace Velmora::Performance
