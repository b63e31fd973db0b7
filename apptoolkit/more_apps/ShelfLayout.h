#pragma once

namespace engine {
class Registry;
class Scene;
class SceneObject;
} // namespace engine

namespace PelloMi::MoreApps {

class ShelfCanvasController;
class ShelfForParents;

// The shelf's screens as the editor lays them out: the shelf scene with its two designs, the
// shelf button of a menu canvas and the shelf view of a parents' page.
struct ShelfLayout {
    static constexpr const char* ButtonName = "ShelfButton";
    // The menu's corner the shelf button takes: its margin from the left edge and its side.
    static constexpr float ButtonMargin = 40;
    static constexpr float ButtonSide = 260;
    static constexpr const char* BigBannerButtonName = "BigBannerGetNow";
    static constexpr const char* TileButtonName = "GetNowButton";
    static constexpr const char* CloseButtonName = "CloseButton";

    // The scene "ShelfScene".
    static void BuildScene(engine::Scene& scene);
    // The shelf button at the bottom left of a menu canvas.
    static ShelfCanvasController* BuildShelfButton(engine::SceneObject* canvas);
    // The shelf view filling a parents' page.
    static ShelfForParents* BuildParentsView(engine::SceneObject* page);
};

// The shelf's component types and its scene.
void RegisterShelfTypes(engine::Registry& registry);

} // namespace PelloMi::MoreApps
