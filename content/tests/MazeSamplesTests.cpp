// The maze samples: each played by its fixture to one finish, as `velmora --game ID --input`
// and `velmora --play ID --input` do; each fixture is the solver's play of the maze its seed
// builds, and still solves it.
#include "content/tests/SampleFixture.h"

#include "app/cli/GameOpener.h"
#include "app/cli/InputScript.h"
#include "app/cli/ScriptPlayer.h"

#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/mazes/drag/PlayerController.h"
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"
#include "GameContents/kits/mazes/testing/MazeSolver.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <cmath>
#include <cstdlib>
#include <gmock/gmock.h>
#include <map>
#include <sstream>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
using GameContents::Mazes::MazeLoader;
using GameContents::Mazes::MazeGrid;
namespace solver = GameContents::Mazes::testing;

fs::path FixtureOf(const std::string& id) { return engine::testing::SourceDir() / "content" / "games" / id / "play.input"; }

// The fixture's seed, from its "seed N" line.
uint32_t SeedOf(const std::string& id)
{
    // Searching with a leading newline matches "seed" only at the start of a line, so it is not
    // found inside a comment, nor on the very first line of the file. The scripts written below
    // open with comment lines, which keeps their seed line findable.
    auto text = engine::Files::Read(FixtureOf(id));
    const size_t at = text ? text->find("\nseed ") : std::string::npos;
    // The 6 skips the newline, the four letters and the space; strtoul then reads digits up to the
    // line's end, so "\nseed 3\n" gives 3. A file that cannot be read, or one without the line,
    // gives 0, which the caller takes as "no seed".
    return at == std::string::npos ? 0 : uint32_t(std::strtoul(text->c_str() + at + 6, nullptr, 10));
}

class MazeSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MazeSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam();
    PlayFixture(id);
    // A fatal assertion inside PlayFixture leaves only that function, so the test has to stop by
    // itself before it looks at a game that may not have played.
    if (HasFatalFailure()) return;
    if (id == "maze_tap") {
        auto* player = engine::SceneObject::FindObjectOfType<GameContents::Mazes::TapMazePlayerController>();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->IsBlocked()) << "the character walked into the door";
        EXPECT_FALSE(log->Contains("MazeCreatedAction"));
        for (int k = 1; k <= 4; ++k) {
            auto* slot = engine::SceneObject::Find("Slot" + std::to_string(k));
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->GetTransform()->ChildCount(), 1) << "key part " << k << " is in its slot";
        }
    } else {
        EXPECT_EQ(log->Count("MazeCreatedAction"), 1);
        auto* walker = engine::SceneObject::FindObjectOfType<GameContents::Mazes::PlayerController>();
        auto* picture = engine::SceneObject::FindObjectOfType<GameContents::Mazes::PlayerControllerMaze2>();
        // The drag samples steer their character with one of two controllers. Whichever was found
        // is asked below, and at least one must be there or the picture pointer would be null.
        ASSERT_TRUE(walker || picture);
        EXPECT_TRUE(walker ? walker->IsBlocked() : picture->IsBlocked()) << "the character reached the exit";
    }
    ExpectNoSecondFinish();
}

