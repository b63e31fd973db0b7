#pragma once

namespace engine {
class SceneObject;
class Image;
} // namespace engine

namespace KernUtils {

// The legacy progress bars: an object whose child "progress" carries the filled image, shown
// through a canvas group.
inline constexpr const char* ProgressChildName = "progress";
engine::Image* ProgressFill(engine::SceneObject* bar);
// Adds the canvas group (alpha 0) that keeps the bar invisible until progress arrives.
void HideProgressBar(engine::SceneObject* bar);
// Shows the bar and sets its fill.
void ShowProgressOn(engine::SceneObject* bar, float progress);

} // namespace KernUtils
