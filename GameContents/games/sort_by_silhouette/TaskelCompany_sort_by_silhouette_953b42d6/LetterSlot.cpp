/*
 * Judges a carried card against the gap's id at two moments. A fitting card is taken in
 * OnPointerEnter, while the finger is still down; OnDrop then deals with what is let go here, and
 * marks a card of another id so that its own Dropped shakes it home.
 */
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterSlot.h"

#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterController.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"

#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

namespace {
constexpr int kFitSound = 1;
constexpr int kWrongSound = 3;
} // namespace

engine::Vector3 LetterSlot::GetPosition() const { return GetTransform()->Position(); }

void LetterSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* card = CountingKit::DraggedItem<LetterDrag>(eventData);
    // The fitting card was taken as it came in.
    if (!card || card->id == id) return;
    if (auto* sound = soundController.Get()) sound->PlaySound(kWrongSound);
    card->isWrong = true;
}

void LetterSlot::OnPointerEnter(engine::PointerEventData& eventData)
{
    auto* card = CountingKit::DraggedItem<LetterDrag>(eventData);
    if (!card || !card->interactable || card->id != id) return;
    if (auto* sound = soundController.Get()) {
        sound->IsPlaying();
        sound->PlaySound(kFitSound);
    }
    auto* t = card->GetTransform();
    // Keeping the world position leaves the card where the finger has it, so the move to local
    // zero below glides it into the gap's centre.
    t->SetParent(GetTransform(), true);
    card->interactable = false;
    // Tells the card's Dropped to leave it here; clearing interactable above stops a second entry
    // from completing the line again.
    card->isTouched = true;
    isItOccupied = true;
    if (auto* controller = gameController.Get()) controller->Complete();
    engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.5f);
    if (auto* hint = hintController.Get()) hint->StopHint();
    // The rest of the gesture is the card's no more.
    card->SetEnabled(false);
}

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
