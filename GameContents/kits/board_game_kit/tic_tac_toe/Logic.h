#pragma once
#include <array>
#include <functional>
#include <utility>

namespace GameContents::BoardGameKit::TicTacToe {

enum class CellType { X = 0, O = 1, E = 2 };

enum class GameState { Player_1_Playing = 0, Player_2_Playing = 1, Animating = 2 };

// The board of one game: rows of cells, the marks placed, the line check and the computer's
// choice. Lines: 0-2 rows, 3-5 columns, 6 the diagonal (0,0)-(2,2), 7 the diagonal (2,0)-(0,2).
class Logic {
public:
    static constexpr int SIZE = 3;

    std::array<std::array<CellType, SIZE>, SIZE> board{};
    int filledCellCount = 0;

    Logic();

    void setX(int i, int j);
    void setO(int i, int j);
    bool IsBoardFilled() const { return filledCellCount == SIZE * SIZE; }

    // The first line in check order (row i, then column i, for i = 0..2; then the diagonals)
    // that holds `cellType` three times, or -1.
    int CheckForThreeElementInARow(CellType cellType) const;
    // The first empty cell in reading order, or (-1, -1).
    std::pair<int, int> GetFirstEmptyElement() const;
    // An empty cell drawn with equal chances; only asked while one is left.
    std::pair<int, int> GetRandomOfFreeCells() const;
    // The computer's cell: chance, unless the uniform draw is exactly 0, when it searches the
    // lines (its own completions and blocks by row and column, then the diagonals).
    std::pair<int, int> getCellForO() const;

    // The line search alone, for the draw of exactly 0.
    std::pair<int, int> SearchLines() const;

    // The uniform draw in [0, 1] that decides between chance and the search (the engine's).
    std::function<float()> uniform;

private:
    // The empty cell of a line of three cells that scores 2 for `mark`, or (-1, -1).
    std::pair<int, int> TakeIfTwo(const std::array<std::pair<int, int>, 3>& line, CellType mark) const;
};

} // namespace GameContents::BoardGameKit::TicTacToe
