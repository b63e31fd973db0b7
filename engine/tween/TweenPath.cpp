/*
 * Runs the object's waypoints as one path tween and keeps its handle, so that replaying or
 * destroying the object ends the running path first.
 */
#include "engine/tween/TweenPath.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void TweenPath::Start()
{
    if (autoPlay) Play();
}

void TweenPath::OnDestroy() { Kill(); }

PathTween TweenPath::Play()
{
    // Runs before the waypoint check, so playing with an empty list still stops the old path and
    // returns an empty handle.
    Kill();
    if (waypoints.empty()) {
        Log::Warning("TweenPath: " + Name() + " has no waypoints");
        return {};
    }
    _tween = isLocal ? DOLocalPath(GetTransform(), waypoints, duration, pathType)
                     : DOPath(GetTransform(), waypoints, duration, pathType);
    _tween.SetEase(ease);
    return _tween;
}

void TweenPath::Kill()
{
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

bool TweenPath::IsPlaying() const { return _tween.IsPlaying(); }

} // namespace engine
