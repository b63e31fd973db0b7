/*
 * Holds the rules of the board without any drawing: where a plank starts and ends, which cells a
 * throw passes, and which plank takes a piece from a cell. A level is a list of shared planks, and
 * a board indexes that list by entry cell once, when it is built. Moving a plank afterwards
 * therefore does not change where it is entered. The segment tests at the end serve the check of
 * generated levels.
 */
#include "GameContents/kits/board_game_kit/snakes/Board.h"

#include <algorithm>
#include <utility>

namespace GameContents::BoardGameKit::Snakes {

std::string Pair::ToString() const
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

Plank::Plank(int id, int type, int w, int h, bool isFlippedHorizontally)
    : Type(type), ID(id), Position(0, 0), Size(w, h), IsSnake(false), isFlipped(isFlippedHorizontally)
{
}

Plank::Plank(int id, int type, int w, int h, Pair pos, bool isSnake, bool flipped)
    : Type(type), ID(id), Position(pos), Size(w, h), IsSnake(isSnake), isFlipped(flipped)
{
}

// Position and IsSnake are left behind on purpose: the caller places the copy anew.
Plank Plank::CopyOf(const Plank& other)
{
    return Plank(other.ID, other.Type, other.Size.x, other.Size.y, other.isFlipped);
}

// Rows count down from the top, so climbing lowers y. Size 2 x 4 at (4, 6) ends at (5, 3); a
// flipped 2 x 2 at (3, 6) ends at (2, 5).
Pair Plank::EndPos() const
{
    const int dx = Size.x - 1;
    return Pair(isFlipped ? Position.x - dx : Position.x + dx, Position.y - (Size.y - 1));
}

// The order is id, type, width, height, x, y, flip; whether the plank is a snake is not written.
std::string Plank::GetExportDescription() const
{
    return std::to_string(ID) + " " + std::to_string(Type) + " " + std::to_string(Size.x) + " " +
           std::to_string(Size.y) + " " + std::to_string(Position.x) + " " + std::to_string(Position.y) + " " +
           (isFlipped ? "1" : "0");
}

std::string Plank::ToString() const
{
    const Pair end = EndPos();
    return "(id: " + std::to_string(ID) + ", size: " + std::to_string(Size.x) + ", " + std::to_string(Size.y) +
           "), pos: (" + std::to_string(Position.x) + ", " + std::to_string(Position.y) + ")," + " StartPos: (" +
           std::to_string(Position.x) + ", " + std::to_string(Position.y) + "), EndPos: " + std::to_string(end.x) +
           ", " + std::to_string(end.y) + ", isFlippedHorizon: " + (isFlipped ? "True" : "False");
}

Board::Board(Level lvl) : level(std::move(lvl))
{
    // -1 marks a cell where no plank is entered; other values are indexes into level, not plank
    // IDs.
    for (auto& row : boardState) row.fill(-1);
    for (size_t k = 0; k < level.size(); ++k) {
        const Plank& p = *level[k];
        // A ladder is entered at its lower end and a snake at its upper one, so the opposite end
        // never triggers it. If two planks share an entry cell, the later one in the list wins.
        const Pair entry = p.IsSnake ? p.EndPos() : p.Position;
        if (entry.x < 0 || entry.x >= M || entry.y < 0 || entry.y >= N) continue;
        boardState[size_t(entry.y)][size_t(entry.x)] = int(k);
    }
}

std::vector<Pair> Board::GetPathForPlayer(const Pair& startPlayerPos, int stepsCount, PlankPtr& usedPlank) const
{
    usedPlank.reset();
    std::vector<Pair> path;
    if (stepsCount < 1) return path;
    int x = startPlayerPos.x, y = startPlayerPos.y;
    while (true) {
        // Even rows run right and odd rows left; at the edge the piece climbs one row in the same
        // column. Three steps from (5, 6) give (6, 6), (6, 5), (5, 5).
        const int c = x + GetXDirection(y);
        if (c >= 0 && c <= M - 1) x = c;
        else y -= 1;
        path.emplace_back(x, y);
        if (Pair(x, y) == FinalCellPos || int(path.size()) == stepsCount) break;
        // A path is never asked for from the final cell; off the board it stops as well.
        if (y < 0) break;
    }
    return path;
}

// The row comes first here, the reverse of Pair's x, y order.
PlankPtr Board::isPosOnPlank(int i, int j) const
{
    if (i < 0 || i >= N || j < 0 || j >= M) return nullptr;
    const int k = boardState[size_t(i)][size_t(j)];
    return k >= 0 ? level[size_t(k)] : nullptr;
}

namespace {
Level Make(std::initializer_list<Plank> planks)
{
    Level level;
    for (const auto& p : planks) level.push_back(std::make_shared<Plank>(p));
    return level;
}
} // namespace

// Built on first use and kept for the whole run. Boards copy the list but share its planks, so a
// change to a plank would reach later games too.
const Level& LevelsStorage::GAME_LEVEL_1()
{
    static const Level level = Make({
        Plank(0, 0, 1, 2, {1, 6}, false, false),
        Plank(1, 3, 2, 2, {3, 6}, true, true),
        Plank(2, 3, 2, 2, {5, 6}, true, false),
        Plank(3, 5, 2, 4, {4, 6}, false, false),
        Plank(4, 0, 1, 2, {4, 4}, true, false),
        Plank(5, 1, 1, 3, {3, 4}, false, false),
        Plank(6, 7, 3, 3, {0, 4}, true, false),
        Plank(7, 8, 3, 4, {0, 3}, false, false),
        Plank(8, 4, 2, 3, {6, 3}, true, true),
        Plank(9, 4, 2, 3, {4, 2}, true, false),
        Plank(10, 1, 1, 3, {0, 2}, true, false),
        Plank(11, 3, 2, 2, {3, 1}, false, false),
    });
    return level;
}

const Level& LevelsStorage::GAME_LEVEL_2()
{
    static const Level level = Make({
        Plank(0, 4, 2, 3, {2, 6}, false, true),
        Plank(1, 2, 1, 4, {6, 6}, false, false),
        Plank(2, 3, 2, 2, {3, 6}, true, false),
        Plank(3, 0, 1, 2, {0, 4}, false, false),
        Plank(4, 0, 1, 2, {5, 4}, false, false),
        Plank(5, 4, 2, 3, {5, 5}, true, true),
        Plank(6, 5, 2, 4, {2, 3}, false, true),
        Plank(7, 3, 2, 2, {3, 2}, false, false),
        Plank(8, 11, 4, 4, {2, 4}, true, false),
        Plank(9, 3, 2, 2, {1, 2}, true, true),
        Plank(10, 0, 1, 2, {2, 1}, true, false),
        Plank(11, 6, 3, 2, {6, 1}, true, true),
    });
    return level;
}

// Twice the signed area of triangle abc: the sign tells on which side of line ab the point c lies,
// and zero means on the line.
float IntersectionChecker::area(Point a, Point b, Point c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IntersectionChecker::intersect_1(float a, float b, float c, float d)
{
    if (a > b) std::swap(a, b);
    if (c > d) std::swap(c, d);
    return std::max(a, c) <= std::min(b, d);
}

// The range tests are needed for segments on one line, where all areas are zero: (0,0)-(1,0) and
// (2,0)-(3,0) pass the side tests and are rejected by their x ranges alone.
bool IntersectionChecker::intersect(Point a, Point b, Point c, Point d)
{
    return intersect_1(a.x, b.x, c.x, d.x) && intersect_1(a.y, b.y, c.y, d.y) && area(a, b, c) * area(a, b, d) <= 0 &&
           area(c, d, a) * area(c, d, b) <= 0;
}

} // namespace GameContents::BoardGameKit::Snakes
