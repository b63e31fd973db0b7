// bench-deps: velmora_cli engine_testing
// The paint book's sample (the one-picture book: strokes, tools and colours, then the save of the
// picture with its icon, and back) played by its own fixture through the app's player, as
// `velmora --game drawing_book --input` plays it, every frame drawn as a window shows it. One
// play an iteration; the counters, in milliseconds (a frame at 60 frames a second has 16.7, and
// none should pass 33): the longest frame of the play after the game's scene has loaded (from
// the tenth frame its start screen shows in: the first few make its objects and surfaces) and
// its 95th percentile, the longest of the save (the
// fixture's last 140 frames: the save button's tap, the book's 0.3 s and its closing wait) and
// the longest of the load before. VELMORA_BENCH_FRAMES=1 lists every frame over 16 ms.
#include "app/cli/Launcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/TreePaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Play {
    std::vector<double> frames; // seconds
    size_t loaded = 0;          // the first frame after the load (the tenth the start screen shows in)
    bool finished = false;
};

Play PlayOnce(const fs::path& data)
{
    Play play;
    engine::Engine engine;
    const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / "drawing_book" / "play.input";
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    auto options = Velmora::Cli::CommandLine::Parse({"--game", "drawing_book", "--input", fixture.string(), "--cdn-url",
                                                     "file://" + server.string(), "--data", data.string()});
    if (!options.error.empty()) return play;
    Velmora::Cli::Launcher launcher(options, data);
    std::string why;
    if (!launcher.Start(why)) return play;
    engine::SoftwareRenderer::Get().SetRenderEveryFrame(true);
    for (int i = 0; i < 6000 && !launcher.ExitStatus(); ++i) {
        const auto start = Clock::now();
        engine.Step(1.0f / 60);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        play.frames.push_back(took);
        if (!play.loaded)
            if (auto* start = engine::SceneObject::Find("StartScreen"); start && start->ActiveInHierarchy())
                play.loaded = play.frames.size() + 10;
        // The save begins when the save button goes; from then on the frames are the save's.
    }
    play.finished = launcher.ExitStatus() == 0;
    if (std::getenv("VELMORA_BENCH_FRAMES"))
        for (size_t i = 0; i < play.frames.size(); ++i)
            if (play.frames[i] > 0.016) std::fprintf(stderr, "frame %zu: %.1f ms (loaded at %zu)\n", i, play.frames[i] * 1e3, play.loaded);
    launcher.Finish();
    return play;
}

void BM_PaintBookFrames(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("velmora-bench-paint-" + std::to_string(::getpid()));
    double longest = 0, p95 = 0, save = 0, load = 0;
    size_t frames = 0;
    int plays = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(data, ec);
        Play play = PlayOnce(data);
        if (!play.finished || play.loaded == 0 || play.frames.size() < play.loaded + 140) {
            state.SkipWithError("the fixture did not play to its end (is the content packed?)");
            break;
        }
        const auto begin = play.frames.begin();
        std::vector<double> played(begin + std::ptrdiff_t(play.loaded), play.frames.end());
        std::sort(played.begin(), played.end());
        longest += played.back();
        p95 += played[played.size() * 95 / 100];
        save += *std::max_element(play.frames.end() - 140, play.frames.end());
        load += *std::max_element(begin, begin + std::ptrdiff_t(play.loaded));
        frames += play.frames.size();
        ++plays;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    engine::Log::SetConsoleEnabled(true);
    if (plays == 0) return;
    state.counters["played_longest_ms"] = longest / plays * 1e3;
    state.counters["played_p95_ms"] = p95 / plays * 1e3;
    state.counters["save_longest_ms"] = save / plays * 1e3;
    state.counters["load_longest_ms"] = load / plays * 1e3;
    state.counters["frames"] = double(frames) / plays;
}
BENCHMARK(BM_PaintBookFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
