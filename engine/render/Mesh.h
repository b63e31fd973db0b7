#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/core/Bounds.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangles with positions, texture coordinates and optional colours. Triangles wind
// clockwise seen from their front (the engine's left-handed convention).
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors; // empty: white
    std::vector<int> triangles;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Bounds GetBounds() const;
    // Every index in range and a whole number of triangles.
    bool IsValid() const;

    // A 1 x 1 square in the XY plane centred on the origin, facing -z, uv 0..1.
    static std::shared_ptr<Mesh> Quad();

private:
    std::string _name;
};

} // namespace engine
