#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Tweens laid out in the editor on one object, each under an id. They are built when the
// component starts (or is first asked to restart), paused at their start unless set to play then, and kept after they end so
// that they can be restarted by id ("IN", "OUT") as often as needed.
class TweenAnimation : public Behaviour {
public:
    enum class Kind { LocalMove, AnchorPos, Scale, Rotate, Fade, Path };

    struct Entry {
        std::string id;
        Kind kind = Kind::Fade;
        // The animated object; none means this component's own.
        Ref<SceneObject> target;
        // The end value: x (and y, z) for moves, scales and rotations, x alone for a fade.
        Vector3 endValue;
        // A path's world waypoints, passed in order from where the target stands at the start
        // (straight segments); the other kinds ignore them.
        std::vector<Vector3> waypoints;
        // Plays from `fromValue` to the value the target has when the tweens are built.
        bool isFrom = false;
        Vector3 fromValue;
        float duration = 1;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool autoPlay = false;
        bool ignoreTimeScale = false;

        template <class V>
        void Fields(V& v)
        {
            v("id", id)("kind", kind)("target", target)("endValue", endValue)("waypoints", waypoints)("isFrom", isFrom)("fromValue", fromValue)(
                "duration", duration)("delay", delay)("ease", ease)("loops", loops)("loopType", loopType)(
                "autoPlay", autoPlay)("ignoreTimeScale", ignoreTimeScale);
        }
    };

    std::vector<Entry> tweens;

    // Restarts, from their start values, every tween with this id; the number restarted.
    int RestartById(const std::string& id);
    // Every tween with this id jumps to its end.
    int CompleteById(const std::string& id);
    // The built tweens of this id (empty before the component starts).
    std::vector<Tween> TweensById(const std::string& id) const;
    // The waypoints of the first path entry; none when there is no path.
    const std::vector<Vector3>* PathWaypoints() const;
    // Restarts every path entry from its start; the number restarted.
    int RestartPaths();

    template <class V>
    void Fields(V& v)
    {
        v("tweens", tweens);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    Tween Make(const Entry& entry);

    std::vector<Tween> _made; // parallel to tweens
};

} // namespace engine
