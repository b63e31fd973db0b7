/*
 * Toggles the popup's scene object around a scale tween: Show activates it before growing the
 * window from zero, and Hide deactivates it only once the shrink has ended. Without a window both
 * switch at once.
 */
#include "apptoolkit/uikit/widgets/Popup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void Popup::Awake() { GetSceneObject()->SetActive(false); }

void Popup::Show()
{
    GetSceneObject()->SetActive(true);
    if (!_window) return;
    _window->SetLocalScale(engine::Vector3::Zero());
    engine::DOScale(_window.Get(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void Popup::Hide()
{
    if (!_window) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // The tween can outlive the popup, so the callback checks this reference first.
    engine::Ref<Popup> self(this);
    engine::DOScale(_window.Get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->GetSceneObject()->SetActive(false);
    });
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
