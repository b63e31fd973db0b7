// bench-deps: velmora_cli engine_testing
// The paint book's sample (the one-picture book: strokes, tools and colours, then the save of the
// picture with its icon, and back) played by its own fixture through the app's player, as
// `velmora --game drawing_book --input` plays it, every frame drawn as a window shows it. One
// play an iteration; the counters are the longest frame of the play, its 95th percentile, the
// longest frame from the save button on (the save's) and the longest of those before (the
// strokes'), in milliseconds: a frame at 60 frames a second has 16.7, and none should pass 33.
#include "app/cli/Launcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/TreePaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Play {
    std::vector<double> frames; // seconds
    double longestSave = 0, longestBefore = 0;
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
    bool saving = false;
    for (int i = 0; i < 6000 && !launcher.ExitStatus(); ++i) {
        const auto start = Clock::now();
        engine.Step(1.0f / 60);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        play.frames.push_back(took);
        // The save begins when the save button goes; from then on the frames are the save's.
        if (!saving) saving = !engine::SceneObject::Find("SaveButton") && play.frames.size() > 600;
        (saving ? play.longestSave : play.longestBefore) = std::max(saving ? play.longestSave : play.longestBefore, took);
    }
    play.finished = launcher.ExitStatus() == 0;
    launcher.Finish();
    return play;
}

void BM_PaintBookFrames(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("velmora-bench-paint-" + std::to_string(::getpid()));
    double longest = 0, p95 = 0, save = 0, before = 0;
    size_t frames = 0;
    int plays = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(data, ec);
        Play play = PlayOnce(data);
        if (!play.finished) {
            state.SkipWithError("the fixture did not play to its end (is the content packed?)");
            break;
        }
        std::vector<double> sorted = play.frames;
        std::sort(sorted.begin(), sorted.end());
        longest += sorted.back();
        p95 += sorted[sorted.size() * 95 / 100];
        save += play.longestSave;
        before += play.longestBefore;
        frames += sorted.size();
        ++plays;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    engine::Log::SetConsoleEnabled(true);
    if (plays == 0) return;
    state.counters["longest_ms"] = longest / plays * 1e3;
    state.counters["p95_ms"] = p95 / plays * 1e3;
    state.counters["save_longest_ms"] = save / plays * 1e3;
    state.counters["strokes_longest_ms"] = before / plays * 1e3;
    state.counters["frames"] = double(frames) / plays;
}
BENCHMARK(BM_PaintBookFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
