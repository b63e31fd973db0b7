#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class RectTransform;

// Base of the interface components: a behaviour that hears about its rectangle, its place in
// the hierarchy and the canvas groups above it.
class UIBehaviour : public Behaviour {
public:
    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return IsActiveAndEnabled(); }
    RectTransform* GetRectTransform() const;

    // Called by the rect transform and canvas groups; public so those can reach them.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
    virtual void OnCanvasGroupChanged() {}
    // Sends OnCanvasGroupChanged to every interface behaviour under `root`.
    static void BroadcastCanvasGroupChanged(SceneObject* root);
};

} // namespace engine
