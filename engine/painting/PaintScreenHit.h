#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/core/LayerMask.h"

#include <functional>

namespace engine {

class Camera;

// Turns the held pointer into paint hits for the brushes on its object: every frame the
// pointer is down (mouse button 0 or the first touch) a ray from the camera (the main one
// unless set) finds the 3D collider under it, and the brushes paint there. With a pixel
// interval, the way from the last hit to the pointer is filled with hits that far apart (at
// most `HitLimit()` a frame); once-every-frame paints at the pointer only. A stroke stores an
// undo state of every paintable texture when it starts (unless switched off). A hit switched
// on by a press (in that press's frame) paints that press's stroke.
class PaintScreenHit : public Behaviour {
public:
    enum class Frequency { OnceEveryFrame, PixelInterval, ScaledPixelInterval };

    Frequency GetFrequency() const { return _frequency; }
    void SetFrequency(Frequency f) { _frequency = f; }
    // Pixels between hits along a drag (scaled by the screen's density / 160 for the scaled form).
    float Interval() const { return _interval; }
    void SetInterval(float pixels) { _interval = pixels > 0.5f ? pixels : 0.5f; }
    int HitLimit() const { return _hitLimit; }
    void SetHitLimit(int n) { _hitLimit = n > 0 ? n : 1; }
    bool StoreStates() const { return _storeStates; }
    void SetStoreStates(bool on) { _storeStates = on; }
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    int Layers() const { return _layers; }
    void SetLayers(int mask) { _layers = mask; }

    // Where a stroke may start: a press the filter refuses (one over the interface, say) paints
    // nothing and stores no undo state until the pointer is pressed again. None: everywhere.
    void SetStartFilter(std::function<bool(Vector2 screenPoint)> filter) { _startFilter = std::move(filter); }

    // One hit of this object's brushes at a screen point; true when a surface was hit.
    bool HitScreen(Vector2 screenPoint);
    bool Painting() const { return _down; }

    template <class V>
    void Fields(V& v)
    {
        v("_frequency", _frequency)("_interval", _interval)("_hitLimit", _hitLimit)("_storeStates", _storeStates)(
            "_layers", _layers);
    }
    const char* TypeName() const override { return "PaintScreenHit"; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _down = false; }

private:
    Frequency _frequency = Frequency::PixelInterval;
    float _interval = 10;
    int _hitLimit = 30;
    bool _storeStates = true;
    int _layers = LayerMask::DefaultRaycastLayers;
    Ref<Camera> _camera;
    std::function<bool(Vector2)> _startFilter;
    bool _down = false;
    // Switched on in the frame of a press: that press starts a stroke even when this frame's
    // Update has passed already (or the hit has not started yet).
    bool _pressedAtEnable = false;
    Vector2 _last;
};

} // namespace engine
