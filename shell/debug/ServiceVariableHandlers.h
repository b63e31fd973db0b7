#pragma once
// Handlers of the variables that steer services of other parts of the shell (the scene
// loader, the performance service, the main-menu installer). They are written against the
// service type, so each is named for its service where that service is defined:
//   using UseTransitionSceneHandler = UseTransitionSceneHandlerOf<ISceneLoader>;
#include "shell/debug/DebugVariableHandler.h"
#include "shell/debug/DebugVariables.h"

#include "engine/di/Deps.h"
#include "engine/platform/ConsoleBoolVariable.h"

#include <memory>
#include <stdexcept>

namespace Velmora::DebugConsole::VariableHandlers {

// "Use Transition scene": SetUseTransitionScene(value) on the scene loader; the variable is
// set on (its default) when the handler is made.
template <class TSceneLoader>
class UseTransitionSceneHandlerOf final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    using Dependencies = engine::di::Deps<TSceneLoader>;

    explicit UseTransitionSceneHandlerOf(std::shared_ptr<TSceneLoader> sceneLoader) : _sceneLoader(std::move(sceneLoader))
    {
        if (!_sceneLoader) throw std::invalid_argument("UseTransitionSceneHandler needs the scene loader");
        Data().SetBool(true);
    }

protected:
    engine::ConsoleBoolVariable& Data() override { return Debug::DebugVariables::IsUseTransitionScene; }
    void OnUpdated(engine::ConsoleBoolVariable& value) override { _sceneLoader->SetUseTransitionScene(value.BoolValue()); }

private:
    std::shared_ptr<TSceneLoader> _sceneLoader;
};

// "Low FPS mode": 5 frames a second when on, 60 when off.
template <class TPerformanceService>
class LowFPSModeHandlerOf final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    static constexpr int LowFrameRate = 5;
    static constexpr int NormalFrameRate = 60;
    using Dependencies = engine::di::Deps<TPerformanceService>;

    explicit LowFPSModeHandlerOf(std::shared_ptr<TPerformanceService> performanceService)
        : _performanceService(std::move(performanceService))
    {
        if (!_performanceService) throw std::invalid_argument("LowFPSModeHandler needs the performance service");
    }

protected:
    engine::ConsoleBoolVariable& Data() override { return Debug::DebugVariables::IsLowFPSMode; }
    void OnUpdated(engine::ConsoleBoolVariable& value) override
    {
        _performanceService->SetTargetFrameRate(value.BoolValue() ? LowFrameRate : NormalFrameRate);
    }

private:
    std::shared_ptr<TPerformanceService> _performanceService;
};

// "Fake CPU Load On": the performance service's fake load.
template <class TPerformanceService>
class PerformanceBenchmarkModeHandlerOf final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
public:
    using Dependencies = engine::di::Deps<TPerformanceService>;

    explicit PerformanceBenchmarkModeHandlerOf(std::shared_ptr<TPerformanceService> performanceService)
        : _performanceService(std::move(performanceService))
    {
        if (!_performanceService)
            throw std::invalid_argument("PerformanceBenchmarkModeHandler needs the performance service");
    }

protected:
    engine::ConsoleBoolVariable& Data() override { return Debug::DebugVariables::IsFakeCPULoadOn; }
    void OnUpdated(engine::ConsoleBoolVariable& value) override { _performanceService->SetFakeCPULoad(value.BoolValue()); }

private:
    std::shared_ptr<TPerformanceService> _performanceService;
};

// "Initialize menu factories and services": the main-menu installer skips its factories and
// services while the variable is off.
template <class TMainMenuInstaller>
class MenuFacttoriesAndServicesHandlerOf final : public DebugVariableHandler<engine::ConsoleBoolVariable> {
protected:
    engine::ConsoleBoolVariable& Data() override { return Debug::DebugVariables::InitializeMenuFactoriesAndServices; }
    void OnUpdated(engine::ConsoleBoolVariable& value) override
    {
        TMainMenuInstaller::DontInitializeFactories = !value.BoolValue();
    }
};

} // namespace Velmora::DebugConsole::VariableHandlers
