#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

#include <cmath>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

// An aid for laying levels out: snaps its object's local position to a grid. Play never calls it.
class SnapGrid : public engine::Behaviour {
public:
    engine::Vector3 gridSize{0, 0, 0};

    template <class V>
    void Fields(V& v)
    {
        v("gridSize", gridSize);
    }

    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4); an axis without a cell size stays.
    void SnapToGrid()
    {
        const engine::Vector3 p = GetTransform()->LocalPosition();
        auto snap = [](float value, float cell) { return cell == 0 ? value : std::nearbyint(value / cell) * cell; };
        GetTransform()->SetLocalPosition({snap(p.x, gridSize.x), snap(p.y, gridSize.y), snap(p.z, gridSize.z)});
    }
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
