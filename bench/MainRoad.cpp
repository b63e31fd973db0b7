// bench-deps: velmora_cli devserver engine_testing PkgConfig::HTTPLIB
// The whole app as the executable starts it, against a content server and the devserver on
// 127.0.0.1: the time from start to an interactive main menu for a child who has onboarded
// before, and one headless frame step of the open main menu and of a running find-a-match game
// ("budget" is the step's share of the 16.7 ms a frame has at 60 frames a second); and the roads
// a child takes with every frame drawn and paced as a window draws it, each row giving its longest frame
// (longest_ms; at 60 frames a second a frame has 16.7 ms, and none should pass 33):
// - BM_MenuOpeningDrawn: from the main menu scene's first frame until 120 frames after it takes
//   touches (first_frame_ms: that first frame);
// - BM_MenuOpeningInWindow: the same road with every frame also shown in a window on SDL's
//   offscreen video driver (no display needed): what the window's road adds to each frame;
// - BM_GameOpeningDrawn: a game chosen from the menu (--play), from its scene's first frame until
//   120 frames after its pieces are there (first_frame_ms: that first frame);
// - BM_BackFromGameDrawn: a game opened from a pack's category scene, its back button tapped, the
//   category scene again and its back button, until 120 frames after the main menu takes touches
//   again (first_frame_ms: the frame that sees the game's back tapped);
// Each also counts its frames over 33 ms (over_33ms).
#include "app/cli/Launcher.h"
#include "app/cli/ScreenObjects.h"

#include "shell/category/CategoryScene.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/mainmenu/PackView.h"
#include "shell/services/ScreenBlocker.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/DevServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Velmora;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 1.0 / 60.0;

// The servers and a data folder in which a guest has onboarded once.
struct RoadWorld {
    fs::path data = fs::temp_directory_path() / ("velmora-bench-road-" + std::to_string(::getpid()));
    engine::test::TestServer content;
    std::unique_ptr<velmora::devserver::DevServer> devserver;
    bool ready = false;

    RoadWorld()
    {
        engine::Log::SetConsoleEnabled(false);
        fs::remove_all(data);
        fs::create_directories(data);
        content.server.set_mount_point("/content", (engine::testing::BinaryDir() / "content-server").string());
        content.Start();
        velmora::devserver::DevServerOptions options;
        options.log = [](const std::string&) {};
        devserver = std::make_unique<velmora::devserver::DevServer>(options);
        devserver->Start();
        // The first start onboards the guest through the sample script.
        auto engine = std::make_unique<engine::Engine>();
        auto launcher = Start({"--input", (engine::testing::SourceDir() / "scripts/inputs/login-guest.input").string()});
        ready = launcher && Run([&] { return launcher->ExitStatus().has_value(); }, 20000) && *launcher->ExitStatus() == 0;
        launcher.reset();
        engine.reset();
        engine::Preferences::Unload();
    }
    ~RoadWorld()
    {
        devserver->Stop();
        content.Stop();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    std::unique_ptr<Cli::Launcher> Start(std::vector<std::string> more = {})
    {
        std::vector<std::string> args{"--data", data.string(), "--cdn-url", content.Url("/content"), "--api-url",
                                      devserver->BaseUrl(), "--services-url", devserver->BaseUrl()};
        args.insert(args.end(), more.begin(), more.end());
        Cli::CommandLine options = Cli::CommandLine::Parse(args);
        std::string why;
        if (!Cli::Launcher::PrepareDevice(options, data, why)) return nullptr;
        auto launcher = std::make_unique<Cli::Launcher>(options, data);
        if (!launcher->Start(why)) return nullptr;
        return launcher;
    }
    // Steps frames until `done`; the frames stepped, or 0 when it never came.
    static int Run(const std::function<bool()>& done, int maxFrames)
    {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine::Engine::Current().Step(kFrame);
            if (done()) return frame;
        }
        return 0;
    }
    static bool MenuInteractive()
    {
        auto* scene = engine::SceneManager::GetActiveScene();
        if (!scene || scene->Name() != "MainMenu") return false;
        if (engine::SceneObject::FindObjectsOfType<Navigation::MainMenu::PackView>().empty()) return false;
        auto blocker = engine::di::ProjectContext::Get().GetContainer().TryResolve<IScreenBlocker>();
        return blocker && !blocker->IsOn();
    }
};

