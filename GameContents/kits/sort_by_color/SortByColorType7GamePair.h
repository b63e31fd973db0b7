#pragma once
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace GameContents::SortByColor {

// One hole of a shapes-and-colours pair with its right piece and three wrong ones.
struct PuzzleSetting {
    engine::Ref<engine::SceneObject> Hole;
    engine::Ref<engine::SceneObject> RightPuzzle;
    std::vector<engine::Ref<engine::SceneObject>> WrongPuzzles; // entries 0, 1 and 2

    template <class V>
    void Fields(V& v)
    {
        v("Hole", Hole)("RightPuzzle", RightPuzzle)("WrongPuzzles", WrongPuzzles);
    }
};

// Pieces of a shape and a colour: each hole takes a shape drawn for it, its right piece keeps
// its authored colour, and the wrong pieces differ in colour, in shape or in both. The pieces
// wait in a row below and move up; the holes only fade in and out.
class SortByColorType7GamePair : public SortByColorGamePair {
public:
    float yStart = -500;
    float yEnd = 0;
    float x = 550;
    std::vector<std::shared_ptr<engine::Sprite>> holeShapes; // parallel to shapes
    std::vector<std::shared_ptr<engine::Sprite>> shapes;
    std::vector<std::shared_ptr<engine::Sprite>> colors;
    std::vector<PuzzleSetting> puzzleSettings; // one per hole

    template <class V>
    void Fields(V& v)
    {
        SortByColorGamePair::Fields(v);
        v("yStart", yStart)("yEnd", yEnd)("x", x)("holeShapes", holeShapes)("shapes", shapes)("colors", colors)(
            "puzzleSettings", puzzleSettings);
    }

    using MiniGamePairController::Init;
    void InnerInit(const PuzzleSetting& setting, int shapeIndex);
    // The object's image shows `shape`, the image on its first child `colour`, each at native size.
    static void UpdateImages(engine::SceneObject* object, const std::shared_ptr<engine::Sprite>& shape,
                             const std::shared_ptr<engine::Sprite>& colour);

protected:
    void Init() override;
    engine::Routine TakeNewGamePair() override;
    engine::Routine InnerTakeNewGamePair() override;
    engine::Routine ActionBeforeEndStageAsync() override;
};

} // namespace GameContents::SortByColor
