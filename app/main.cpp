// Boots the engine, starts the app as the command line asks (Launcher) and runs the frame
// loop at the target frame rate (as fast as it can when headless with --frames).
#include "app/cli/CommandLine.h"
#include "app/cli/Launcher.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    using Velmora::Cli::CommandLine;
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
    std::error_code ec;
    const std::filesystem::path workingFolder = std::filesystem::current_path(ec);
    std::string why;
    if (!Velmora::Cli::Launcher::PrepareDevice(cl, workingFolder, why)) {
        std::fprintf(stderr, "velmora: %s\n", why.c_str());
        return 2;
    }
    Velmora::Cli::Launcher launcher(cl, workingFolder);
    if (!launcher.Start(why)) {
        std::fprintf(stderr, "velmora: %s\n", why.c_str());
        return 2;
    }
    // After the start, so a window takes the screen size the command line set.
    if (cl.window) engine::Window::Open("Velmora", engine::Screen::Width(), engine::Screen::Height());

    const float frameTime = 1.0f / 60.0f;
    const bool realTime = cl.frames < 0 || cl.window;
    auto next = std::chrono::steady_clock::now();
    std::optional<int> status = launcher.ExitStatus();
    for (int frame = 0; !status && (cl.frames < 0 || frame < cl.frames); ++frame) {
        engine.Step(frameTime);
        status = launcher.ExitStatus();
        if (engine::Application::IsQuitRequested()) break;
        if (realTime) {
            int fps = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate() : 60;
            auto period = std::chrono::microseconds(1000000 / fps);
            next += period;
            // A frame that ran long (a scene load) does not make the next ones race to catch up.
            auto now = std::chrono::steady_clock::now();
            if (next < now - period) next = now;
            std::this_thread::sleep_until(next);
        }
    }
    launcher.Finish();
    int result = status.value_or(0);
    if (!cl.screenshot.empty() && !engine::SoftwareRenderer::Get().SaveScreenshot(cl.screenshot) && result == 0) result = 1;
    engine::Application::Quit();
    return result;
}
