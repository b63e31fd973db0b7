// The tic-tac-toe board: the line check's order, the first free cell, the computer's chance
// and its line search with the tie-breaks of its order.
#include "GameContents/kits/board_game_kit/tic_tac_toe/Logic.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace GameContents::BoardGameKit::TicTacToe::test {
namespace {

// A board from three rows of 'x', 'o' and '.'.
Logic Board(const std::string& r0, const std::string& r1, const std::string& r2)
{
    Logic logic;
    // A character other than 'x' or 'o' sets nothing, so '.' leaves the cell as the new Logic has
    // it.
    const std::string rows[3] = {r0, r1, r2};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const char c = rows[i][size_t(j)];
            if (c == 'x') logic.setX(i, j);
            if (c == 'o') logic.setO(i, j);
        }
    return logic;
}

// line is the index the check must return for mark: 0 to 2 for the rows from the top, 3 to 5 for
// the columns from the left, 6 for the diagonal from (0,0), 7 for the other one, and -1 when that
// mark has no line.
struct LineCase {
    const char* rows[3];
    CellType mark;
    int line;
};

TEST(TicTacToeLogicTest, LinesAreFoundInCheckOrder)
{
    const LineCase cases[] = {
        {{"xxx", "...", "..."}, CellType::X, 0},
        {{"...", "ooo", "..."}, CellType::O, 1},
        {{"...", "...", "xxx"}, CellType::X, 2},
        {{"x..", "x..", "x.."}, CellType::X, 3},
        {{".o.", ".o.", ".o."}, CellType::O, 4},
        {{"..x", "..x", "..x"}, CellType::X, 5},
        {{"x..", ".x.", "..x"}, CellType::X, 6},
        {{"..o", ".o.", "o.."}, CellType::O, 7},
        // Two lines at once: column 0 is checked before row 2, row 0 before the diagonal.
        {{"x..", "x..", "xxx"}, CellType::X, 3},
        {{"xxx", ".x.", "..x"}, CellType::X, 0},
        {{"x.x", ".x.", "x.x"}, CellType::X, 6},
        {{"xxo", "oox", "xox"}, CellType::X, -1},
        {{"xxx", "...", "..."}, CellType::O, -1},
        {{"...", "...", "..."}, CellType::X, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows[0]) + "/" + c.rows[1] + "/" + c.rows[2]);
        EXPECT_EQ(Board(c.rows[0], c.rows[1], c.rows[2]).CheckForThreeElementInARow(c.mark), c.line);
    }
}

TEST(TicTacToeLogicTest, CountsAndTheFirstFreeCell)
{
    Logic empty;
    EXPECT_EQ(empty.filledCellCount, 0);
    EXPECT_EQ(empty.GetFirstEmptyElement(), std::make_pair(0, 0));
    auto some = Board("xo.", "...", "...");
    EXPECT_EQ(some.filledCellCount, 2);
    EXPECT_EQ(some.GetFirstEmptyElement(), std::make_pair(0, 2));
    auto almost = Board("xox", "oxo", "ox.");
    EXPECT_FALSE(almost.IsBoardFilled());
    EXPECT_EQ(almost.GetFirstEmptyElement(), std::make_pair(2, 2));
    almost.setX(2, 2);
    EXPECT_TRUE(almost.IsBoardFilled());
    // A full board gives a negative row, which Game tests for before it looks up a cell.
    EXPECT_EQ(almost.GetFirstEmptyElement(), std::make_pair(-1, -1));
    // A ninth mark that makes a line is a win: the check still finds it.
    EXPECT_EQ(almost.CheckForThreeElementInARow(CellType::X), 6);
}

// cell is the expected row and column. A first of -2 says that no line decides, so the test can't
// name a cell.
struct SearchCase {
    const char* rows[3];
    std::pair<int, int> cell;
    const char* why;
};

TEST(TicTacToeLogicTest, TheLineSearchTakesItsOrder)
{
    // The search settles one line before it looks at the next, rows first, then columns, then
    // diagonals. In the second case the block at (0,2) in row 0 is taken although (1,2) would win
    // at once.
    const SearchCase cases[] = {
        {{"oo.", "xx.", "..."}, {0, 2}, "own row before blocking a later row"},
        {{"xx.", "oo.", "..."}, {0, 2}, "a block in row 0 before completing row 1"},
        {{"o..", "o..", ".xx"}, {2, 0}, "own column 0 before blocking row 2"},
        {{"x.o", "x.o", "..."}, {2, 0}, "column 0's block before column 2's completion"},
        {{"x..", ".x.", "o.o"}, {2, 1}, "own row 2 before the diagonal block"},
        {{"x.o", ".x.", "o.."}, {2, 2}, "the diagonal block (0,0)-(2,2)"},
        {{"..x", ".x.", "..o"}, {2, 0}, "the other diagonal's block"},
        {{"o.x", ".o.", "x.."}, {2, 2}, "own diagonal after no block"},
        {{"x.o", ".o.", "..x"}, {2, 0}, "own other diagonal"},
        {{"oxo", "...", "..."}, {-2, -2}, "none: chance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto logic = Board(c.rows[0], c.rows[1], c.rows[2]);
        auto cell = logic.SearchLines();
        // With "oxo" in row 0 and nothing else, no line holds two equal marks and a free cell, so
        // the pick is random and can only be checked for being free.
        if (c.cell.first == -2) {
            EXPECT_EQ(logic.board[size_t(cell.first)][size_t(cell.second)], CellType::E);
        } else {
            EXPECT_EQ(cell, c.cell);
        }
    }
}

// Any draw above 0 takes a free cell by chance, every free cell about equally; exactly 0
// searches the lines.
TEST(TicTacToeLogicTest, ChanceUnlessTheDrawIsExactlyZero)
{
    // A fixed seed makes the 5000 picks below repeat from run to run.
    engine::Random::InitState(4);
    auto logic = Board("oo.", "x.x", "...");
    float draw = 0.0f;
    // draw is captured by reference, so assigning it later changes what the logic draws.
    logic.uniform = [&] { return draw; };
    // The draw is 0 here, so the line search runs and completes row 0 at (0,2), before row 1's
    // block at (1,1) is looked at.
    EXPECT_EQ(logic.getCellForO(), std::make_pair(0, 2));
    draw = 1e-6f;
    std::map<std::pair<int, int>, int> picks;
    // The cell is asked for but not marked, so the same five cells stay free through the loop.
    for (int k = 0; k < 5000; ++k) ++picks[logic.getCellForO()];
    ASSERT_EQ(picks.size(), 5u);
    for (auto& [cell, n] : picks) {
        EXPECT_EQ(logic.board[size_t(cell.first)][size_t(cell.second)], CellType::E);
        // 5000 picks over 5 free cells average 1000 each. The standard deviation is about 28, so a
        // margin of 150 is more than five of them.
        EXPECT_NEAR(n, 1000, 150);
    }
}

} // namespace
} // namespace GameContents::BoardGameKit::TicTacToe::test
