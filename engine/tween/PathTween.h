#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

namespace detail {
class PathCore;
}

// A tween along a path through waypoints (DOPath, DOLocalPath), with the path's options.
class PathTween final : public TweenSettings<PathTween> {
public:
    PathTween() = default;
    explicit PathTween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}

    // Goes back to the start point at the end.
    PathTween& SetClosed(bool closed = true);
    // Turns the target to face along the path, looking `lookAhead` (a fraction of the path)
    // ahead, in the path's mode (Full3D, TopDown2D, Sidescroller2D).
    PathTween& SetLookAhead(float lookAhead = 0.01f);
    // Turns the target to face `point` while it moves.
    PathTween& SetLookAt(Vector3 point);
    PathTween& SetUp(Vector3 up);
    PathTween& SetPathMode(PathMode mode);
    // Called with the index of the waypoint just passed (0 is the start point).
    PathTween& OnWaypointChange(std::function<void(int)> callback);

private:
    detail::PathCore* Path(const char* what) const;
};

} // namespace engine
