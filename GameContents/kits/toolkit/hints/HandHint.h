#pragma once
#include "GameContents/kits/toolkit/anim/SkeletonGraphicTrackSetter.h"
#include "GameContents/kits/toolkit/hints/HintTarget.h"

#include "engine/async/CancellationToken.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace GameContents::Toolkit {

// The hint hand: after an idle delay it shows the gesture from the first registered pair's
// first transform to its second, and repeats until the hints are paused.
class HandHint : public SkeletonGraphicTrackSetter {
public:
    float animationDuration = 1.5f;
    int delayHint = 1; // milliseconds
    std::string tap = "tap";
    std::string release = "release";

    template <class V>
    void Fields(V& v)
    {
        SkeletonGraphicTrackSetter::Fields(v);
        v("animationDuration", animationDuration)("delayHint", delayHint)("tap", tap)("release", release);
    }

    int ShowingsStarted() const { return _showings; }
    // Resumes the module's hints: every hand starts its idle delay again (scenes wire it to
    // their controls).
    void ResetTime();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Disable();
    void Enable();
    void Restart();
    engine::Routine Routine(engine::CancellationToken token);
    void Show(const HintTarget::Pair& pair, engine::CancellationToken token);

    engine::CancellationTokenSource _cancellationTokenSource;
    engine::Sequence _sequence;
    int _showings = 0;
};

} // namespace GameContents::Toolkit
