#pragma once
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <vector>

namespace engine::detail {

// A path through points, walked at constant speed: positions are looked up by the fraction of
// the path's length. Curves are measured with `resolution` samples per segment.
class PathGeometry {
public:
    void Build(std::vector<Vector3> points, PathType type, bool closed, int resolution);
    // The point at fraction t (0..1, clamped) of the length.
    Vector3 Evaluate(float t) const;
    float Length() const { return _length; }
    // Index of the last waypoint passed at fraction t (0 = the start point).
    int WaypointAt(float t) const;
    const std::vector<Vector3>& Points() const { return _points; }

private:
    Vector3 SegmentPoint(size_t segment, float u) const;
    Vector3 Control(long index) const;

    std::vector<Vector3> _points; // the start point, then the waypoints (and the start again when closed)
    PathType _type = PathType::Linear;
    bool _closed = false;
    int _resolution = 10;
    // Cumulative length at each sample: sample j of segment s is at s * samplesPerSegment + j.
    std::vector<float> _lengths;
    std::vector<float> _waypointLengths;
    int _samplesPerSegment = 1;
    float _length = 0;
};

// Moves a position along a path that begins where the target is when the tween starts.
class PathCore final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::function<void(Quaternion)> rotationSetter; // for orientation; may be empty
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;
    bool closed = false;

    enum class LookKind { None, Ahead, Point };
    LookKind look = LookKind::None;
    float lookAhead = 0.01f;
    Vector3 lookPoint;
    Vector3 up = Vector3::Up();

    const PathGeometry& Geometry() const { return _path; }
    // The rotation that faces `direction` in this path's mode.
    Quaternion Facing(Vector3 direction) const;

protected:
    bool Startup() override;
    void Apply(double ratio, int loopIndex, bool callbacks) override;
    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
        rotationSetter = nullptr;
    }

private:
    PathGeometry _path;
    int _waypoint = -1;
};

} // namespace engine::detail
