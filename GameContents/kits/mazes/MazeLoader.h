#pragma once
#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/MazeCell.h"

#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include <functional>
#include <vector>

namespace GameContents::Mazes {

// Builds the grid of floors and walls when it starts, generates the maze in it and announces
// it. The tap maze's form also places the character, the door and the key parts first.
class MazeLoader : public Toolkit::ToolkitBehaviour {
public:
    int columns = 0;
    int rows = 0;
    engine::Ref<engine::SceneObject> wall;
    engine::Ref<FloorCell> floor;
    engine::Ref<engine::Transform> wallHolder;
    engine::Ref<engine::Transform> floorHolder;
    engine::Ref<engine::Transform> character, door, key1, key2, key3, key4;
    float size = 2; // distance between cell centres when built, world units
    engine::Vector3 startPosition; // the maze's centre (tap maze)
    std::vector<engine::Ref<engine::SceneObject>> _wallObjList;
    bool _isOverrideWallScales = false;
    float _overrideWallScaleX = 1;

    template <class V>
    void Fields(V& v)
    {
        v("columns", columns)("rows", rows)("wall", wall)("floor", floor)("wallHolder", wallHolder)(
            "floorHolder", floorHolder)("character", character)("door", door)("key1", key1)("key2", key2)(
            "key3", key3)("key4", key4)("size", size)("startPosition", startPosition)("_wallObjList", _wallObjList)(
            "_isOverrideWallScales", _isOverrideWallScales)("_overrideWallScaleX", _overrideWallScaleX);
    }

    const std::shared_ptr<MazeGrid>& Grid() const { return mazeCells; }

    void InitializeMaze();
    void InitializePositions(float x0, float y0, float z0);
    // Puts `obj` on a random cell of the columns and rows given (inclusive; an empty range gives
    // its lower end), then calls `placed` with that cell.
    void SetPosition(engine::Transform* obj, int fromX, int toX, int fromY, int toY, float x0, float y0, float z0,
                     const std::function<void(engine::Vector2Int)>& placed);
    void OverrideWallScales();

protected:
    void Start() override;

private:
    bool TapForm();
    engine::SceneObject* Place(engine::SceneObject* original, engine::Vector3 at, bool turned, engine::Transform* holder);

    std::shared_ptr<MazeGrid> mazeCells;
};

} // namespace GameContents::Mazes
