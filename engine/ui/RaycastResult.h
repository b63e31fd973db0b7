#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class IRaycaster;

// One object under a screen point, with what orders it against the others: the ray caster
// that found it, its sorting layer and order, its depth within its canvas and its distance.
struct RaycastResult {
    Ref<SceneObject> sceneObject;
    // The caster that produced the hit; valid only while the hits of this frame are sorted
    // and delivered (do not keep it).
    IRaycaster* module = nullptr;
    float distance = 0;
    float index = 0;
    int depth = 0;
    // What the depth counts in: the canvas whose draw order it is (nested canvases that do not
    // sort on their own share their parent's); null where depth orders one caster's hits only.
    const void* depthOrder = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool IsValid() const { return module != nullptr && sceneObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace engine
