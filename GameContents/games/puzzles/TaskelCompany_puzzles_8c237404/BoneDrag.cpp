/*
 * Moves one bone under the finger and animates its press, its way home and its settling.
 * OnPointerDown stores the local position that Dropped later returns to, so a press has to come
 * before a drop. Dropped branches on isWrong, which a BoneSlot sets, while Complite is called by
 * the slot in mid-drag and locks the bone.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

namespace {
constexpr float kPressScale = 1.05f;
constexpr float kPress = 0.1f;
constexpr float kSnapStep = 0.25f;
} // namespace

void BoneDrag::Start() { canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>(); }

void BoneDrag::PlaySound(int index)
{
    if (auto* sound = soundController.Get()) sound->PlaySound(index);
}

void BoneDrag::OnPointerDown(engine::PointerEventData&)
{
    auto* t = GetTransform();
    const auto local = t->LocalPosition();
    // Taken anew at each press and in local space, to match the DOLocalMove in Dropped.
    startPos = {local.x, local.y};
    t->SetAsLastSibling();
    PlaySound(2);
    engine::DOScale(t, kPressScale, kPress).SetLink(GetSceneObject());
}

void BoneDrag::OnPointerUp(engine::PointerEventData&) { engine::DOScale(GetTransform(), 1.0f, kPress).SetLink(GetSceneObject()); }

void BoneDrag::Carry(engine::PointerEventData& eventData)
{
    GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
}

void BoneDrag::Dropped()
{
    if (!isWrong) {
        const engine::Vector3 home(startPos.x, startPos.y, 0);
        engine::DOLocalMove(GetTransform(), home, 0.5f).SetLink(GetSceneObject());
        return;
    }
    // Both switches go off before the wiggle starts, so the bone cannot be picked up again on its
    // way home.
    interactable = false;
    SetEnabled(false);
    WiggleHome().OnComplete([this] { SetIsWrongDefault(); }).SetLink(GetSceneObject());
    StartRoutine(UnlockAfter(kWrongLock));
}

void BoneDrag::Complite()
{
    interactable = false;
    SetEnabled(false);
    auto* t = GetTransform();
    // A press tween may still be scaling the bone, since its slot can take it with the finger
    // down; left running, it would compete with the sequence below. The three steps of 0.25 s take
    // 0.75 s and leave the scale at 1.05.
    engine::DOKill(t);
    engine::Sequence::Create()
        .Append(engine::DOLocalMove(t, {0, 0, 0}, kSnapStep))
        .Append(engine::DOScale(t, engine::Vector3(0.95f, 0.95f, 0), kSnapStep))
        .Append(engine::DOScale(t, kPressScale, kSnapStep))
        .SetLink(GetSceneObject());
}

} // namespace GameContents::TaskelCompany_puzzles_8c237404
