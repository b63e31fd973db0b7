#pragma once
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <string>

namespace GameContents::TappableKit {

// How the hand gets from where it shows up to where it releases.
enum class HintTravel {
    None,       // taps on the spot
    SmoothStep, // 0.5 s smooth step between two scene transforms, the end read each frame
    Curve,      // along a curve to a point, and the rolling motion when asked
    Inert,      // a form that never counts: Enable does nothing and no frame is stepped
};

// The idle hint: after `hintTime` without a useful touch a skeleton hand shows up, taps (and in
// the travelling forms moves), releases and vanishes; each Reset counts afresh.
class HintCursor : public engine::Behaviour {
public:
    HintTravel form = HintTravel::None;

    bool _isRolling = false; // the curve form's next hint shows the rolling motion
    engine::Ref<engine::SkeletonGraphic> rigboneAnim;
    engine::Ref<engine::Animation> animation;
    EditorCurve curve;
    float hintTime = 8.0f;
    std::string tapState;
    std::string releaseState;
    engine::AnimationClipPtr appearAnim;
    engine::AnimationClipPtr rollAnim;
    engine::AnimationClipPtr disappearAnim;
    float timeLeft = 8.0f;
    bool _isActive = false;
    bool _isPlaying = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    // The smooth-step form's points are scene transforms.
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;

    template <class V>
    void Fields(V& v)
    {
        if (form == HintTravel::Curve) v("_isRolling", _isRolling);
        v("rigboneAnim", rigboneAnim)("animation", animation);
        if (form == HintTravel::Curve) v("curve", curve);
        v("hintTime", hintTime)("tapState", tapState)("releaseState", releaseState)("appearAnim", appearAnim);
        if (form == HintTravel::Curve) v("rollAnim", rollAnim);
        v("disappearAnim", disappearAnim);
        if (form == HintTravel::SmoothStep) v("startPos", startTransform)("endPos", endTransform);
        else v("startPos", startPos)("endPos", endPos);
    }

    void Enable(bool active);
    void Reset() { timeLeft = hintTime; }
    void SetCurrentHint(engine::Vector3 point) { startPos = point; }
    void SetCurrentHint(engine::Vector3 start, engine::Vector3 end)
    {
        startPos = start;
        endPos = end;
    }
    void ResetStartPos(engine::Transform* transform) { startTransform = transform; }
    void ResetEndPos(engine::Transform* transform) { endTransform = transform; }

    bool IsActive() const { return _isActive; }
    bool IsPlaying() const { return _isPlaying; }

    engine::Routine Help();
    engine::Routine Roll();

protected:
    void Update() override;

private:
    // Hand at the start point, shown, 0.5 s, then the tap animation to its end.
    engine::Routine AppearAndTap();
    engine::Routine Travel();
    engine::Routine PlayTrack(const std::string& state);
    engine::Vector3 StartPoint() const;
};

} // namespace GameContents::TappableKit
