#pragma once
#include "GameContents/mazes/FloorCell.h"
#include "GameContents/mazes/MazeCell.h"

#include "GameContents/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Mazes {

// Builds the grid of floors and walls when it starts, generates the maze in it and announces
// it to the path finder.
class MazeLoader : public Toolkit::ToolkitBehaviour {
public:
    int columns = 0;
    int rows = 0;
    engine::Ref<engine::SceneObject> wall;
    engine::Ref<FloorCell> floor;
    engine::Ref<engine::Transform> wallHolder;
    engine::Ref<engine::Transform> floorHolder;
    float size = 2; // distance between cell centres when built, world units

    template <class V>
    void Fields(V& v)
    {
        v("columns", columns)("rows", rows)("wall", wall)("floor", floor)("wallHolder", wallHolder)(
            "floorHolder", floorHolder)("size", size);
    }

    const std::shared_ptr<MazeGrid>& Grid() const { return mazeCells; }

protected:
    void Start() override;

private:
    void InitializeMaze();
    engine::SceneObject* Place(engine::SceneObject* original, engine::Vector3 at, bool turned, engine::Transform* holder);

    std::shared_ptr<MazeGrid> mazeCells;
};

} // namespace GameContents::Mazes
