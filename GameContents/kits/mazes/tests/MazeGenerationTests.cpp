// The maze grid: generation, path search and the character's cell, on grids without a scene
// and on grids the loader builds.
#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/MazePathSearch.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/mazes/Pathfinder.h"
#include "GameContents/kits/mazes/testing/MazeSolver.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace GameContents::Mazes::test {
namespace {

using Toolkit::test::KitTest;

struct GridSize {
    int columns, rows;
};

// The generator is taken by reference, so its position moves on in the caller's object and a
// second call continues the sequence. The returned grid still carries the visited marks of the
// carving, which is why callers clear them before a search.
std::shared_ptr<MazeGrid> Generated(int columns, int rows, ProceduralNumberGenerator& numbers)
{
    auto grid = MazeGrid::WithAllWalls(columns, rows);
    HuntAndKillMazeAlgorithm(grid, numbers).CreateMaze();
    return grid;
}

// Each inner wall is counted once, as the east wall of the cell to its left or the north wall of
// the cell below it. The bounds leave out the last column's east walls and the top row's north
// walls, which belong to the border.
int InnerWallsLeft(const MazeGrid& g)
{
    int left = 0;
    for (int x = 0; x < g.Columns(); ++x)
        for (int y = 0; y < g.Rows(); ++y) {
            left += x < g.Columns() - 1 && bool(g.At(x, y).east);
            left += y < g.Rows() - 1 && bool(g.At(x, y).north);
        }
    return left;
}

// A copy whose links are its own (none yet).
std::shared_ptr<MazeGrid> Unlinked(const MazeGrid& g)
{
    // The copied cells may carry links that point at cells of g, not of the copy. Clearing them
    // keeps PositionOf on the copy from being asked about another grid's cells.
    auto copy = std::make_shared<MazeGrid>(g);
    for (int x = 0; x < g.Columns(); ++x)
        for (int y = 0; y < g.Rows(); ++y) copy->At(x, y).previousCell = nullptr;
    return copy;
}

// The cells reachable from (0, 0) through removed walls.
int Reachable(MazeGrid& g)
{
    // Generation leaves every cell marked, so without this the count would be the full grid
    // whatever the walls.
    g.ClearVisited();
    // With no target the search does not stop early and marks everything it can reach.
    MazePathSearch::Search(g, {0, 0}, std::nullopt);
    int n = 0;
    for (int x = 0; x < g.Columns(); ++x)
        for (int y = 0; y < g.Rows(); ++y) n += g.At(x, y).visited;
    return n;
}

class MazeGenerationTest : public ::testing::TestWithParam<GridSize> {};

TEST_P(MazeGenerationTest, EveryCellIsJoinedOnceAndOnlyTheExitOpensTheBorder)
{
    const auto [W, H] = GetParam();
    // Seeding the engine's random numbers makes each run repeatable, and a new digit generator per
    // seed starts from the beginning of its key.
    for (uint32_t seed : {1u, 7u, 42u}) {
        engine::Random::InitState(seed);
        ProceduralNumberGenerator numbers;
        auto grid = Generated(W, H, numbers);
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) ASSERT_TRUE(grid->At(x, y).visited) << x << "," << y;
        // (W - 1) * H walls stand between columns and W * (H - 1) between rows. A 3x3 grid has 6 +
        // 6 = 12, of which 8 must go and 4 stay.
        const int inner = (W - 1) * H + W * (H - 1);
        EXPECT_EQ(inner - InnerWallsLeft(*grid), W * H - 1) << "a perfect maze removes one wall per cell but the first";
        // The wall count alone would also pass for a grid with a loop and a cut-off room. With W *
        // H - 1 openings and every cell reachable there can be no loop, so exactly one way joins
        // any two cells.
        EXPECT_EQ(Reachable(*grid), W * H);
        for (int x = 0; x < W; ++x) {
            EXPECT_TRUE(grid->At(x, 0).south) << x;
            // The exit is the top right cell, which loses both its north wall here and its east
            // wall in the loop below; every other border wall must stand.
            EXPECT_EQ(bool(grid->At(x, H - 1).north), x != W - 1) << x;
        }
        for (int y = 0; y < H; ++y) {
            EXPECT_TRUE(grid->At(0, y).west) << y;
            EXPECT_EQ(bool(grid->At(W - 1, y).east), y != H - 1) << y;
        }
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// The 2x5 and 5x2 grids would expose columns and rows taken for each other, and 2x2 is the
// smallest size the loader builds.
INSTANTIATE_TEST_SUITE_P(Sizes, MazeGenerationTest,
                         ::testing::Values(GridSize{2, 2}, GridSize{2, 5}, GridSize{5, 2}, GridSize{3, 3},
                                           GridSize{7, 4}, GridSize{12, 9}, GridSize{30, 30}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
                         });

TEST(MazeNumbers, TheDigitsComeFromTheKeyAndGoOnFromMazeToMaze)
{
    ProceduralNumberGenerator numbers;
    std::string read, expected;
    // Two reads more than the key's 45 digits, so the return to its start is covered as well.
    for (int i = 0; i < 47; ++i) read += char('0' + numbers.GetNextNumber());
    // A digit becomes its remainder by 4, plus 1: 6 gives 6 % 4 + 1 = 3 and 8 gives 1. The
    // appended "03" repeats the key's first two digits for reads 46 and 47.
    for (char digit : ProceduralNumberGenerator::key + "03") expected += char('0' + (digit - '0') % 4 + 1);
    EXPECT_EQ(read.substr(0, 6), "143124") << "0, 3, 6, 8, 1, 3 taken as 1 to 4";
    EXPECT_EQ(read, expected) << "the 45-digit key, then again from its start";
    EXPECT_EQ(read.find_first_not_of("1234"), std::string::npos);

    // Only a is drawn from; b staying at 0 shows that the position belongs to each generator and
    // is not shared.
    ProceduralNumberGenerator a, b;
    engine::Random::InitState(3);
    Generated(6, 6, a);
    const int afterFirst = a.currentPosition;
    EXPECT_GT(afterFirst, 6 * 6 - 1);
    Generated(6, 6, a);
    EXPECT_GT(a.currentPosition, afterFirst) << "the second maze goes on from where the first stopped";
    EXPECT_EQ(b.currentPosition, 0);
}

// The search as the recursion it replaces: right, left, above, below, depth first.
void RecursiveSearch(MazeGrid& g, int x, int y, std::optional<engine::Vector2Int> target)
{
    // Marked before any neighbour is looked at. The recursion has no visited check of its own, so
    // it ends only because OpenNeighbour passes over marked cells.
    g.At(x, y).visited = true;
    // Reaching the target ends this branch only. The callers go on with their remaining
    // directions, so cells off the way to the target can still be visited and linked, and the
    // explicit stack has to match that too.
    if (target && target->x == x && target->y == y) return;
    for (int d = 0; d < 4; ++d) {
        if (MazeCell* next = MazePathSearch::OpenNeighbour(g, x, y, d)) {
            // Linked on the way down, and a visited cell is not offered again, so in a loop the
            // first cell to arrive keeps the link. That makes the order of directions part of the
            // result.
            next->previousCell = &g.At(x, y);
            int nx = 0, ny = 0;
            g.PositionOf(next, nx, ny);
            RecursiveSearch(g, nx, ny, target);
        }
    }
}

TEST(MazePathSearch, TheExplicitStackLinksEveryCellAsTheRecursionDoes)
{
    engine::Random::InitState(11);
    ProceduralNumberGenerator numbers;
    auto grid = Generated(14, 9, numbers);
    // A grid with a loop, so that the visiting order matters.
    grid->At(3, 3).east.exists = false;
    // The four openings together make a ring of (3, 3), (4, 3), (4, 4) and (3, 4), whichever of
    // them generation had already removed.
    grid->At(4, 3).north.exists = false;
    grid->At(3, 4).east.exists = false;
    grid->At(3, 3).north.exists = false;
    // Copied after the extra openings are made, so both searches run over the same walls.
    auto other = Unlinked(*grid);
    for (auto target : std::vector<std::optional<engine::Vector2Int>>{std::nullopt, engine::Vector2Int{2, 5}}) {
        grid->ClearVisited();
        other->ClearVisited();
        MazePathSearch::Search(*grid, {13, 8}, target);
        RecursiveSearch(*other, 13, 8, target);
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 9; ++y) {
                const MazeCell* mine = grid->At(x, y).previousCell;
                const MazeCell* theirs = other->At(x, y).previousCell;
                // The links point into two different grids, so the pointers can't be compared;
                // their coordinates are, with (-1, -1) standing for no link.
                int ax = -1, ay = -1, bx = -1, by = -1;
                if (mine) grid->PositionOf(mine, ax, ay);
                if (theirs) other->PositionOf(theirs, bx, by);
                EXPECT_EQ(std::make_pair(ax, ay), std::make_pair(bx, by)) << x << "," << y;
                EXPECT_EQ(grid->At(x, y).visited, other->At(x, y).visited) << x << "," << y;
            }
    }
}

// With 40,000 cells a winding way could nest a recursion thousands of calls deep. Every cell but
// the start must end up with a link, hence 39,999.
TEST(MazePathSearch, ALargeGridIsSearchedWithoutDeepCalls)
{
    engine::Random::InitState(5);
    ProceduralNumberGenerator numbers;
    auto grid = Generated(200, 200, numbers);
    grid->ClearVisited();
    MazePathSearch::Search(*grid, {199, 199}, std::nullopt);
    int linked = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y) linked += grid->At(x, y).previousCell != nullptr;
    EXPECT_EQ(linked, 200 * 200 - 1);
}

