#pragma once
#include "engine/core/Vector.h"

namespace PelloMi::RectSaver {

// The layout of one interface rectangle as the saver keeps it. Of the three-dimensional
// anchored position only x and y are kept.
struct RectProperty {
    engine::Vector2 pivot;
    engine::Vector2 anchoredPosition;
    engine::Vector2 anchorMax;
    engine::Vector2 anchorMin;
    engine::Vector2 offsetMax;
    engine::Vector2 offsetMin;
    engine::Vector2 sizeDelta;
    engine::Vector2 anchoredPosition3D;
};

} // namespace PelloMi::RectSaver
