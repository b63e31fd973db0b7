// The snakes-and-ladders board: paths of throws, the plank entered at a cell, the built-in
// levels, the plank's ends and texts, the segment test, and the level generator's placements,
// identifiers, correctness and its bounded level making.
#include "GameContents/kits/board_game_kit/snakes/Board.h"
#include "GameContents/kits/board_game_kit/snakes/LevelGenerator.h"
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

#include "engine/core/Random.h"

#include <set>

namespace GameContents::BoardGameKit::Snakes::test {
namespace {

using Path = std::vector<Pair>;

// One throw: `cells` lists the cells walked in order, without the start cell `from`. It holds
// `steps` entries unless the final cell cuts the walk short or the throw is zero or negative.
struct PathCase {
    Pair from;
    int steps;
    Path cells;
};

TEST(SnakesBoardTest, ThrowsFollowTheZigzagAndStopOnTheFinalCell)
{
    Board board(LevelsStorage::GAME_LEVEL_1());
    // Pairs are (x, y), with y 6 the bottom row and (6, 0) the final cell. From (2, 5) with 4
    // steps the walk goes left to (0, 5), climbs to (0, 4) and turns right to (1, 4). From (4, 0)
    // with 5 steps it keeps only the two cells up to the final one.
    const PathCase cases[] = {
        {{0, 6}, 6, {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}},
        {{5, 6}, 3, {{6, 6}, {6, 5}, {5, 5}}},
        {{2, 5}, 4, {{1, 5}, {0, 5}, {0, 4}, {1, 4}}},
        {{4, 0}, 5, {{5, 0}, {6, 0}}},
        {{0, 6}, 0, {}},
        {{0, 6}, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " + " + std::to_string(c.steps));
        // Starts as a real plank so that the null check below proves the call resets the
        // out-parameter, even for throws that give an empty path.
        PlankPtr used = std::make_shared<Plank>();
        EXPECT_EQ(board.GetPathForPlayer(c.from, c.steps, used), c.cells);
        EXPECT_EQ(used, nullptr);
    }
    EXPECT_EQ(Board::GetXDirection(6), 1);
    EXPECT_EQ(Board::GetXDirection(5), -1);
}

TEST(SnakesBoardTest, PlanksAreEnteredAtTheirOwnEnds)
{
    Board one(LevelsStorage::GAME_LEVEL_1());
    // The row comes first here, the reverse of Pair: (5, 2) asks about the cell Pair(2, 5).
    auto snake = one.isPosOnPlank(5, 2);
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(snake->ID, 1);
    EXPECT_TRUE(snake->IsSnake);
    EXPECT_EQ(one.isPosOnPlank(6, 3), nullptr) << "the snake's tail";
    auto ladder = one.isPosOnPlank(6, 1);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->EndPos(), Pair(1, 5));
    EXPECT_EQ(one.isPosOnPlank(6, 0), nullptr) << "the start cell";
    EXPECT_EQ(one.isPosOnPlank(0, 6), nullptr) << "the final cell";
    // Every plank of both levels: its own entry cell, and no ride leads onto another's entry.
    for (const Level* level : {&LevelsStorage::GAME_LEVEL_1(), &LevelsStorage::GAME_LEVEL_2()}) {
        Board board(*level);
        ASSERT_EQ(level->size(), 12u);
        std::set<std::pair<int, int>> entries;
        for (size_t k = 0; k < level->size(); ++k) {
            const Plank& p = *(*level)[k];
            EXPECT_EQ(p.ID, int(k));
            // Widths 1 to 4 and heights 2 to 4 give types 0 to 11; a plank 2 wide and 3 high has 3
            // * 1 + 1 = 4.
            EXPECT_EQ(p.Type, 3 * (p.Size.x - 1) + (p.Size.y - 2));
            // Position is the lower end for snakes and ladders alike. A ladder is therefore
            // entered at Position and left at EndPos, a snake the other way round.
            const Pair entry = p.IsSnake ? p.EndPos() : p.Position;
            const Pair exit = p.IsSnake ? p.Position : p.EndPos();
            entries.insert({entry.x, entry.y});
            EXPECT_EQ(board.isPosOnPlank(entry.y, entry.x), (*level)[k]);
            // Null at the exit means that one ride never starts a second, so a move needs to
            // follow one plank at most.
            EXPECT_EQ(board.isPosOnPlank(exit.y, exit.x), nullptr) << p.ToString();
        }
        EXPECT_EQ(entries.size(), 12u);
    }
    // A later plank on the same entry cell overwrites the earlier.
    Level two{std::make_shared<Plank>(0, 0, 1, 2, Pair{2, 4}, false, false),
              std::make_shared<Plank>(1, 1, 1, 3, Pair{2, 4}, false, false)};
    // Both ladders start at (2, 4), and the one later in the level's order answers, so reordering
    // a level with such a clash would change the ride.
    EXPECT_EQ(Board(two).isPosOnPlank(4, 2)->ID, 1);
}

TEST(SnakesBoardTest, PlankEndsAndTexts)
{
    Plank straight(4, 1, 1, 3, Pair{3, 4}, false, false);
    Plank flipped(5, 1, 1, 3, Pair{3, 4}, false, true);
    EXPECT_EQ(straight.EndPos(), flipped.EndPos()) << "a plank one column wide ends in the same place";
    Plank wide(8, 4, 2, 3, Pair{6, 3}, true, true);
    // The end lies width - 1 columns to the side and height - 1 rows up, and flipping sends it
    // left: (6 - 1, 3 - 2) = (5, 1).
    EXPECT_EQ(wide.EndPos(), Pair(5, 1));
    EXPECT_EQ(wide.StartPos(), Pair(6, 3));
    EXPECT_EQ(wide.GetExportDescription(), "8 4 2 3 6 3 1");
    EXPECT_EQ(wide.ToString(),
              "(id: 8, size: 2, 3), pos: (6, 3), StartPos: (6, 3), EndPos: 5, 1, isFlippedHorizon: True");
    // A copy keeps the identifier and the flip but not the place or the snake flag, so both have
    // to be set again after copying.
    Plank copy = Plank::CopyOf(wide);
    EXPECT_EQ(copy.ID, 8);
    EXPECT_EQ(copy.Position, Pair(0, 0));
    EXPECT_FALSE(copy.IsSnake);
    EXPECT_TRUE(copy.isFlipped);
    // Like isPosOnPlank, setPos takes the row before the column.
    copy.setPos(2, 5);
    EXPECT_EQ(copy.Position, Pair(5, 2));
    EXPECT_EQ(Pair(3, 4).ToString(), "(3, 4)");
    Pair a(1, 2), b(1, 2);
    EXPECT_TRUE(Pair::Equal(&a, &b));
    EXPECT_FALSE(Pair::Equal(&a, nullptr));
    // Unlike plain pointer comparison, two nulls are not equal, so Equal cannot serve as a test
    // for a missing pair.
    EXPECT_FALSE(Pair::Equal(nullptr, nullptr)) << "an absent pair equals nothing";
    EXPECT_TRUE(Pair::NotEqual(nullptr, nullptr));
    EXPECT_FALSE(Pair::NotEqual(&a, &b));
}

TEST(SnakesBoardTest, SegmentsIntersectWhenTheyTouch)
{
    using P = IntersectionChecker::Point;
    // Segment a-b against segment c-d; `what` names the case in a failure's trace.
    struct Case {
        P a, b, c, d;
        bool hit;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, "crossing"},
        {{0, 0}, {2, 2}, {2, 2}, {4, 0}, true, "a shared end"},
        {{0, 0}, {4, 0}, {2, 0}, {2, 3}, true, "a touch"},
        {{0, 0}, {3, 0}, {2, 0}, {5, 0}, true, "collinear overlap"},
        {{0, 0}, {1, 0}, {2, 0}, {5, 0}, false, "collinear apart"},
        {{0, 0}, {0, 3}, {1, 0}, {1, 3}, false, "parallel"},
        {{0, 0}, {2, 2}, {3, 0}, {5, 2}, false, "apart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IntersectionChecker::intersect(c.a, c.b, c.c, c.d), c.hit);
        // The answer must not depend on which segment is given first.
        EXPECT_EQ(IntersectionChecker::intersect(c.c, c.d, c.a, c.b), c.hit);
    }
    // The result is twice the triangle's area: this one covers 0.5 and gives 1.
    EXPECT_EQ(IntersectionChecker::area({0, 0}, {1, 0}, {0, 1}), 1.0f);
}

using LevelGeneratorTest = BoardGameKit::test::BoardKitTest;

TEST_F(LevelGeneratorTest, PrototypesAndTheirPlacements)
{
    auto* gen = engine::SceneObject::Create("Generator")->AddComponent<LevelGenerator>();
    gen->generatePlanks();
    ASSERT_EQ(gen->PlanksSet.size(), 24u);
    for (size_t k = 0; k < 24; ++k) EXPECT_EQ(gen->PlanksSet[k].ID, int(k));
    // Works from the prototypes, so generatePlanks has to run first.
    gen->generatePlanksPosSet();
    // Each count is columns times rows: widths 1 to 4 leave 7, 5, 3 and 1 columns, heights 2 to 4
    // leave 5, 3 and 1 rows. Type 4, 2 wide and 3 high, has 5 * 3 = 15.
    const int counts[12] = {35, 21, 7, 25, 15, 5, 15, 9, 3, 5, 3, 1};
    for (int type = 0; type < 12; ++type) {
        SCOPED_TRACE(type);
        // Each type owns two neighbouring prototypes, 2 * type and 2 * type + 1, so type 11 is
        // found at 22 and 23.
        EXPECT_EQ(int(gen->planksPositionsSet[size_t(2 * type)].size()), counts[type]);
        EXPECT_EQ(int(gen->planksPositionsSet[size_t(2 * type + 1)].size()), counts[type]);
    }
    EXPECT_EQ(gen->planksPositionsSet[22][0]->Position, Pair(3, 3));
    EXPECT_EQ(gen->planksPositionsSet[23][0]->Position, Pair(3, 3));
    for (const auto& p : gen->planksPositionsSet[0]) {
        EXPECT_GE(p->Position.y, 1);
        EXPECT_LE(p->Position.y, 5);
    }
}

TEST_F(LevelGeneratorTest, IdentifiersAndCorrectness)
{
    Level ids{std::make_shared<Plank>(3, 1, 1, 3, Pair{0, 4}, false, false),
              std::make_shared<Plank>(10, 5, 2, 4, Pair{3, 4}, false, false)};
    EXPECT_EQ(LevelGenerator::generateLevelID(ids), 1066);

    // Derives the type from the size, so a case states only what matters for its geometry; the
    // planks are all ladders.
    auto plank = [](int id, Pair pos, int w, int h, bool flipped = false) {
        return std::make_shared<Plank>(id, 3 * (w - 1) + (h - 2), w, h, pos, false, flipped);
    };
    struct Case {
        Level level;
        bool correct;
        const char* what;
    };
    // Ends follow from position and size: in the crossing case (2, 5) runs to (4, 3) and the
    // flipped (4, 5) to (2, 3), meeting at (3, 4). The plank from (5, 1) ends on the final cell
    // (6, 0), which is accepted when it is alone and refused beside another.
    const Case cases[] = {
        {{plank(0, {5, 1}, 2, 2)}, true, "one plank, even onto the final cell"},
        {{plank(0, {1, 5}, 1, 2), plank(1, {3, 5}, 1, 2)}, true, "parallel and apart"},
        {{plank(0, {1, 5}, 1, 2), plank(1, {1, 5}, 1, 3)}, false, "the same lower end"},
        {{plank(0, {1, 5}, 1, 3), plank(1, {1, 4}, 1, 2)}, false, "collinear overlap"},
        {{plank(0, {1, 5}, 1, 2), plank(1, {1, 4}, 1, 2)}, false, "one's upper end is the other's lower end"},
        {{plank(0, {2, 5}, 2, 2), plank(1, {4, 5}, 2, 2, true)}, false, "the same upper end"},
        {{plank(0, {2, 5}, 1, 2), plank(1, {5, 1}, 2, 2)}, false, "an end on the final cell"},
        {{plank(0, {2, 5}, 3, 3), plank(1, {4, 5}, 3, 3, true)}, false, "crossing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LevelGenerator::isLeveCorrect(c.level), c.correct);
    }
}

// A run makes correct, different levels of different prototypes and logs them; asking for more
// levels than the settings allow stops after its attempts with what it made; CLICKED past the
// levels only says so.
TEST_F(LevelGeneratorTest, RunsAreCorrectAndBounded)
{
    // The draws depend on the seed, and the second generator below carries on from wherever the
    // first leaves the sequence.
    engine::Random::InitState(12);
    auto* gen = engine::SceneObject::Create("Generator")->AddComponent<LevelGenerator>();
    gen->LEVELS_COUNT = 3;
    gen->PLANKS_COUNT = 5;
    auto first = gen->GenerateLevel();
    ASSERT_EQ(gen->readyLevels.size(), 3u) << ::testing::PrintToString(log->Lines());
    ASSERT_EQ(first.size(), 5u);
    int snakes = 0;
    for (const auto& p : first) snakes += p->IsSnake;
    EXPECT_EQ(snakes, 2);
    std::set<int64_t> ids;
    for (const auto& level : gen->readyLevels) {
        EXPECT_TRUE(LevelGenerator::isLeveCorrect(level));
        std::set<int> prototypes;
        for (const auto& p : level) prototypes.insert(p->ID);
        // The placed planks keep their prototype's identifier, so five distinct ones mean no
        // prototype was used twice in a level.
        EXPECT_EQ(prototypes.size(), 5u);
        ids.insert(LevelGenerator::generateLevelID(level));
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(log->Contains("Time 2: "));
    EXPECT_TRUE(log->Contains("Level 1\n"));
    EXPECT_TRUE(log->Contains("Level 3\n"));

    // Three levels have indices 0 to 2, so 3 is the first one past the end; the index must stay
    // put after the message.
    gen->levelIndex = 3;
    gen->CLICKED();
    EXPECT_EQ(log->Count("no level 3 to draw"), 1);
    EXPECT_EQ(gen->levelIndex, 3);

    // Every prototype on one board: no correct level turns up, and the run gives up on it.
    auto* small = engine::SceneObject::Create("Small")->AddComponent<LevelGenerator>();
    small->PLANKS_COUNT = 24;
    small->LEVELS_COUNT = 2;
    small->maxAttemptsPerLevel = 3000;
    auto levels = small->GenerateLevels();
    EXPECT_LT(levels.size(), 2u) << "24 planks on one board never make a correct level twice";
    // A single message for two wanted levels: the run ends at the first level it cannot make
    // instead of spending another 3000 attempts on the next.
    EXPECT_EQ(log->Count("no new correct level after 3000 attempts: 0 of 2 levels made"), 1);
}

} // namespace
} // namespace GameContents::BoardGameKit::Snakes::test