// The position is in units of cells and the cell is the expected index before the offset is added.
struct Rounding {
    float position;
    int cell;
};

TEST(MazeCellOf, HalfWayPositionsGoToTheEvenCellBeforeTheOffset)
{
    const std::vector<Rounding> table = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-1.5f, -2}, {0.49f, 0}, {0.5f, 0},
                                         {1.5f, 2}, {2.51f, 3}};
    for (const auto& row : table) {
        // Size and offset differ per axis so that a mix-up of x and y shows. For 2.5 the point is
        // (5, 7.5); divided by (2, 3) it is 2.5 on both axes, which rounds to the even 2 and gives
        // cell (12, 22).
        const auto cell = Pathfinder::CellOf({row.position * 2, row.position * 3, 0}, {2, 3}, {10, 20});
        EXPECT_EQ(cell.x, row.cell + 10) << row.position;
        EXPECT_EQ(cell.y, row.cell + 20) << row.position;
    }
    // Row 0 lies inside the grid, so the answer depends on the column alone.
    EXPECT_FALSE(MazeGrid(3, 3).Contains(Pathfinder::CellOf({1, 1, 0}, {0, 0}, {1, 1}).x, 0))
        << "a grid without measured cells puts the character outside it";
}

// Grids the loader builds in a scene, with the path finder listening.
class MazeSceneTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        RegisterFamily(engine->GetRegistry(), context, "");
        // Wall and floor are made once and kept inactive as templates; Build hands the same pair
        // to every loader, while each cell of a grid has a floor of its own.
        wall = engine::SceneObject::Create("Wall");
        wall->SetActive(false);
        auto* floorObject = engine::SceneObject::CreateWith<engine::RectTransform>("Floor");
        floorObject->SetActive(false);
        auto* image = floorObject->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0});
        floor = context->Add<FloorCell>(floorObject);
        floor->image = image;
    }

    // A loader with its path finder, in module `in`.
    MazeLoader* Build(int columns, int rows, Toolkit::ModuleContext& in)
    {
        auto* root = engine::SceneObject::Create("Maze");
        // The path finder is added before the loader is activated, so it is already there when the
        // maze is announced.
        in.Add<Pathfinder>(root);
        auto* walls = engine::SceneObject::Create("Walls", root->GetTransform());
        auto* floors = engine::SceneObject::Create("Floors", root->GetTransform());
        auto* loaderObject = engine::SceneObject::Create("Loader");
        // Inactive until its sizes, templates and holders are set: activating it is what leads to
        // the build, which is done once Build has stepped one frame.
        loaderObject->SetActive(false);
        auto* loader = in.Add<MazeLoader>(loaderObject);
        loader->columns = columns;
        loader->rows = rows;
        loader->wall = wall;
        loader->floor = floor;
        loader->wallHolder = walls->GetTransform();
        loader->floorHolder = floors->GetTransform();
        loaderObject->SetActive(true);
        Step(1);
        return loader;
    }

    engine::SceneObject* wall = nullptr;
    FloorCell* floor = nullptr;
};

