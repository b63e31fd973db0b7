/*
 * Measures a path once and then walks it by the fraction of its length covered. When the tween
 * starts, PathCore puts the target's current position in front of the waypoints and has
 * PathGeometry build tables of cumulative length. Each step then looks up the point for the eased
 * ratio, sets the position, turns the target if asked to, and reports a change of waypoint. The
 * tables are not updated later, so changes to the waypoints after startup have no effect.
 */
#include "engine/tween/detail/PathCore.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine::detail {

void PathGeometry::Build(std::vector<Vector3> points, PathType type, bool closed, int resolution)
{
    _type = type;
    // A single point is never treated as closed; Control would otherwise take a remainder by zero.
    _closed = closed && points.size() > 1;
    _resolution = std::max(1, resolution);
    if (_closed && !(points.back() == points.front())) points.push_back(points.front());
    _points = std::move(points);
    // A straight segment is measured exactly by its two ends, while a curve is approximated by
    // short chords.
    _samplesPerSegment = _type == PathType::Linear ? 1 : _resolution;
    _lengths.clear();
    _waypointLengths.clear();
    _length = 0;
    if (_points.empty()) return;
    _lengths.push_back(0);
    _waypointLengths.push_back(0);
    // Adds one length per sample and one per waypoint. Three points at 10 samples per segment give
    // 21 entries in _lengths and 3 in _waypointLengths, counting the leading zeros.
    for (size_t s = 0; s + 1 < _points.size(); ++s) {
        Vector3 prev = _points[s];
        for (int j = 1; j <= _samplesPerSegment; ++j) {
            Vector3 p = SegmentPoint(s, float(j) / float(_samplesPerSegment));
            _length += Vector3::Distance(prev, p);
            _lengths.push_back(_length);
            prev = p;
        }
        _waypointLengths.push_back(_length);
    }
}

Vector3 PathGeometry::Control(long index) const
{
    const long n = long(_points.size());
    if (_closed) {
        // The last point repeats the first: wrap over the n - 1 distinct points.
        long m = n - 1;
        // The second remainder brings negative indices into range: with 5 stored points m is 4,
        // and index -1 becomes 3, the last distinct point.
        return _points[size_t(((index % m) + m) % m)];
    }
    // An open path has no neighbour beyond its ends, so the next point inward is mirrored through
    // the end point. This needs two points, which any segment guarantees.
    if (index < 0) return _points[0] * 2.0f - _points[1];
    if (index >= n) return _points[size_t(n - 1)] * 2.0f - _points[size_t(n - 2)];
    return _points[size_t(index)];
}

