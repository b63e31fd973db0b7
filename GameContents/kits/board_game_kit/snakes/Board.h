#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::BoardGameKit::Snakes {

// A cell: x the column (0..6 from the left), y the row (0..6 from the top).
struct Pair {
    int x = 0;
    int y = 0;

    Pair() = default;
    Pair(int x_, int y_) : x(x_), y(y_) {}
    void setPos(int x_, int y_)
    {
        x = x_;
        y = y_;
    }
    std::string ToString() const;
    bool operator==(const Pair& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Pair& other) const { return !(*this == other); }
    // The comparison of possibly absent pairs: an absent pair equals nothing, not even another
    // absent one, and differs from everything.
    static bool Equal(const Pair* a, const Pair* b) { return a && b && (a == b || *a == *b); }
    static bool NotEqual(const Pair* a, const Pair* b) { return !a || !b || *a != *b; }
};

// One ladder or snake. The lower end is Position; the upper end climbs h - 1 rows and w - 1
// columns (to the left when flipped).
class Plank {
public:
    int Type = 0;
    int ID = 0;
    Pair Position;
    Pair Size;
    bool IsSnake = false;
    bool isFlipped = false;

    Plank() = default;
    Plank(int id, int type, int w, int h, bool isFlippedHorizontally);
    Plank(int id, int type, int w, int h, Pair pos, bool isSnake, bool flipped);
    // A placement of a prototype: its identifier, shape and flip, at (0, 0), a ladder.
    static Plank CopyOf(const Plank& other);

    const Pair& StartPos() const { return Position; }
    Pair EndPos() const;
    void setPos(int i, int j) { Position = Pair(j, i); }
    std::string GetExportDescription() const;
    std::string ToString() const;
};

using PlankPtr = std::shared_ptr<Plank>;
using Level = std::vector<PlankPtr>;

// The 7 x 7 board of one level: the plank entered at each cell, and the zigzag path.
class Board {
public:
    static constexpr int N = 7;
    static constexpr int M = 7;

    Level level;
    std::array<std::array<int, M>, N> boardState{};
    Pair StartCellPos{0, 6};
    Pair FinalCellPos{6, 0};

    explicit Board(Level lvl);

    // The cells a piece passes from `startPlayerPos`, at most `stepsCount`, ending early on
    // the final cell (no bounce back). `usedPlank` is always left empty.
    std::vector<Pair> GetPathForPlayer(const Pair& startPlayerPos, int stepsCount, PlankPtr& usedPlank) const;
    std::vector<Pair> GetPathForPlayer(const Pair& startPlayerPos, int stepsCount) const
    {
        PlankPtr unused;
        return GetPathForPlayer(startPlayerPos, stepsCount, unused);
    }
    // The plank entered at row i, column j, or none.
    PlankPtr isPosOnPlank(int i, int j) const;
    static int GetXDirection(int curI) { return curI % 2 == 0 ? 1 : -1; }
};

// The two built-in levels of twelve planks.
struct LevelsStorage {
    static const Level& GAME_LEVEL_1();
    static const Level& GAME_LEVEL_2();
};

// Closed 2-D segment tests: a shared end, a touch and a collinear overlap intersect.
struct IntersectionChecker {
    struct Point {
        float x = 0;
        float y = 0;
    };
    static float area(Point a, Point b, Point c);
    static bool intersect_1(float a, float b, float c, float d);
    static bool intersect(Point a, Point b, Point c, Point d);
};

} // namespace GameContents::BoardGameKit::Snakes
