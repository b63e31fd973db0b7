// bench-deps: velmora_cli engine_testing gamecontents_paint_book
// The paint books' samples played by their own fixtures through the app's player, as
// `velmora --game <book> --input` plays them, every frame drawn and paced as a window shows it, on a device
// prepared over a data folder of the benchmark's own: the one-picture drawing book (strokes,
// tools and colours, then the save of the picture with its icon) and the colouring book (the cat
// painted inside its mask, then its save control) and the colouring book's gallery of stages (a
// picture opened from its tile into the board's 64 tiles, painted, saved back to the gallery).
// Each iteration plays a book twice over one fresh folder: the first play saves the picture, the
// second opens on it again.
// Rows: BM_PaintBookSave/<book> (the first play) and BM_PaintBookReopen/<book> (the second). The
// counters, in milliseconds (a frame at 60 frames a second has 16.7, and none should pass 33):
// - longest_ms: the road's longest frame, the book's first frame with the rest: for the save, from
//   the book's first frame to the play's end; for the reopen, from the book's first frame until
//   60 frames after the saved picture is on the screen;
// - first_frame_ms: the frame the book's page is made in (its objects and surfaces);
// - save_longest_ms (the save): from the frame of the save's tap to the play's end;
// - played_longest_ms and played_p95_ms: every frame of the play after the book's first frame.
// VELMORA_BENCH_FRAMES=1 lists every frame over 16 ms with its start on the steady clock (the
// kernel's monotonic clock): `perf record -k CLOCK_MONOTONIC` then `perf report --time
// <start>,<start + length>` shows what one long frame spent its time on.
#include "app/cli/Launcher.h"

#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/Paintable.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TreePaths.h"
#include "protocol/GameEventManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace PaintBook = GameContents::PaintBook;
using Clock = std::chrono::steady_clock;

struct Play {
    std::vector<double> frames; // seconds
    std::vector<double> starts; // each frame's start on the steady clock, seconds
    size_t first = 0;           // the frame the book's scene is made in (1-based; 0: never)
    size_t saved = 0;           // the frame of the save's tap
    size_t shown = 0;           // the frame the saved picture is first on the screen
    bool finished = false;
};

// Where each book stands, read after every frame.
struct Book {
    bool present = false;
    bool saving = false;
    bool pictureShown = false;
    uint64_t tileVersion = 0; // the stages' first tile's surface, once it is made
};

Book Look()
{
    Book book;
    if (auto* manager = engine::SceneObject::FindObjectOfType<PaintBook::SaveLoadManager>()) {
        book.present = true;
        book.saving = manager->processSave;
        auto* underlay = manager->spriteRendererPaintable.Get();
        book.pictureShown = !manager->garbageCollectorT.empty() && underlay && underlay->GetSprite();
        // The stages' picture goes into the board's tiles: a tile's surface changes.
        if (manager->profile->book == PaintBook::BookForm::StrokeGallery) {
            auto* board = manager->paintable.Get();
            auto* tile = board && !board->paintables.empty() ? board->paintables.front().Get() : nullptr;
            auto* surface = tile ? tile->_paintableTexture.Get() : nullptr;
            if (surface && surface->IsActivated()) book.tileVersion = surface->Current()->Version();
        }
    }
    if (auto* page = engine::SceneObject::FindObjectOfType<PaintBook::Load>()) {
        book.present = true;
        auto* underlay = page->spriteRendererPaintable.Get();
        book.pictureShown = !page->garbageCollectorT.empty() && underlay && underlay->GetSprite();
    }
    return book;
}

struct BackClicks {
    bool seen = false;
    void Click() { seen = true; }
};

// The fixture as a book opened by itself plays it: without the in-game canvas there is no shell
// back button, so the script stops before its tap (a copy beside the data folder).
fs::path Fixture(const std::string& id, const fs::path& data)
{
    const fs::path source = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    std::ifstream in(source);
    const fs::path copy = data.string() + ".input";
    std::ofstream out(copy);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("tap BackButton", 0) == 0) break;
        out << line << "\n";
    }
    return copy;
}