Vector3 PathGeometry::SegmentPoint(size_t segment, float u) const
{
    const Vector3& a = _points[segment];
    const Vector3& b = _points[segment + 1];
    if (_type == PathType::Linear) return Vector3::LerpUnclamped(a, b, u);
    Vector3 p0 = Control(long(segment) - 1), p3 = Control(long(segment) + 2);
    float u2 = u * u, u3 = u2 * u;
    // The uniform Catmull-Rom cubic: it gives a at u = 0 and b at u = 1, so the curve passes
    // through every waypoint.
    return (a * 2.0f + (b - p0) * u + (p0 * 2.0f - a * 5.0f + b * 4.0f - p3) * u2 +
            (a * 3.0f - p0 - b * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 PathGeometry::Evaluate(float t) const
{
    if (_points.empty()) return {};
    // With no length to divide up, the value stays at the first point and switches to the last at
    // the end.
    if (_points.size() == 1 || _length <= 0) return t >= 1 ? _points.back() : _points.front();
    if (t <= 0) return _points.front();
    if (t >= 1) return _points.back();
    const float s = t * _length;
    // Finds the first sample beyond s. With linear lengths 0, 3, 10 and t = 0.5, s is 5, so hi =
    // 2, lo = 1 and f = 2/7 of the second segment. The first entry is 0 and s is positive, so hi
    // is at least 1.
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), s);
    size_t hi = size_t(it - _lengths.begin());
    if (hi >= _lengths.size()) return _points.back();
    size_t lo = hi - 1;
    float span = _lengths[hi] - _lengths[lo];
    float f = span > 0 ? (s - _lengths[lo]) / span : 0;
    // Turns the sample number back into segment and position: at 10 samples per segment, sample 23
    // is sample 3 of segment 2.
    size_t segment = lo / size_t(_samplesPerSegment);
    size_t j = lo % size_t(_samplesPerSegment);
    float u = (float(j) + f) / float(_samplesPerSegment);
    return SegmentPoint(segment, u);
}

int PathGeometry::WaypointAt(float t) const
{
    if (_waypointLengths.empty()) return 0;
    const float s = std::clamp(t, 0.0f, 1.0f) * _length;
    // The small margin counts a waypoint as passed when rounding leaves s just short of it.
    auto it = std::upper_bound(_waypointLengths.begin(), _waypointLengths.end(), s + 1e-5f);
    return std::max(0, int(it - _waypointLengths.begin()) - 1);
}

Quaternion PathCore::Facing(Vector3 d) const
{
    switch (mode) {
    case PathMode::Full3D: return Quaternion::LookRotation(d, up);
    case PathMode::Sidescroller2D: return Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * Maths::Rad2Deg);
    // The angle is measured from the x axis, but here the y axis must follow the path. A direction
    // straight up gives 90 - 90 = 0, no turn.
    case PathMode::TopDown2D: return Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * Maths::Rad2Deg - 90.0f);
    case PathMode::Ignore: break;
    }
    return Quaternion::Identity();
}

bool PathCore::Startup()
{
    if (!getter || !setter) return false;
    if (waypoints.empty()) {
        Log::Warning("Tween: a path needs at least one waypoint");
        return false;
    }
    Vector3 start = getter();
    std::vector<Vector3> points;
    points.reserve(waypoints.size() + 2);
    // The start becomes point 0, so waypoint indices reported later are one higher than those in
    // waypoints, and a closed path returns to the start, not to the first waypoint.
    points.push_back(start);
    for (const Vector3& w : waypoints) points.push_back(relative ? start + w : w);
    _path.Build(std::move(points), type, closed, resolution);
    // The speed can become a time only now that the length is known: a length of 20 at speed 5
    // takes 4 seconds.
    if (speedBased) duration = duration > 0 ? _path.Length() / duration : 0;
    return true;
}

void PathCore::Apply(double ratio, int, bool fire)
{
    const float t = ratio >= 1.0 ? 1.0f : Eased(ratio);
    const Vector3 p = _path.Evaluate(t);
    setter(snapping ? Vector3(std::round(p.x), std::round(p.y), std::round(p.z)) : p);
    // The setter is outside code and may have killed this tween, which empties the functions used
    // below.
    if (!alive) return;
    if (rotationSetter && mode != PathMode::Ignore && look != LookKind::None) {
        Vector3 dir;
        if (look == LookKind::Point) {
            dir = lookPoint - p;
        } else {
            const float ahead = std::max(lookAhead, 0.0001f);
            // Near the end there is no path left ahead, so the direction is taken from a point
            // behind. It still points forward, and the target does not flip on arrival.
            dir = t + ahead <= 1.0f ? _path.Evaluate(t + ahead) - p : p - _path.Evaluate(t - ahead);
        }
        // A direction of almost no length has no usable angle, so the last rotation is kept.
        if (dir.SqrMagnitude() > 1e-10f) rotationSetter(Facing(dir));
    }
    if (fire && callbacks && callbacks->onWaypointChange) {
        int w = _path.WaypointAt(t);
        // Only the waypoint reached is reported: a step from 1 to 3 calls back once, with 3.
        // Starting from -1 lets the start point itself be reported as 0.
        if (w != _waypoint) {
            _waypoint = w;
            auto fn = callbacks->onWaypointChange; // may be replaced while it runs
            try {
                (*fn)(w);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in tween OnWaypointChange: ") + e.what());
            }
        }
    }
}

} // namespace engine::detail
