// bench-deps: shell engine_ui
// Building the login scene: every screen, both pop-ups, the scene container with the flow's
// states, and its first frame; then the scene is replaced by an empty one.
#include "shell/installers/ProjectInstallers.h"
#include "shell/startup/RegisterShell.h"
#include "shell/startup/ShellScenes.h"

#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ProjectContext.h"
#include "engine/media/UiModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Each iteration times one load of the login scene and its first frame. The engine, the
// registrations and the installers are set up once per call, outside the timing.
void BM_BuildLoginScene(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-bench-login-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the engine's life before the folder it was given as its data path
        // is removed.
        engine::Engine engine;
        engine::Application::SetPersistentDataPath(folder);
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::RegisterUi(engine.GetRegistry());
        PelloMi::RegisterInterfaceKitTypes(engine.GetRegistry());
        Velmora::RegisterShell(engine.GetRegistry());
        engine.GetRegistry().RegisterScene("BenchEmpty", [](engine::Scene&) {});
        Velmora::Installers::ProjectInstallers::AddTo(engine::di::ProjectContext::Get());
        for (auto _ : state) {
            engine::SceneManager::LoadScene(Velmora::Startup::ShellScenes::Login);
            engine.Run(1, 1.0f / 60);
            // Replacing the scene stays out of the measured time, yet it must happen in each
            // iteration: the next one then builds the login scene from an empty scene, not over
            // the previous login scene.
            state.PauseTiming();
            engine::SceneManager::LoadScene("BenchEmpty");
            engine.Run(1, 1.0f / 60);
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildLoginScene)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
