#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBehaviour.h"

#include <string>
#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of interface elements. A root canvas in a screen-space mode spans the
// screen: its rectangle is the screen size divided by the scale factor (set by a canvas
// scaler), so that one canvas unit is `scaleFactor` pixels. In overlay mode world units are
// screen pixels; in camera mode the canvas sits `planeDistance` in front of its camera and
// fills its view (a camera mode canvas without a camera acts as an overlay). Disabling the
// canvas hides its elements and takes them out of hit testing.
class Canvas : public UIBehaviour {
public:
    using ComponentKindOf = Canvas;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::Canvas;
    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera component (the renderer's camera type) for camera mode.
    Component* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Component* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas with override sorting uses its own order and layer; otherwise it
    // inherits its parent canvas's.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value)
    {
        if (value == _overrideSorting) return;
        _overrideSorting = value;
        SceneObject::StructureChanged(); // which batch the graphics below draw in
    }
    int SortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool value) { _pixelPerfect = value; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas() const;
    Canvas* ParentCanvas() const;
    // The screen area the canvas covers, in pixels.
    engine::Rect PixelRect() const;

    // The order and layer this canvas draws with (its own or inherited).
    int EffectiveSortingOrder() const;
    int EffectiveSortingLayerID() const;
    // This canvas and every canvas above it are enabled and active.
    bool IsDrawn() const;
    bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
    // The camera used for hit tests and drawing: null for overlay (and camera mode without one).
    Component* EventCamera() const;
    // Whether its root canvas is drawn in screen pixels over everything the cameras draw: laid
    // over the screen, or in camera mode without a camera.
    bool DrawnOverTheWorld() const;

    // Applies screen size, scalers and pending layout to every canvas now.
    static void ForceUpdateCanvases();
    // Root canvases from first drawn to last: camera and world canvases (camera depth, sorting
    // layer, order), then overlays by sorting order; creation order breaks ties.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The canvas an element belongs to: the nearest canvas at or above it.
    static Canvas* CanvasOf(const Transform* transform);

    // Fits a root screen-space canvas to the screen (called by the frame loop and scalers).
    void UpdateRootRect();

    template <class V>
    void Fields(V& v)
    {
        v("_renderMode", _renderMode)("_planeDistance", _planeDistance)("_sortingOrder", _sortingOrder)(
            "_overrideSorting", _overrideSorting)("_sortingLayerId", _sortingLayerId)("_scaleFactor", _scaleFactor)(
            "_referencePixelsPerUnit", _referencePixelsPerUnit)("_pixelPerfect", _pixelPerfect)("_worldCamera",
                                                                                                 _worldCamera);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class UiRuntime;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Component> _worldCamera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _sortingLayerId = 0;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    bool _pixelPerfect = false;
    int _creationIndex;
};

} // namespace engine