TEST_F(MazeSceneTest, TheLoaderPlacesItsCellsAndThePathFinderMeasuresThem)
{
    auto* loader = Build(5, 3, *context);
    ASSERT_TRUE(log->Contains("MazeCreatedAction"));
    auto* finder = engine::SceneObject::FindObjectOfType<Pathfinder>();
    ASSERT_EQ(finder->Grid(), loader->Grid());
    EXPECT_NEAR(finder->CellSize().x, 2.0f, 1e-4f);
    EXPECT_NEAR(finder->CellSize().y, 1.8f, 1e-4f) << "the holders shrink the grid vertically";
    auto& grid = *loader->Grid();
    const auto at = grid.At(4, 2).floor->GetTransform()->Position();
    // Cells are 2 apart and the grid is shifted left by 4, so column 4 is at x = 4. Row 2 is at
    // 0.9 * (4 - 2.5) = 1.35, and the same 0.9 turns the cell height of 2 into 1.8.
    EXPECT_NEAR(at.x, 2 * 4 - 1.0f * 4, 1e-4f);
    EXPECT_NEAR(at.y, 0.9f * (2 * 2 - 1.0f * 2.5f), 1e-4f);
    // Walls of a 5x3 grid: north and east of each cell, south of the bottom row, west of the left column.
    int walls = 0;
    // Walls taken out by the carving can still be listed under the holder while they wait to be
    // destroyed, so those are not counted.
    for (auto* child : loader->wallHolder->Children()) walls += !child->GetSceneObject()->IsDestroying();
    // 30 + 5 + 3 = 38 walls are built; 14 go to join the 15 cells and 2 more for the exit, which
    // leaves 22.
    EXPECT_EQ(walls, 5 * 3 * 2 + 5 + 3 - (5 * 3 - 1) - 2);
}

