/*
 * Keeps a three by three board of marks, finds the first completed line and picks a cell for O.
 * Placing a mark writes the cell and raises the counter that tells when the board is full, so the
 * two agree only while each cell is marked once. The cell searches read the board without changing
 * it and answer (-1, -1) when they find nothing.
 */
#include "GameContents/kits/board_game_kit/tic_tac_toe/Logic.h"

#include "engine/core/Random.h"

#include <random>
#include <vector>

namespace GameContents::BoardGameKit::TicTacToe {

Logic::Logic() : uniform([] { return engine::Random::Value(); })
{
    // `board{}` starts each cell at value 0, which is X, so without this fill a new board would
    // read as won by X.
    for (auto& row : board) row.fill(CellType::E);
}

// The cell must be on the board and still empty: neither is checked here, and marking one cell
// twice would raise the count twice.
void Logic::setX(int i, int j)
{
    board[size_t(i)][size_t(j)] = CellType::X;
    ++filledCellCount;
}

void Logic::setO(int i, int j)
{
    board[size_t(i)][size_t(j)] = CellType::O;
    ++filledCellCount;
}

int Logic::CheckForThreeElementInARow(CellType t) const
{
    // When one move completes two lines, only the first in this order is told. A full column 1
    // gives 3 + 1 = 4, unless row 0, column 0 or row 1 is full as well.
    for (int i = 0; i < SIZE; ++i) {
        const auto& row = board[size_t(i)];
        if (row[0] == t && row[1] == t && row[2] == t) return i;
        if (board[0][size_t(i)] == t && board[1][size_t(i)] == t && board[2][size_t(i)] == t) return 3 + i;
    }
    if (board[0][0] == t && board[1][1] == t && board[2][2] == t) return 6;
    if (board[2][0] == t && board[1][1] == t && board[0][2] == t) return 7;
    return -1;
}

std::pair<int, int> Logic::GetFirstEmptyElement() const
{
    for (int i = 0; i < SIZE; ++i)
        for (int j = 0; j < SIZE; ++j)
            if (board[size_t(i)][size_t(j)] == CellType::E) return {i, j};
    return {-1, -1};
}

std::pair<int, int> Logic::GetRandomOfFreeCells() const
{
    std::vector<std::pair<int, int>> free;
    for (int i = 0; i < SIZE; ++i)
        for (int j = 0; j < SIZE; ++j)
            if (board[size_t(i)][size_t(j)] == CellType::E) free.emplace_back(i, j);
    // Must come before the draw: with no free cell, size() - 1 would wrap round to a huge index.
    if (free.empty()) return {-1, -1};
    // A generator made for this draw, seeded from the engine's source so a seeded run repeats.
    std::mt19937 rng(unsigned(engine::Random::Range(0, 0x7fffffff)));
    return free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(rng)];
}

std::pair<int, int> Logic::getCellForO() const
{
    if (uniform() > 0) return GetRandomOfFreeCells();
    return SearchLines();
}

std::pair<int, int> Logic::TakeIfTwo(const std::array<std::pair<int, int>, 3>& line, CellType mark) const
{
    // A score of 2 needs two marks and a gap: O, O, empty gives 2, while O, O, X gives 1 and O, O,
    // O gives 3.
    int score = 0;
    std::pair<int, int> empty{-1, -1};
    for (auto [i, j] : line) {
        const CellType c = board[size_t(i)][size_t(j)];
        if (c == mark) ++score;
        else if (c == CellType::E) empty = {i, j};
        else --score;
    }
    return score == 2 ? empty : std::pair<int, int>{-1, -1};
}

std::pair<int, int> Logic::SearchLines() const
{
    auto row = [](int i) { return std::array<std::pair<int, int>, 3>{{{i, 0}, {i, 1}, {i, 2}}}; };
    auto col = [](int i) { return std::array<std::pair<int, int>, 3>{{{0, i}, {1, i}, {2, i}}}; };
    const std::array<std::pair<int, int>, 3> down{{{0, 0}, {1, 1}, {2, 2}}};
    const std::array<std::pair<int, int>, 3> up{{{2, 0}, {1, 1}, {0, 2}}};
    // A miss has row -1, so testing the row alone is enough.
    auto found = [](std::pair<int, int> c) { return c.first >= 0; };
    for (int i = 0; i < SIZE; ++i) {
        if (auto c = TakeIfTwo(row(i), CellType::O); found(c)) return c;
        if (auto c = TakeIfTwo(col(i), CellType::O); found(c)) return c;
        if (auto c = TakeIfTwo(row(i), CellType::X); found(c)) return c;
        if (auto c = TakeIfTwo(col(i), CellType::X); found(c)) return c;
    }
    if (auto c = TakeIfTwo(down, CellType::X); found(c)) return c;
    if (auto c = TakeIfTwo(up, CellType::X); found(c)) return c;
    if (auto c = TakeIfTwo(down, CellType::O); found(c)) return c;
    if (auto c = TakeIfTwo(up, CellType::O); found(c)) return c;
    return GetRandomOfFreeCells();
}

} // namespace GameContents::BoardGameKit::TicTacToe
