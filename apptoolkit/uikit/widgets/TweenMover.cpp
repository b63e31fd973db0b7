#include "apptoolkit/uikit/widgets/TweenMover.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void TweenMover::Show() { MoveTo(_appearPosition, _appearEase); }

void TweenMover::Hide() { MoveTo(_hidePosition, _hideEase); }

void TweenMover::MoveTo(engine::Vector3 target, engine::Ease ease)
{
    // The axis comes from the two stored positions, not from the target, so Show and Hide share
    // it. Positions (0, 0) and (0, -5) move along y; if both coordinates differ, only x moves.
    if (_appearPosition.x != _hidePosition.x) engine::DOMoveX(GetTransform(), target.x, _duration).SetEase(ease);
    else engine::DOMoveY(GetTransform(), target.y, _duration).SetEase(ease);
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
