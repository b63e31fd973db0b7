/*
 * Turns pointer events into a letter card's motion: a press grasps, enlarges and straightens it, a
 * carry moves it, and a drop sends it home and locks it until a timed callback opens it again. The
 * gap decides how a drop ends through two flags, which must be set before Dropped runs: isTouched
 * makes the drop do nothing, and isWrong picks the shake and the longer lock.
 */
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

namespace {
constexpr int kPickSound = 0;
}

void LetterDrag::Start()
{
    // Read once at the start, while the card is unpressed; each release scales back to this value.
    oldScale = GetTransform()->LocalScale();
    rotation = engine::Vector3(0, 0, kLean);
    interactable = true;
    seconds = 0.1f;
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
}

void LetterDrag::ResetHintCountdown() const
{
    if (auto* hint = hintController.Get()) hint->RestartHint();
}

void LetterDrag::OnPointerDown(engine::PointerEventData& eventData)
{
    // Marks a press that has not become a drag. CarryBegins and Carry clear it, so OnPointerUp
    // leaves a dragged card to Dropped.
    unScale = true;
    auto* t = GetTransform();
    Grasp(eventData);
    // Home is at the card's height of rest, whatever height it was caught at.
    startPos = engine::Vector2(t->LocalPosition().x, yPosition);
    if (interactable) {
        if (auto* sound = soundController.Get()) sound->PlaySound(kPickSound);
        engine::DOScale(t, newScale, seconds);
        engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), 0.5f);
    }
    t->SetAsLastSibling();
    ResetHintCountdown();
}

void LetterDrag::OnPointerUp(engine::PointerEventData&)
{
    // Only a press let go without a drag: a drag's end brings the card back itself.
    if (!interactable || !unScale) return;
    engine::DOScale(GetTransform(), oldScale, seconds);
    engine::DOLocalRotate(GetTransform(), rotation, 0.5f);
}

void LetterDrag::Carry(engine::PointerEventData& eventData)
{
    unScale = false;
    GetTransform()->SetPosition(
        engine::Vector3(eventData.position.x + dragOffSet.x, eventData.position.y + dragOffSet.y, 0));
    ResetHintCountdown();
}

void LetterDrag::Dropped()
{
    if (isTouched) return;
    interactable = false;
    SetEnabled(false);
    auto* t = GetTransform();
    const engine::Vector3 home(startPos.x, startPos.y, 0);
    if (isWrong) {
        engine::Ref<LetterDrag> self = this;
        WiggleHome()
            .Append(engine::DOLocalRotate(t, rotation, 0.5f))
            .OnComplete([self] {
                // isWrong holds until the shake and the turn have both ended, so it can still be
                // read after the drop.
                if (self) self->isWrong = false;
            })
            .SetLink(GetSceneObject());
        TurnOnInteractable(kWrongLock);
    } else {
        engine::DOLocalMove(t, home, kHomeSeconds);
        engine::DOLocalRotate(t, rotation, 0.5f);
        TurnOnInteractable(kHomeSeconds);
    }
    engine::DOScale(t, oldScale, seconds);
}

void LetterDrag::TurnOnInteractable(float delay)
{
    // A tween's wait: this component is switched off until it ends.
    engine::Ref<LetterDrag> self = this;
    // The sequence is linked to the scene object, and self is tested again because the callback
    // runs after this call has returned.
    engine::Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([self] {
            if (!self) return;
            self->SetEnabled(true);
            self->interactable = true;
        })
        .SetLink(GetSceneObject());
}

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
