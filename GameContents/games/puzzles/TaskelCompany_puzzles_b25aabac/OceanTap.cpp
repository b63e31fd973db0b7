/*
 * Turns a release on an object into a find and shows it. OnPointerUp marks the object, updates the
 * controller, animates the shelf picture, has the controller arm the next hint and then picks one
 * of the two Visualize methods. Its order matters, since the controller reads both the progress
 * and the pressed mark.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanTap.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::TaskelCompany_puzzles_b25aabac {

void OceanTap::Start()
{
    // Forces the found picture opaque whatever alpha was set: 0.5 becomes 1.
    newColor.a = 1;
    if (auto* outline = _myShowableOutline.Get()) {
        auto c = outline->Color();
        // Only the alpha is cleared, so the later fade to 1 brings the outline up in its own
        // colour.
        c.a = 0;
        outline->SetColor(c);
    }
}

void OceanTap::OnPointerUp(engine::PointerEventData&)
{
    if (!interactable) return;
    // Disabling the component keeps a second release from counting; interactable itself stays
    // true.
    SetEnabled(false);
    // Must be set before InitHint runs below, because the hint picks among objects not yet
    // pressed.
    isPressed = true;
    if (auto* hint = hintController.Get()) hint->StopHint();
    if (auto* sound = soundController.Get()) sound->PlaySound(1);
    auto* controller = gameController.Get();
    if (controller) {
        controller->SetProgress(controller->Progress() + 1);
        controller->Complete();
    }
    if (auto* picture = shelf.Get()) {
        engine::DOColor(picture, newColor, kFound).SetLink(GetSceneObject());
        auto* t = picture->GetTransform();
        // The child at index 1 is tinted too, if it has an Image; a picture with fewer than two
        // children is tinted alone.
        if (t->ChildCount() > 1)
            if (auto* second = t->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>())
                engine::DOColor(second, newColor, kFound).SetLink(GetSceneObject());
        engine::DOScale(t, newScale, kFound).SetLink(GetSceneObject());
    }
    if (controller) controller->StartRoutine(controller->InitHint(0));
    // A farm object takes the fading branch whatever its _myType says.
    if (design == SceneDesign::Ocean && _myType == SearchObjectType::Showable)
        VisualizeAsFoundAsShowable();
    else
        VisualizeAsFoundAsHidable();
}

void OceanTap::VisualizeAsFoundAsHidable()
{
    auto* image = GetSceneObject()->GetComponent<engine::Image>();
    if (!image) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // Deactivated only when the fade ends, which takes the same kFound as the picture's tweens.
    engine::DOFade(image, 0.0f, kFound).SetLink(GetSceneObject()).OnComplete([this] { GetSceneObject()->SetActive(false); });
}

void OceanTap::VisualizeAsFoundAsShowable()
{
    // An outline-less object shows nothing more than its shelf picture.
    if (auto* outline = _myShowableOutline.Get()) engine::DOFade(outline, 1.0f, kFound).SetLink(GetSceneObject());
}

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
