// Boots the engine, registers the app and every module, opens the first scene and runs the
// frame loop at the target frame rate (as fast as it can when headless with --frames).
#include "CommandLine.h"
#include "ModuleList.h"

#include "shell/startup/RegisterShell.h"

#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/anim/AnimModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/painting/PaintingModule.h"
#include "engine/ui/UiModule.h"
#include "shell/startup/ShellScenes.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
std::filesystem::path DefaultDataDir()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/velmora";
    return std::filesystem::temp_directory_path() / "velmora";
}
} // namespace

int main(int argc, char** argv)
{
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", cl.error.c_str(), CommandLine::Usage());
        return 2;
    }

    engine::Engine engine;
    std::filesystem::path data = cl.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cl.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);

    engine::SceneManager::AddSceneLoadedListener([](engine::Scene* scene, engine::LoadSceneMode) {
        engine::Log::Info("Scene loaded: " + scene->Name());
    });
    engine::InstallRenderHooks();
    if (cl.window) engine::Window::Open("Velmora", engine::Screen::Width(), engine::Screen::Height());
    // The shell first, so that its intro is the build's first scene.
    // Component types first, so scene documents from bundles can name them; then the app's scenes.
    engine::RegisterUi(engine.GetRegistry());
    engine::RegisterRender(engine.GetRegistry());
    engine::RegisterPhysics(engine.GetRegistry());
    engine::RegisterPainting(engine.GetRegistry());
    engine::RegisterAnim(engine.GetRegistry());
    PelloMi::RegisterInterfaceKitTypes(engine.GetRegistry());
    Velmora::RegisterShell(engine.GetRegistry());
    RegisterAllModules(engine.GetRegistry());
    engine::SceneManager::LoadScene(Velmora::Startup::ShellScenes::Intro);

    const float frameTime = 1.0f / 60.0f;
    const bool realTime = cl.frames < 0 || cl.window;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        engine.Step(frameTime);
        if (engine::Application::IsQuitRequested()) break;
        if (realTime) {
            int fps = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate() : 60;
            next += std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(next);
        }
    }
    int status = 0;
    if (!cl.screenshot.empty() && !engine::SoftwareRenderer::Get().SaveScreenshot(cl.screenshot)) status = 1;
    engine::Application::Quit();
    return status;
}
