/*
 * Carries out what the stations' pieces share: playing a clip, animating a figure, dragging,
 * docking and the slide to rest. An unset scene reference skips its step, while DockThen still
 * runs its callback. A slide counts as held from Begin, which gives it an id, until Drop clears
 * that id.
 */
#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Guid.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::Quests {

void PlayOnce(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip)
{
    if (auto* s = source.Get()) s->PlayOneShot(clip);
}

engine::TrackEntryPtr Animate(const engine::Ref<engine::SkeletonGraphic>& rig, int track, const std::string& name,
                              bool loop)
{
    auto* r = rig.Get();
    // AnimateThen takes the null as nothing to wait for and runs its callback at once.
    if (!r || !r->GetAnimationState() || name.empty()) return nullptr;
    return r->GetAnimationState()->SetAnimation(track, name, loop);
}

void TakeTouches(const engine::Ref<engine::CanvasGroup>& group, bool on)
{
    if (auto* g = group.Get()) g->SetBlocksRaycasts(on);
}

void SnapDragged(engine::PointerEventData& eventData, engine::Transform* target)
{
    auto* dragged = eventData.pointerDrag.Get();
    if (!dragged || !target) return;
    // The parent comes first, since the zero below is measured from it.
    dragged->GetTransform()->SetParent(target, true);
    dragged->GetTransform()->SetLocalPosition({0, 0, 0});
}

engine::Vector2 CanvasDelta(const engine::PointerEventData& eventData, const engine::Ref<engine::Canvas>& canvas)
{
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Keeps the division below from a zero scale. At scale 2 a pointer move of 30 becomes 15
    // units.
    if (scale == 0) scale = 1;
    return {eventData.delta.x / scale, eventData.delta.y / scale};
}

void MoveAnchored(engine::RectTransform* piece, engine::Vector2 by)
{
    if (piece) piece->SetAnchoredPosition(piece->AnchoredPosition() + by);
}

void DragAnchored(engine::RectTransform* piece, const engine::PointerEventData& eventData,
                  const engine::Ref<engine::Canvas>& canvas)
{
    MoveAnchored(piece, CanvasDelta(eventData, canvas));
}

DraggedPiece::DraggedPiece() { RegisterMethod("SoundCool", [this] { SoundCool(); }); }

bool DraggedPiece::DockOnce(engine::RectTransform* docked, engine::Transform* hole, float time,
                            const engine::AudioClipPtr& sound)
{
    if (finish) return false;
    finish = true;
    TakeTouches(canvasGroup, false);
    if (docked && hole) engine::DOMoveY(docked, hole->Position().y, time);
    PlayOnce(audioSource, sound);
    return true;
}

// Unlike DockOnce, this neither reads nor sets `finish`, so each call docks again.
void DraggedPiece::DockThen(engine::RectTransform* docked, engine::Transform* hole, float time,
                            std::function<void()> then)
{
    if (docked && hole)
        engine::Sequence::Create()
            .Append(engine::DOMoveY(docked, hole->Position().y, time))
            .OnComplete(std::move(then))
            .SetLink(GetSceneObject());
    else
        then();
}

engine::Sequence& KeptSlide::Begin()
{
    uid = engine::Guid::NewV4();
    Seq = engine::Sequence::Create();
    Seq.SetId(uid);
    // Returned by reference, so what the caller appends joins the sequence that Drop kills.
    return Seq;
}

void KeptSlide::Drop(engine::Transform* piece)
{
    if (piece) engine::DOKill(piece);
    if (!uid.empty()) engine::Tweens::KillId(uid);
    Seq.Kill();
    Seq = {};
    // Turns Held false again; a second Drop then finds no id and skips KillId.
    uid.clear();
}

void KeptSlide::DropPair(engine::Transform* first, engine::Transform* second)
{
    // Both pieces share one sequence, so only the second one's own tweens need killing here.
    if (second) engine::DOKill(second);
    Drop(first);
}

} // namespace GameContents::Quests
