#pragma once
#include "GameContents/kits/connect_the_dots/FadeTimes.h"

#include "engine/anim/RuntimeAnimatorController.h"

namespace GameContents::ConnectTheDots {

// What every connect-the-dots game sets of its pictures: the fades in seconds, the wait from
// a tap to the next target, and the approval animation.
class PictureSettings {
public:
    float _lineFadeMaxTime = 0;
    float _commonFadeMinTime = 0;
    float _outlineFadeMaxTime = 0;
    float _shadowFadeMaxTime = 0;
    float _coloredFadeMaxTime = 0;
    float _waitBeforNextTime = 0;
    engine::RuntimeAnimatorControllerPtr _shapeApproveAnim;

    template <class V>
    void Fields(V& v)
    {
        v("_lineFadeMaxTime", _lineFadeMaxTime)("_commonFadeMinTime", _commonFadeMinTime)(
            "_outlineFadeMaxTime", _outlineFadeMaxTime)("_shadowFadeMaxTime", _shadowFadeMaxTime)(
            "_coloredFadeMaxTime", _coloredFadeMaxTime)("_waitBeforNextTime", _waitBeforNextTime)(
            "_shapeApproveAnim", _shapeApproveAnim);
    }

    float LineFadeMaxTime() const { return _lineFadeMaxTime; }
    float CommonFadeMinTime() const { return _commonFadeMinTime; }
    float OutlineFadeMaxTime() const { return _outlineFadeMaxTime; }
    float ShadowFadeMaxTime() const { return _shadowFadeMaxTime; }
    float ColoredFadeMaxTime() const { return _coloredFadeMaxTime; }
    float WaitBeforNextTime() const { return _waitBeforNextTime; }
    const engine::RuntimeAnimatorControllerPtr& ShapeApproveAnim() const { return _shapeApproveAnim; }
    // The times a picture hands its dots and lines.
    FadeTimes Times() const { return {_lineFadeMaxTime, _commonFadeMinTime, _coloredFadeMaxTime}; }
};

} // namespace GameContents::ConnectTheDots