TEST_P(MazeSampleTest, TheMenuRoadPlaysItToo)
{
    const std::string id = GetParam();
    PlaySample(id);
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    CommandLine options = CommandLine::Parse({"--play", id, "--input", FixtureOf(id).string(), "--cdn-url", "file://" + server.string()});
    ASSERT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    // The result of the wait is not checked here: on a timeout the next assertion finds no finish
    // and prints the script player's own reason, which says more than a bare timeout would.
    StepUntil([&] { return !FinishFrames().empty(); }, 9000);
    ASSERT_EQ(FinishFrames().size(), 1u) << launcher->Player()->Failure();
    // Sixty frames past the finish give a repeated finish the time to reach the log, so that the
    // count of one below means something.
    Step(60);
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 1);
    if (id != std::string("maze_tap")) {
        EXPECT_EQ(log->Count("MazeCreatedAction"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, MazeSampleTest, ::testing::Values("maze_tap", "maze_drag", "maze_drag_picture"),
                         [](const auto& info) { return std::string(info.param); });

// Opens a sample with nothing but its seed and waits for its maze.
class MazeFixtureSourceTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Checks with EXPECT because an ASSERT cannot return from a function with a result. A failed
    // start is therefore recorded and the stepping still goes on; the caller has to test the
    // returned loader, which is null if none ever appeared.
    MazeLoader* OpenSeeded(const std::string& id, uint32_t seed)
    {
        engine::InstallRenderHooks();
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        const fs::path script = engine::testing::BinaryDir() / (id + ".seed.input");
        EXPECT_TRUE(engine::Files::WriteAtomic(script, "seed " + std::to_string(seed) + "\nuntil Character 900\n"));
        CommandLine options = CommandLine::Parse({"--game", id, "--input", script.string(), "--cdn-url", "file://" + server.string()});
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        EXPECT_TRUE(launcher->Start(why)) << why;
        MazeLoader* loader = nullptr;
        StepUntil([&] {
            // Looked up anew on each poll, so after a timeout this can be a loader whose grid is
            // still missing. That is why the fixture test checks the grid as well as the pointer.
            loader = engine::SceneObject::FindObjectOfType<MazeLoader>();
            return loader && loader->Grid();
        }, 900);
        Step(2);
        return loader;
    }
    static engine::Vector2 Screen(engine::Vector3 world)
    {
        const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        // Rounded here so that the int casts in DragScript lose nothing: 412.6 becomes 413, where
        // a bare cast would write 412.
        return {std::round(s.x), std::round(s.y)};
    }
    static engine::Vector3 FloorAt(const MazeGrid& g, solver::Cell c)
    {
        // The cell must lie inside the grid and have a floor; neither is checked.
        return g.At(c.x, c.y).floor->GetTransform()->Position();
    }

    // The tap maze: each tap, then as many frames as its run takes.
    std::string TapScript(const std::string& id, uint32_t seed, MazeLoader& loader)
    {
        const MazeGrid& g = *loader.Grid();
        // The reverse of FloorAt: the distance from the floor of cell (0,0), counted in cell sizes
        // and rounded to the nearest cell. With size 2 and the origin at x = -5, a key at x = 1.1
        // gives 3.05, so column 3. Rounding lets a thing stand a little off its cell's centre.
        auto cellOf = [&](engine::Transform* t) {
            const engine::Vector3 p = t->Position(), o = FloorAt(g, {0, 0});
            return solver::Cell{int(std::lround((p.x - o.x) / loader.size)), int(std::lround((p.y - o.y) / loader.size))};
        };
        auto* player = engine::SceneObject::FindObjectOfType<GameContents::Mazes::TapMazePlayerController>();
        std::vector<solver::Cell> keys;
        // All four keys, and the door below, must be set on the loader: cellOf reads their
        // positions without a null check.
        for (auto* key : {loader.key1.Get(), loader.key2.Get(), loader.key3.Get(), loader.key4.Get()}) keys.push_back(cellOf(key));
        const auto plan = solver::TapMazePlan(g, player->CurrentPosition(), keys, cellOf(loader.door.Get()));
        // Indexed by the direction of a planned run: 1 up, 2 right, 3 down, 4 left. The empty
        // entry at 0 only shifts the names into place, so the order here must match the solver's
        // numbering.
        static const char* arrows[5] = {"", "ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"};
        std::ostringstream out;
        out << "# The solver's play of the " << g.Columns() << "x" << g.Rows()
            << " tap maze this seed builds: a tap, then the frames its run takes; the last key part's\n"
               "# jump stops its run, the door finishes the game 7 s after the character walks in.\n";
        out << "seed " << seed << "\nuntil Character 3000\nwait 90\n";
        // The player's duration is taken in seconds per cell, at 60 frames a second. A duration of
        // 0.25 makes 15 frames, and a run of three cells then waits 15 * 4 + 24 = 84 frames before
        // the next tap.
        const int frames = int(std::lround(player->duration * 60));
        for (size_t i = 0; i < plan.size(); ++i) {
            out << "tap " << arrows[plan[i].dir] << "\n";
            // A step more than the run takes: the last key part's jump holds the next tap back.
            out << "wait " << frames * int(plan[i].cells.size() + 1) + 24 << "\n";
        }
        // 480 frames are 8 seconds, one more than the 7 the door takes to finish the game, so the
        // script does not end before the finish.
        out << "wait 480\n";
        (void)id;
        return out.str();
    }

    // A drag maze: the character dragged slowly along the way, straight from corner to corner.
    std::string DragScript(uint32_t seed, MazeLoader& loader)
    {
        const MazeGrid& g = *loader.Grid();
        // A drag maze runs from cell (0,0) to the last column and row.
        const solver::Cell exit{g.Columns() - 1, g.Rows() - 1};
        const auto way = solver::Way(g, {0, 0}, exit);
        std::ostringstream out;
        out << "# The solver's play of the " << g.Columns() << "x" << g.Rows()
            << " maze this seed builds: the character dragged slowly from corner to corner of the\n"
               "# way to the exit, where the target is reached and the step plays its end.\n";
        out << "seed " << seed << "\nuntil Character 3000\nwait 60\n";
        // Needs a way with at least one cell; front() on an empty one is undefined.
        solver::Cell from = way.front();
        for (const auto& corner : solver::Corners(way)) {
            // Between two corners the way is straight, so one of the differences is zero and the
            // sum is the number of cells. From (2,1) to (2,5) that is 4 cells, dragged in 160
            // frames: the same pace on short and long stretches.
            const int cells = std::abs(corner.x - from.x) + std::abs(corner.y - from.y);
            // Every corner is projected now, before any drag has run, so the written points hold
            // only while the camera stays where it is at the start.
            const engine::Vector2 p = Screen(FloorAt(g, corner));
            out << "drag Character " << int(p.x) << "," << int(p.y) << " " << 40 * cells << "\n";
            out << "wait 10\n";
            from = corner;
        }
        out << "wait 240\n";
        return out.str();
    }
};

TEST_P(MazeFixtureSourceTest, TheFixtureIsTheSolversPlayOfItsSeed)
{
    const std::string id = GetParam();
    // Falling back to 3 lets a sample without a fixture, or without a seed line, still build a
    // maze and have its first script written.
    const uint32_t seed = SeedOf(id) ? SeedOf(id) : 3;
    MazeLoader* loader = OpenSeeded(id, seed);
    ASSERT_TRUE(loader && loader->Grid());
    const std::string expected = id == "maze_tap" ? TapScript(id, seed, *loader) : DragScript(seed, *loader);
    // Being set is enough, whatever the value: even "0" rewrites the fixture in the source tree.
    // The file is read back afterwards, so a rewriting run compares the script with itself and
    // passes.
    if (std::getenv("VELMORA_WRITE_MAZE_FIXTURES")) {
        ASSERT_TRUE(engine::Files::WriteAtomic(FixtureOf(id), expected));
    }
    auto text = engine::Files::Read(FixtureOf(id));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, expected) << "rewrite it with VELMORA_WRITE_MAZE_FIXTURES=1";
    // The maze as it starts, for the eye, and in the drag mazes the hand on its way to the exit.
    const fs::path shots = engine::testing::BinaryDir() / "screenshots";
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / (id + ".png")));
    EXPECT_TRUE(engine::testing::ShowsNow("Character"));
    if (id == "maze_tap") return;
    ASSERT_TRUE(StepUntil([] {
        auto* hand = engine::SceneObject::Find("Hand(Clone)");
        return hand && hand->ActiveInHierarchy();
    }, 400)) << "the hand shows after the wait";
    Step(30);
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / (id + "-hint.png")));
    EXPECT_TRUE(engine::testing::ShowsNow("Hand(Clone)"));
}