RoadWorld& World()
{
    static RoadWorld world;
    return world;
}

// Steps frames for the benchmark; "budget" is the mean step's share of a 60 Hz frame.
void StepFrames(benchmark::State& state, engine::Engine& engine)
{
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) engine.Step(kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["budget"] = seconds / double(state.iterations()) / kBudgetSeconds;
}

void BM_StartToInteractiveMainMenu(benchmark::State& state)
{
    auto& world = World();
    if (!world.ready) {
        state.SkipWithError("the guest's onboarding did not reach the menu");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        auto engine = std::make_unique<engine::Engine>();
        auto launcher = world.Start();
        frames = launcher ? RoadWorld::Run(&RoadWorld::MenuInteractive, 6000) : 0;
        state.PauseTiming();
        launcher.reset();
        engine.reset();
        engine::Preferences::Unload();
        state.ResumeTiming();
        if (!frames) {
            state.SkipWithError("the main menu did not become interactive");
            return;
        }
    }
    // The intro and the transitions take a fixed number of frames; the rest is work.
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToInteractiveMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainMenuFrame(benchmark::State& state)
{
    auto& world = World();
    auto engine = std::make_unique<engine::Engine>();
    auto launcher = world.Start();
    if (!world.ready || !launcher || !RoadWorld::Run(&RoadWorld::MenuInteractive, 6000)) {
        state.SkipWithError("the main menu did not become interactive");
        return;
    }
    RoadWorld::Run([] { return false; }, 120); // the icons arrive and the tweens settle
    StepFrames(state, *engine);
    launcher.reset();
    engine.reset();
    engine::Preferences::Unload();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

void BM_FindAMatchGameFrame(benchmark::State& state)
{
    auto& world = World();
    auto engine = std::make_unique<engine::Engine>();
    // The game from the menu through the games service, downloaded into the cache the first time.
    auto launcher = world.Start({"--play", "find_a_match_drag"});
    if (!world.ready || !launcher || !RoadWorld::Run([] { return engine::SceneObject::Find("Apple") != nullptr; }, 6000)) {
        state.SkipWithError("the game did not open");
        return;
    }
    RoadWorld::Run([] { return false; }, 120); // the pieces slide in
    StepFrames(state, *engine);
    launcher.reset();
    engine.reset();
    engine::Preferences::Unload();
}
BENCHMARK(BM_FindAMatchGameFrame)->Unit(benchmark::kMillisecond);

// A road through the app with every frame drawn: each frame's time and the active scene after it.
struct DrawnRoad {
    std::vector<double> frames; // seconds
    std::vector<std::string> scenes;
    bool finished = false;
    // The first frame (0-based) at or after `from` whose scene is (or, with `is` false, is not) `name`.
    size_t Find(const std::string& name, size_t from, bool is = true) const
    {
        for (size_t i = from; i < scenes.size(); ++i)
            if ((scenes[i] == name) == is) return i;
        return scenes.size();
    }
};

// With `window`, every frame is also shown in a window, as `--window` shows it.
DrawnRoad Drive(const std::vector<std::string>& args, const std::function<bool(const DrawnRoad&)>& done, int maxFrames,
                bool window = false)
{
    DrawnRoad road;
    auto& world = World();
    if (!world.ready) return road;
    auto engine = std::make_unique<engine::Engine>();
    auto launcher = world.Start(args);
    if (!launcher) return road;
    if (window && !engine::Window::Open("Velmora", engine::Screen::Width(), engine::Screen::Height())) return road;
    auto& renderer = engine::SoftwareRenderer::Get();
    const bool drew = renderer.RenderEveryFrame();
    renderer.SetRenderEveryFrame(true);
    // Paced as a window paces it: what the workers and the servers do takes its real time.
    auto next = std::chrono::steady_clock::now();
    const auto period = std::chrono::microseconds(1000000 / 60);
    for (int i = 0; i < maxFrames && !launcher->ExitStatus(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine->Step(kFrame);
        const auto end = std::chrono::steady_clock::now();
        road.frames.push_back(std::chrono::duration<double>(end - start).count());
        next += period;
        if (next < end - period) next = end;
        std::this_thread::sleep_until(next);
        auto* scene = engine::SceneManager::GetActiveScene();
        road.scenes.push_back(scene ? scene->Name() : "");
        if (done(road)) {
            road.finished = true;
            break;
        }
    }
    if (window) engine::Window::Close();
    renderer.SetRenderEveryFrame(drew);
    launcher.reset();
    engine.reset();
    engine::Preferences::Unload();
    return road;
}

// `frames` more frames once `ready` has held.
std::function<bool(const DrawnRoad&)> ThenFrames(std::function<bool()> ready, int frames)
{
    auto since = std::make_shared<size_t>(0);
    return [ready = std::move(ready), frames, since](const DrawnRoad& road) {
        if (!*since && ready()) *since = road.frames.size();
        return *since && road.frames.size() >= *since + size_t(frames);
    };
}

struct Longest {
    double longest = 0, first = 0, over = 0;
    int plays = 0;
    // The frames [from, end of the road).
    void Add(const DrawnRoad& road, size_t from)
    {
        first += road.frames[from];
        longest += *std::max_element(road.frames.begin() + std::ptrdiff_t(from), road.frames.end());
        over += double(std::count_if(road.frames.begin() + std::ptrdiff_t(from), road.frames.end(),
                                     [](double f) { return f > 0.033; }));
        ++plays;
    }
    void Report(benchmark::State& state) const
    {
        if (!plays) return;
        state.counters["longest_ms"] = longest / plays * 1e3;
        state.counters["first_frame_ms"] = first / plays * 1e3;
        state.counters["over_33ms"] = over / plays;
    }
};

void BM_MenuOpeningDrawn(benchmark::State& state)
{
    Longest figures;
    for (auto _ : state) {
        const DrawnRoad road = Drive({}, ThenFrames(&RoadWorld::MenuInteractive, 120), 6000);
        const size_t menu = road.Find("MainMenu", 0);
        if (!road.finished || menu >= road.frames.size()) {
            state.SkipWithError("the main menu did not become interactive");
            return;
        }
        figures.Add(road, menu);
    }
    figures.Report(state);
}
BENCHMARK(BM_MenuOpeningDrawn)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_MenuOpeningInWindow(benchmark::State& state)
{
    // A display is not needed: the offscreen driver keeps the window's surface in memory.
    if (!std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!engine::Window::Available()) {
        state.SkipWithError("this build has no window support");
        return;
    }
    Longest figures;
    for (auto _ : state) {
        const DrawnRoad road = Drive({}, ThenFrames(&RoadWorld::MenuInteractive, 120), 6000, true);
        const size_t menu = road.Find("MainMenu", 0);
        if (!road.finished || menu >= road.frames.size()) {
            state.SkipWithError("the main menu did not become interactive in a window");
            return;
        }
        figures.Add(road, menu);
    }
    figures.Report(state);
}
BENCHMARK(BM_MenuOpeningInWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

bool ApplePlaced() { return engine::SceneObject::Find("Apple") != nullptr; }

void BM_GameOpeningDrawn(benchmark::State& state)
{
    Longest figures;
    for (auto _ : state) {
        const DrawnRoad road = Drive({"--play", "find_a_match_drag"}, ThenFrames(&ApplePlaced, 120), 6000);
        // The road opens the menu twice (the intro's, then the menu road's): the game's frames
        // follow the last of it.
        const auto menu = std::find(road.scenes.rbegin(), road.scenes.rend(), "MainMenu");
        const size_t game = size_t(road.scenes.rend() - menu);
        if (!road.finished || menu == road.scenes.rend() || game >= road.frames.size()) {
            state.SkipWithError("the game did not open");
            return;
        }
        figures.Add(road, game);
    }
    figures.Report(state);
}
BENCHMARK(BM_GameOpeningDrawn)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The first of `objects` on the screen that a tap reaches and `fits`.
engine::SceneObject* Tappable(const std::vector<engine::SceneObject*>& objects,
                              const std::function<bool(engine::SceneObject*)>& fits = nullptr)
{
    for (auto* object : objects)
        if ((!fits || fits(object)) && Cli::ScreenObjects::Inspect(object).ready) return object;
    return nullptr;
}

template <class T>
std::vector<engine::SceneObject*> ObjectsWith()
{
    std::vector<engine::SceneObject*> objects;
    for (auto* component : engine::SceneObject::FindObjectsOfType<T>()) objects.push_back(component->GetSceneObject());
    return objects;
}

bool Tap(engine::SceneObject* object)
{
    engine::Vector2 point;
    if (!object || !engine::InputSimulator::ScreenPointOf(object, point)) return false;
    engine::InputSimulator::Tap(point);
    return true;
}

bool InScene(const std::string& name)
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->Name() == name;
}

// A child's road into a game through a pack and back: from the menu a pack's tile opens the
// category scene, whose first tile opens its game; 120 frames after the game's back button
// shows, the child taps it (`backTapped`: the frame that sees the tap), the category scene opens
// again and, 30 frames after its back button shows, that is tapped too, until 120 frames after
// the main menu takes touches again.
struct PackRoad {
    enum Stage { Menu, Category, Game, CategoryAgain, MenuAgain, Done } stage = Menu;
    size_t since = 0; // the frame the stage's object was first seen ready
    size_t backTapped = 0;

    bool operator()(const DrawnRoad& road)
    {
        const size_t frame = road.frames.size();
        // `ready` once held for `frames` frames: true when it is time to act.
        auto after = [&](bool ready, size_t frames) {
            if (!ready) {
                since = 0;
                return false;
            }
            if (!since) since = frame;
            return frame >= since + frames;
        };
        switch (stage) {
        case Menu: {
            auto* pack = RoadWorld::MenuInteractive() ? Tappable(ObjectsWith<Navigation::MainMenu::PackView>(), [](engine::SceneObject* object) {
                auto* view = object->GetComponent<Navigation::MainMenu::PackView>();
                return view && view->GetPackInfo().Page.TypeCategory == TypeRoom::None;
            })
                                                      : nullptr;
            if (after(pack != nullptr, 30) && Tap(pack)) Next(Category);
            // The packs' rows lie below the first screen: the child turns the wheel down.
            if (!pack && RoadWorld::MenuInteractive() && frame % 10 == 0) {
                engine::InputSimulator::MouseMove({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f});
                engine::InputSimulator::MouseScroll({0, -2});
            }
            break;
        }
        case Category: {
            auto* tile = InScene(CategoryScene::Name) ? Tappable(ObjectsWith<UIGameItem>()) : nullptr;
            if (after(tile != nullptr, 30) && Tap(tile)) Next(Game);
            break;
        }
        case Game: {
            auto* back = InScene(CategoryScene::Name) ? nullptr : Tappable(Cli::ScreenObjects::Named("BackButton"), [](engine::SceneObject* object) {
                return object->GetTransform()->Root()->GetSceneObject()->Name() == "CanvasGames";
            });
            if (after(back != nullptr, 120) && Tap(back)) {
                backTapped = frame;
                Next(CategoryAgain);
            }
            break;
        }
        case CategoryAgain: {
            auto* back = InScene(CategoryScene::Name) ? Tappable(Cli::ScreenObjects::Named("BackButton")) : nullptr;
            if (after(back != nullptr, 30) && Tap(back)) Next(MenuAgain);
            break;
        }
        case MenuAgain:
            if (after(RoadWorld::MenuInteractive(), 120)) Next(Done);
            break;
        default: break;
        }
        return stage == Done;
    }
    void Next(Stage next)
    {
        stage = next;
        since = 0;
    }
};

void BM_BackFromGameDrawn(benchmark::State& state)
{
    Longest figures;
    for (auto _ : state) {
        auto pack = std::make_shared<PackRoad>();
        const DrawnRoad road = Drive({}, [pack](const DrawnRoad& road) { return (*pack)(road); }, 12000);
        if (!road.finished || road.Find(CategoryScene::Name, pack->backTapped) >= road.frames.size()) {
            state.SkipWithError("the road from a pack's game back to the main menu did not end");
            return;
        }
        figures.Add(road, pack->backTapped);
    }
    figures.Report(state);
}
BENCHMARK(BM_BackFromGameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
