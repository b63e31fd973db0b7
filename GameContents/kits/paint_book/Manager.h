#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PaintableTexture;
class RenderTexture;
class Texture;
class Texture2D;
} // namespace engine

namespace GameContents::PaintBook {

class ToolsManager;

// The painter's hub on the game panel: the brush objects (at most one, the main brush, on at a
// time), the pattern and shine textures the tools put on it, undo over every tile, and the screen
// grab the gallery's save uses.
class Manager : public engine::Behaviour {
public:
    const PaintBookProfile* profile = &OnePictureBook();

    std::vector<std::shared_ptr<engine::Texture2D>> patternsSimple;
    std::vector<std::shared_ptr<engine::Texture2D>> patternsShine;
    std::vector<engine::Vector3> patternsScale;
    engine::Ref<ToolsManager> toolsManager;
    std::vector<engine::Ref<engine::SceneObject>> brushes;
    std::shared_ptr<engine::Texture2D> newTexture;
    std::string textureName;
    // The scrolling-list family's: its picture's paintable texture, whose undo states go each
    // time the panel opens; its colour set-up knows no eraser.
    bool scrollingList = false;
    engine::Ref<engine::PaintableTexture> paintable;

    template <class V>
    void Fields(V& v)
    {
        v("patternsSimple", patternsSimple)("patternsShine", patternsShine)("patternsScale", patternsScale)(
            "brushes", brushes)("textureName", textureName)("paintable", paintable);
    }

    void ActivateMainBrush(bool isTrue);
    void SetColor();
    std::shared_ptr<engine::RenderTexture> SaveOn();
    void Undo();
    // Brush 0 on half a second later; the game does not start it.
    engine::Routine Waiting();
    void DestroyTexture();
    // The scrolling gallery's snapshot: the square of `side` at the origin of the painted texture.
    void SaveOnSquare(engine::PaintableTexture& paintable, int side);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnableMainBrush(bool on);
    void AllBrushesOff();
};

} // namespace GameContents::PaintBook
