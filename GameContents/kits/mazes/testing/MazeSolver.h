#pragma once
// Solves a generated maze for tests and fixtures: the way between two cells and the taps or
// drags that take a character along it.
#include "GameContents/kits/mazes/MazeCell.h"

#include "engine/core/Vector.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace GameContents::Mazes::testing {

using Cell = engine::Vector2Int;

// 1 up, 2 right, 3 down, 4 left, as the arrows; any other code stays.
inline Cell Step(Cell c, int dir)
{
    static const int dx[5] = {0, 0, 1, 0, -1}, dy[5] = {0, 1, 0, -1, 0};
    if (dir < 1 || dir > 4) return c;
    return {c.x + dx[dir], c.y + dy[dir]};
}

// Whether the character may go from `c` towards `dir`: inside the grid and no wall on the side.
inline bool Open(const MazeGrid& g, Cell c, int dir)
{
    const Cell n = Step(c, dir);
    if (dir < 1 || dir > 4 || !g.Contains(n.x, n.y)) return false;
    switch (dir) {
    case 1: return !g.At(c.x, c.y).north;
    case 2: return !g.At(c.x, c.y).east;
    case 3: return !g.At(n.x, n.y).north;
    default: return !g.At(n.x, n.y).east;
    }
}

// The cells from `from` to `to`, both included; empty when there is no way.
inline std::vector<Cell> Way(const MazeGrid& g, Cell from, Cell to)
{
    std::map<std::pair<int, int>, Cell> came;
    std::deque<Cell> open{from};
    came[{from.x, from.y}] = from;
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        if (c.x == to.x && c.y == to.y) break;
        for (int dir = 1; dir <= 4; ++dir) {
            const Cell n = Step(c, dir);
            if (!Open(g, c, dir) || came.count({n.x, n.y})) continue;
            came[{n.x, n.y}] = c;
            open.push_back(n);
        }
    }
    if (!came.count({to.x, to.y})) return {};
    std::vector<Cell> way{to};
    while (way.back().x != from.x || way.back().y != from.y) way.push_back(came[{way.back().x, way.back().y}]);
    std::reverse(way.begin(), way.end());
    return way;
}

inline int DirectionBetween(Cell a, Cell b)
{
    if (b.y > a.y) return 1;
    if (b.x > a.x) return 2;
    if (b.y < a.y) return 3;
    return 4;
}

// One tap and the cells its run goes through (the first one after the tapped cell on).
struct TapRun {
    int dir = 0;
    std::vector<Cell> cells;
};

// The run of one tap by the tap maze's rule: on through every cell with exactly two ways.
inline TapRun Run(const MazeGrid& g, Cell from, int dir)
{
    TapRun run{dir, {}};
    Cell c = from;
    int d = dir;
    while (Open(g, c, d)) {
        c = Step(c, d);
        run.cells.push_back(c);
        int ways = 0;
        for (int k = 1; k <= 4; ++k) ways += Open(g, c, k);
        if (ways != 2) break;
        const int back = (d + 1) % 4 + 1; // the way it came in by
        int next = 0;
        for (int k = 1; k <= 4 && !next; ++k)
            if (k != back && Open(g, c, k)) next = k;
        d = next;
    }
    return run;
}

// The taps that take the character from `from` to `to`; a run that passes `to` ends there.
inline std::vector<TapRun> TapsTo(const MazeGrid& g, Cell from, Cell to)
{
    std::vector<TapRun> taps;
    for (Cell at = from; at.x != to.x || at.y != to.y;) {
        const auto way = Way(g, at, to);
        if (way.size() < 2) break;
        TapRun run = Run(g, at, DirectionBetween(way[0], way[1]));
        auto reached = std::find_if(run.cells.begin(), run.cells.end(), [&](Cell c) { return c.x == to.x && c.y == to.y; });
        if (reached != run.cells.end()) run.cells.erase(reached + 1, run.cells.end());
        at = run.cells.back();
        taps.push_back(std::move(run));
    }
    return taps;
}

// The tap maze played through: every key part collected (in passing, too), the run that
// collects the last one cut short there (the jump stops it), then on to the door.
inline std::vector<TapRun> TapMazePlan(const MazeGrid& g, Cell start, std::vector<Cell> keys, Cell door)
{
    std::vector<TapRun> taps;
    Cell at = start;
    auto collect = [&keys](Cell c) {
        keys.erase(std::remove_if(keys.begin(), keys.end(), [c](Cell k) { return k.x == c.x && k.y == c.y; }), keys.end());
    };
    collect(start);
    while (!keys.empty()) {
        const auto way = Way(g, at, keys.front());
        if (way.size() < 2) return taps;
        TapRun run = Run(g, at, DirectionBetween(way[0], way[1]));
        for (size_t i = 0; i < run.cells.size(); ++i) {
            collect(run.cells[i]);
            if (keys.empty()) {
                run.cells.resize(i + 1);
                break;
            }
        }
        at = run.cells.back();
        taps.push_back(std::move(run));
    }
    for (auto& run : TapsTo(g, at, door)) taps.push_back(std::move(run));
    return taps;
}

// The cells where a way turns, and its last cell: a drag goes straight from one to the next.
inline std::vector<Cell> Corners(const std::vector<Cell>& way)
{
    std::vector<Cell> corners;
    for (size_t i = 1; i < way.size(); ++i) {
        const bool last = i + 1 == way.size();
        if (last || DirectionBetween(way[i - 1], way[i]) != DirectionBetween(way[i], way[i + 1])) corners.push_back(way[i]);
    }
    return corners;
}

} // namespace GameContents::Mazes::testing
