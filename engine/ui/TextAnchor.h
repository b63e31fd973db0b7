#pragma once

namespace engine {

// Where content sits in its box: rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 along x (left to right) for column; along y (top to bottom) for row.
inline float AnchorColumn(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float AnchorRow(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

} // namespace engine
