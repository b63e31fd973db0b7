#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {
class BezierPath;
}

namespace GameContents::ColorSortKit {

// The hint hand: one picture and five motion shapes, each a sequence of awaited tweens that
// refuses to start while another runs.
class HintController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _hintImage;

    template <class V>
    void Fields(V& v)
    {
        v("_hintImage", _hintImage);
    }

    bool IsBusy() const { return _isBusy; }

    void ShowHint(engine::Transform* from, engine::Transform* to, float showHideDuration, float moveDuration);
    void ShowHint(engine::Vector3 from, engine::Vector3 to, float showHideDuration, float moveDuration);
    void ShowHintZigZag(engine::Transform* from, engine::Transform* first, engine::Transform* second,
                        engine::Transform* final, float showHideDuration, float moveDuration);
    void ShowHint(engine::Vector3 from, engine::Vector3 first, engine::Vector3 second, engine::Vector3 final,
                  float showHideDuration, float moveDuration);
    void ShowHintInTwoPoinWitoutMoving(engine::Vector3 from, engine::Vector3 to);
    void ShowHintInOnePoinWitoutMoving(engine::Vector3 to);
    void ShowHintInPath(engine::Transform* from, engine::BezierPath* path, float duration);
    // Only the picture goes: a running sequence ends unseen, busy until then.
    void HideHint();
    void HideSpriteHint() { HideHint(); }

    // The vertices a path hint from `from` follows: from the closest time's vertex to the end.
    static std::vector<engine::Vector3> PathPoints(engine::Vector3 from, const engine::BezierPath& path);

private:
    // The common frame: busy, picture on at alpha 0, the hand at `start`.
    bool Begin(engine::Vector3 start);
    void End();
    engine::Routine ActivateHint(engine::Vector3 from, engine::Vector3 to, float showHide, float move);
    engine::Routine ActivateHintZigZag(engine::Vector3 from, engine::Vector3 first, engine::Vector3 second,
                                       engine::Vector3 final, float showHide, float move);
    engine::Routine ActivateHintInTwoPoinWitoutMoving(engine::Vector3 from, engine::Vector3 to);
    engine::Routine ActivateHintInOnePoinWitoutMoving(engine::Vector3 to);
    engine::Routine ActivateHintInPathMoving(std::vector<engine::Vector3> points, float duration);
    // Fade in, press, release, fade out at the hand's place.
    engine::Routine TapInPlace(float each);
    engine::Routine Fade(float alpha, float duration);
    engine::Routine Press(float scale, float duration);
    engine::Routine MoveTo(engine::Vector3 to, float duration);

    bool _isBusy = false;
};

} // namespace GameContents::ColorSortKit