// The bright pixels of a rect's top and bottom thirds in the last frame.
std::pair<int, int> BrightTopAndBottom(engine::RectInt r)
{
    auto frame = engine::RenderTexture::ScreenBuffer();
    int top = 0, bottom = 0;
    // The rect is clamped to the frame, so an arrow partly off the screen is counted only where it
    // has pixels.
    for (int y = std::max(0, r.y); y < std::min(frame->Height(), r.y + r.height); ++y)
        for (int x = std::max(0, r.x); x < std::min(frame->Width(), r.x + r.width); ++x) {
            const auto c = frame->Texel(x, y);
            if (c.r < 230 || c.g < 230 || c.b < 230) continue;
            // Rows count from the bottom, so the upper third has the larger y. For a rect at y =
            // 100 and 90 high, rows from 160 up are top, rows below 130 are bottom, and the middle
            // third counts for neither.
            if (y >= r.y + 2 * r.height / 3) ++top; // y from the bottom
            else if (y < r.y + r.height / 3) ++bottom;
        }
    return {top, bottom};
}

// The tap maze's arrow pad as a child sees it: up above down, left beside right, and each
// arrow's picture pointing its own way (a triangle is wide at its base, narrow at its tip).
class TapMazePadTest : public MazeFixtureSourceTest {};

// A TEST_F, since it wants one sample only. The parameter inherited from the base class is not set
// here, so GetParam must not be called.
TEST_F(TapMazePadTest, TheTapMazesArrowPadPointsEachArrowItsWay)
{
    ASSERT_TRUE(OpenSeeded("maze_tap", 3));
    Step(90);
    // Draws the current state into the screen buffer, which BrightTopAndBottom reads its pixels
    // from.
    engine::SoftwareRenderer::Get().RenderFrame();
    std::map<std::string, engine::RectInt> rects;
    for (const char* name : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"}) {
        auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
        ASSERT_TRUE(rect) << name;
        rects[name] = *rect;
        EXPECT_TRUE(engine::testing::ShowsNow(name));
    }
    EXPECT_GT(rects["ArrowUp"].y, rects["ArrowDown"].y) << "screen y grows upwards";
    EXPECT_LT(rects["ArrowLeft"].x, rects["ArrowRight"].x);
    // In a plain triangle the third at the tip holds 1/9 of the area and the third at the base
    // 5/9, so the comparison leaves a wide margin for soft edges.
    const auto [upTop, upBottom] = BrightTopAndBottom(rects["ArrowUp"]);
    EXPECT_LT(upTop, upBottom) << "the up arrow's tip is at its top";
    const auto [downTop, downBottom] = BrightTopAndBottom(rects["ArrowDown"]);
    EXPECT_GT(downTop, downBottom) << "the down arrow's tip is at its bottom";
}

INSTANTIATE_TEST_SUITE_P(Samples, MazeFixtureSourceTest, ::testing::Values("maze_tap", "maze_drag", "maze_drag_picture"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
