#pragma once

namespace engine {

class RectTransform;

// Rebuilds layouts: computes the layout input of every element bottom-up and lets groups and
// fitters set rectangles top-down, horizontally and then vertically. Changes mark the layout
// root (the topmost rectangle of a chain of layout groups) dirty; dirty roots rebuild before
// the event system runs and after LateUpdate, or at once on request.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void RebuildDirty();
};

} // namespace engine
