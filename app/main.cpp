// Boots the engine, starts the app as the command line asks (Launcher) and runs the frame
// loop (FrameLoop: at the target frame rate, or as fast as it can when headless with --frames).
#include "app/cli/CommandLine.h"
#include "app/cli/FrameLoop.h"
#include "app/cli/Launcher.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/StopSignals.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"

#include <cstdio>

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

    // SIGTERM, SIGINT and SIGHUP end the run as the window's close does, the saves written.
    engine::StopSignals::Install();
    std::error_code ec;
    const std::filesystem::path workingFolder = std::filesystem::current_path(ec);
    std::string why;
    // The data folder is decided once, before the engine or anything else reads it.
    if (!Velmora::Cli::Launcher::PrepareDevice(cl, workingFolder, why)) {
        std::fprintf(stderr, "velmora: %s\n", why.c_str());
        return 2;
    }
    if (cl.printDataFolder) {
        // For scripts that keep files beside the app's own: the folder the launcher took, never
        // a stand-in of this run's (gone when it ends) or one it refused.
        const auto& taken = Velmora::Cli::Launcher::TakenDataFolder();
        if (!taken.empty()) std::printf("%s\n", taken.c_str());
        return 0;
    }
    engine::Engine engine;
    Velmora::Cli::Launcher launcher(cl, workingFolder);
    if (!launcher.Start(why)) {
        std::fprintf(stderr, "velmora: %s\n", why.c_str());
        return 2;
    }
    // After the start, so a window takes the screen size the command line set.
    if (cl.window) engine::Window::Open("Velmora", engine::Screen::Width(), engine::Screen::Height());

    Velmora::Cli::FrameLoop frames(engine, cl);
    std::optional<int> status;
    frames.Run([&] {
        status = launcher.ExitStatus();
        return status.has_value() || engine::Application::IsQuitRequested();
    });
    launcher.Finish();
    int result = status.value_or(0);
    if (!cl.screenshot.empty() && !engine::SoftwareRenderer::Get().SaveScreenshot(cl.screenshot) && result == 0) result = 1;
    engine::Application::Quit();
    return result;
}
