/*
 * Tweens the object's scale on pointer events, with each target computed from the scale stored in
 * Awake.
 */
#include "apptoolkit/uikit/widgets/DownUpScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void DownUpScaler::Awake()
{
    _button = GetComponent<engine::Button>();
    _originScale = _useOriginalScale ? GetTransform()->LocalScale() : engine::Vector3::One();
}

void DownUpScaler::OnPointerDown(engine::PointerEventData&)
{
    // A disabled button gives no press effect, while an object without a Button still scales.
    if (_button && !_button->IsInteractable()) return;
    engine::DOScale(GetTransform(), _originScale * _scale, _time).SetEase(engine::Ease::OutSine);
}

void DownUpScaler::OnPointerUp(engine::PointerEventData&) { Restore(); }

// Leaving restores the scale even if nothing was pressed; the tween then ends at the resting
// scale.
void DownUpScaler::OnPointerExit(engine::PointerEventData&) { Restore(); }

void DownUpScaler::Restore() { engine::DOScale(GetTransform(), _originScale, _time).SetEase(engine::Ease::InSine); }

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
