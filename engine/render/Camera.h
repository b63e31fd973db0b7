#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/core/Bounds.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene along the transform's forward axis (+z), orthographic by default.
// Screen points are pixels from the bottom left of the screen (or of the target texture);
// viewport points run from 0 to 1 over the camera's rect; a screen point's z is the distance
// in front of the camera.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first active and enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Every active and enabled camera, in creation order.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount() { return int(AllCameras().size()); }

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    // Half the view height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical field of view in degrees (perspective cameras).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Width / height; follows the pixel rect unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float d) { _near = d; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float d) { _far = d; }
    // Cameras render from the lowest depth up.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // The normalised part of the target the camera draws into.
    Rect ViewportRect() const { return _rect; }
    void SetViewportRect(Rect r) { _rect = r; }
    Rect PixelRect() const;
    int PixelWidth() const { return int(PixelRect().width); }
    int PixelHeight() const { return int(PixelRect().height); }
    // Renders into this texture instead of the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    // Whether the camera skips what scene geometry hides; kept for the games that switch it, it
    // culls nothing here.
    bool UseOcclusionCulling() const { return _useOcclusionCulling; }
    void SetUseOcclusionCulling(bool on) { _useOcclusionCulling = on; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // World units per screen pixel at the camera's focus (orthographic) or at distance 1.
    float UnitsPerPixel() const;

    // Draws this camera alone into its target texture (or the screen buffer) now.
    void Render();

    template <class V>
    void Fields(V& v)
    {
        v("_orthographic", _orthographic)("_orthographicSize", _orthographicSize)("_fieldOfView", _fieldOfView)(
            "_depth", _depth)("_cullingMask", _cullingMask)("_backgroundColor", _background)("_near", _near)(
            "_far", _far)("_useOcclusionCulling", _useOcclusionCulling);
    }
    const char* TypeName() const override { return "Camera"; }

private:
    // Camera-space point (x right, y up, z forward) of a viewport point.
    Vector3 ViewportToCamera(Vector3 viewport) const;

    bool _orthographic = true;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _aspect = 0; // 0: from the pixel rect
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0;
    int _cullingMask = -1;
    bool _useOcclusionCulling = true;
    Color _background{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Rect _rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> _target;
};

} // namespace engine