TEST_F(MazeSceneTest, APressLightsTheCellsStrictlyBetweenOneEveryTenFrames)
{
    auto* loader = Build(7, 5, *context);
    auto* finder = engine::SceneObject::FindObjectOfType<Pathfinder>();
    auto& grid = *loader->Grid();
    // The way from the bottom-left cell, read from an independent search.
    auto copy = Unlinked(grid);
    copy->ClearVisited();
    // Searched from the exit towards the character, so that following previousCell from the
    // character's cell leads to the exit.
    MazePathSearch::Search(*copy, {6, 4}, (engine::Vector2Int{0, 0}));
    std::set<std::pair<int, int>> expected;
    // Starts one cell after the character's and stops at the cell without a link, the exit, so
    // both ends are left out: a way of five cells gives three.
    for (MazeCell* c = copy->At(0, 0).previousCell; c && c->previousCell; c = c->previousCell) {
        int x = 0, y = 0;
        copy->PositionOf(c, x, y);
        expected.insert({x, y});
    }
    EXPECT_EQ(finder->CurrentPosition(), (engine::Vector2Int{0, 0})) << "before the first release";
    finder->StartRoutine(finder->FindPath());
    std::vector<int> litAt;
    std::set<std::pair<int, int>> lit;
    // Ten frames for each expected cell and 30 to spare, so a cell lit beyond the expected ones
    // would be seen as well.
    for (int frame = 0; frame < 10 * int(expected.size()) + 30; ++frame) {
        // The insert succeeds only the first time a cell is found lit, so each cell adds one frame
        // number to litAt, in the order of lighting.
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 5; ++y)
                if (grid.At(x, y).floor->TimesShown() == 1 && lit.insert({x, y}).second) litAt.push_back(Frame());
        Step(1);
    }
    EXPECT_EQ(lit, expected);
    for (size_t k = 1; k < litAt.size(); ++k) EXPECT_EQ(litAt[k] - litAt[k - 1], 10);

    // From the exit cell nothing is lit.
    finder->UpdatePlayerPosition(grid.At(6, 4).floor->GetTransform()->Position());
    EXPECT_EQ(finder->CurrentPosition(), (engine::Vector2Int{6, 4}));
    finder->StartRoutine(finder->FindPath());
    Step(30);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_LE(grid.At(x, y).floor->TimesShown(), 1);
}