Play PlayOnce(const std::string& id, const fs::path& data)
{
    Play play;
    const fs::path fixture = Fixture(id, data);
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    auto options = Velmora::Cli::CommandLine::Parse(
        {"--game", id, "--input", fixture.string(), "--cdn-url", "file://" + server.string(), "--data", data.string()});
    if (!options.error.empty()) return play;
    std::string why;
    if (!Velmora::Cli::Launcher::PrepareDevice(options, data, why)) return play;
    engine::Engine engine;
    Velmora::Cli::Launcher launcher(options, data);
    if (!launcher.Start(why)) return play;
    engine::SoftwareRenderer::Get().SetRenderEveryFrame(true);
    bool wasSaving = false;
    // The stages' picture is on the screen once the tiles' surfaces change after they are made.
    uint64_t madeTiles = 0;
    // The colouring page's save leaves the page in its own frame, through the back trigger.
    BackClicks back;
    GameEventManager::OnButtonBackClick().Add(&back, &BackClicks::Click);
    // Paced as a window paces it: the workers' reads and decoding take their real time between
    // frames, as the fixture's waits expect.
    auto next = Clock::now();
    const auto period = std::chrono::microseconds(1000000 / 60);
    for (int i = 0; i < 6000 && !launcher.ExitStatus(); ++i) {
        const auto start = Clock::now();
        engine.Step(1.0f / 60);
        const auto end = Clock::now();
        play.frames.push_back(std::chrono::duration<double>(end - start).count());
        play.starts.push_back(std::chrono::duration<double>(start.time_since_epoch()).count());
        next += period;
        if (next < end - period) next = end; // a long frame does not make the next ones race
        std::this_thread::sleep_until(next);
        Book book = Look();
        if (id == "coloring_book") book.saving = back.seen;
        if (!play.first && book.present) play.first = play.frames.size();
        if (!play.shown && book.pictureShown) play.shown = play.frames.size();
        if (book.tileVersion && !madeTiles) madeTiles = book.tileVersion;
        if (!play.shown && madeTiles && book.tileVersion != madeTiles) play.shown = play.frames.size();
        if (!play.saved && book.saving && !wasSaving) play.saved = play.frames.size();
        wasSaving = book.saving;
    }
    GameEventManager::OnButtonBackClick().Remove(&back, &BackClicks::Click);
    play.finished = launcher.ExitStatus() == 0;
    if (std::getenv("VELMORA_BENCH_FRAMES"))
        for (size_t i = 0; i < play.frames.size(); ++i)
            if (play.frames[i] > 0.016)
                std::fprintf(stderr, "%s frame %zu: %.1f ms (book from %zu, saved at %zu, shown at %zu) at %.6f s\n",
                             id.c_str(), i + 1, play.frames[i] * 1e3, play.first, play.saved, play.shown,
                             play.starts[i]);
    launcher.Finish();
    return play;
}

double Longest(const std::vector<double>& frames, size_t from, size_t to)
{
    to = std::min(to, frames.size());
    if (from >= to) return 0;
    return *std::max_element(frames.begin() + std::ptrdiff_t(from), frames.begin() + std::ptrdiff_t(to));
}

enum class Road { Save, Reopen };

void PaintBookRoad(benchmark::State& state, const std::string& id, Road road)
{
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("velmora-bench-paint-" + std::to_string(::getpid()));
    double longest = 0, first = 0, saving = 0, played = 0, p95 = 0;
    int plays = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(data, ec);
        Play play = PlayOnce(id, data);
        if (road == Road::Reopen && play.finished) play = PlayOnce(id, data);
        const bool found = play.first && (road == Road::Save ? play.saved != 0 : play.shown != 0);
        if (!play.finished || !found) {
            state.SkipWithError("the fixture did not play to its end, save or reopen (is the content packed?)");
            break;
        }
        // Frame n (1-based) is frames[n - 1].
        longest += road == Road::Save ? Longest(play.frames, play.first - 1, play.frames.size())
                                      : Longest(play.frames, play.first - 1, play.shown + 60);
        if (road == Road::Save) saving += Longest(play.frames, play.saved - 1, play.frames.size());
        first += play.frames[play.first - 1];
        std::vector<double> after(play.frames.begin() + std::ptrdiff_t(play.first), play.frames.end());
        std::sort(after.begin(), after.end());
        if (!after.empty()) {
            played += after.back();
            p95 += after[after.size() * 95 / 100];
        }
        ++plays;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove(data.string() + ".input", ec);
    engine::Log::SetConsoleEnabled(true);
    if (plays == 0) return;
    state.counters["longest_ms"] = longest / plays * 1e3;
    state.counters["first_frame_ms"] = first / plays * 1e3;
    if (road == Road::Save) state.counters["save_longest_ms"] = saving / plays * 1e3;
    state.counters["played_longest_ms"] = played / plays * 1e3;
    state.counters["played_p95_ms"] = p95 / plays * 1e3;
}

void BM_PaintBookSave(benchmark::State& state, const char* id) { PaintBookRoad(state, id, Road::Save); }
void BM_PaintBookReopen(benchmark::State& state, const char* id) { PaintBookRoad(state, id, Road::Reopen); }

BENCHMARK_CAPTURE(BM_PaintBookSave, drawing_book, "drawing_book")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBookReopen, drawing_book, "drawing_book")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBookSave, coloring_book, "coloring_book")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBookReopen, coloring_book, "coloring_book")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBookSave, coloring_book_stages, "coloring_book_stages")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBookReopen, coloring_book_stages, "coloring_book_stages")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
