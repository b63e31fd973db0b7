#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenTypes.h"

#include <vector>

namespace engine {

// A waypoint path laid out in the editor on an object: its points, how long the whole path
// takes and its ease, played as one tween of the object's transform. The points can be
// replaced before the next play.
class TweenPath : public Behaviour {
public:
    std::vector<Vector3> waypoints;
    float duration = 1;
    Ease ease = Ease::Linear;
    PathType pathType = PathType::Linear;
    bool isLocal = false;
    bool autoPlay = false;

    template <class V>
    void Fields(V& v)
    {
        v("waypoints", waypoints)("duration", duration)("ease", ease)("pathType", pathType)("isLocal", isLocal)(
            "autoPlay", autoPlay);
    }

    // Starts the path from where the object stands; a path still running is killed first.
    PathTween Play();
    void Kill();
    bool IsPlaying() const;
    void SetWaypoints(std::vector<Vector3> points) { waypoints = std::move(points); }
    PathTween Current() const { return _tween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PathTween _tween;
};

} // namespace engine
