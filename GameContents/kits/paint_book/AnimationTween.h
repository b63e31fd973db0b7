#pragma once
#include "engine/core/Vector.h"

#include <optional>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace GameContents::PaintBook {

// The drawing screen's tween recipes: the panels that slide away while the child paints, the
// palette pop-up, the arrow beside the chosen tool and that tool's rise.
class AnimationTween {
public:
    static constexpr float DURATION_MOVE = 0.1f;
    static constexpr float DURATION_MOVE_ARROW = 0.3f;
    static constexpr float UP_DONW_DURATION = 0.3f;
    static constexpr float PANEL_DURATION = 0.3f;

    // The panels' resting local x, fixed by their first closing for the rest of the run.
    static std::optional<int> posToolsX;
    static std::optional<int> posButton;

    static void MoveToolsOpen(engine::Transform* transform);
    static void MoveToolsCloset(engine::Transform* transform);
    static void MoveButtonOpen(engine::Transform* transform);
    static void MoveButtonCloset(engine::Transform* transform);
    // Both panels of the drawing screen out of the way while the child paints, or back; either may
    // be missing.
    static void SlidePanels(engine::SceneObject* tools, engine::SceneObject* buttons, bool open);
    static void OpenPalette(engine::Transform* transform);
    static void ClosedPalette(engine::Transform* transform);
    static void ArrowMove(engine::Transform* transform, engine::Vector3 position);
    static void ItemUp(engine::Transform* transform);
    static void ItemDown(engine::Transform* transform);
};

} // namespace GameContents::PaintBook