TEST_F(MazeSceneTest, TheDigitSequenceGoesOnAcrossTheMazesOfOneModuleOnly)
{
    auto second = Toolkit::RegisterKit(engine->GetRegistry(), {}, "Second.");
    RegisterFamily(engine->GetRegistry(), second, "Second.");
    // Both are references into the modules' family data, so they show the live position after each
    // build without being read again.
    auto& mine = context->Family<MazesFamily>().numbers;
    auto& theirs = second->Family<MazesFamily>().numbers;
    Build(4, 4, *context);
    const int afterFirst = mine.currentPosition;
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(theirs.currentPosition, 0);
    Build(4, 4, *second);
    EXPECT_EQ(mine.currentPosition, afterFirst) << "the other module's maze draws from its own sequence";
    const int theirsAfter = theirs.currentPosition;
    Build(4, 4, *context);
    EXPECT_GT(mine.currentPosition, afterFirst);
    EXPECT_EQ(theirs.currentPosition, theirsAfter);
}

TEST_F(MazeSceneTest, TheWayForACharacterKStepsFromTheExitHoldsKMinusOneNeighbouringPoints)
{
    engine::Random::InitState(8);
    auto* loader = Build(5, 5, *context);
    auto* finder = engine::SceneObject::FindObjectOfType<Pathfinder>();
    auto& grid = *loader->Grid();
    std::vector<engine::Vector3> points;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            finder->UpdatePlayerPosition(grid.At(x, y).floor->GetTransform()->Position());
            ASSERT_EQ(finder->CurrentPosition(), (engine::Vector2Int{x, y})) << "every floor centre maps to its cell";
            // The way holds both end cells, so k steps make k + 1 cells. From (0, 0) to (4, 4)
            // that is at least 8 steps, 9 cells and 7 points.
            const auto way = testing::Way(grid, {x, y}, {4, 4});
            // Also protects the unsigned size() - 2 below from wrapping round on an empty way.
            // Next to the exit the way has two cells, so FindPath must return true with no points.
            ASSERT_FALSE(way.empty());
            // The same vector is used for every cell, so the size check also shows that FindPath
            // does not append to the previous way.
            const bool found = finder->FindPath(points);
            if (x == 4 && y == 4) {
                EXPECT_FALSE(found) << "no way from the exit cell";
                continue;
            }
            ASSERT_TRUE(found);
            ASSERT_EQ(points.size(), way.size() - 2) << "k steps away: k - 1 points";
            for (size_t i = 0; i < points.size(); ++i) {
                // Skips the first cell of the way, the character's own.
                const auto cell = way[i + 1];
                EXPECT_NEAR(points[i].x, grid.At(cell.x, cell.y).floor->GetTransform()->Position().x, 1e-4f);
                EXPECT_NEAR(points[i].y, grid.At(cell.x, cell.y).floor->GetTransform()->Position().y, 1e-4f);
            }
        }
    finder->UpdatePlayerPosition({11, 0, 0});
    EXPECT_FALSE(finder->FindPath(points)) << "beyond the last column: outside the grid";
}

// 1 column and 0 rows are both below the minimum, so each is raised to 2 on its own and the loader
// still delivers a grid.
TEST_F(MazeSceneTest, AGridTooSmallToMeasureIsBuiltAsTwoByTwo)
{
    auto* loader = Build(1, 0, *context);
    EXPECT_TRUE(log->Contains("too small"));
    ASSERT_TRUE(loader->Grid());
    EXPECT_EQ(loader->Grid()->Columns(), 2);
    EXPECT_EQ(loader->Grid()->Rows(), 2);
}

} // namespace
} // namespace GameContents::Mazes::test
