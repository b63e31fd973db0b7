/*
 * Runs the first station, where two pieces are dragged into two holes, one after the other. The
 * pieces and holes do not know each other and talk only through Events: the quest's start brings
 * both pieces down, the first task frees the first piece, and its hole's report makes it dock and
 * announce itself, which frees the second. The second hole's report then finishes the quest. In
 * both pieces the finish flag ends dragging and makes later reports do nothing.
 */
#include "GameContents/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/MirrowenCompany_quest_3610ba89/Events.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

using Quests::Listen;
using Quests::PlayOnce;
using Quests::TakeTouches;

void DragPiece::MoveVertically(const engine::PointerEventData& eventData)
{
    auto* piece = rectTransform.Get();
    if (!piece) return;
    // Only the vertical part is used, so the piece keeps its column however the pointer wanders.
    const float dy = Quests::CanvasDelta(eventData, canvas).y;
    piece->SetAnchoredPosition(piece->AnchoredPosition() + engine::Vector2(0, dy));
}

// --- the first item

void Item_1_Quest_1::Wire(bool on)
{
    // Disabling and destroying both call Wire(false), so removal can come twice for one adding.
    Listen(&Events::OnQuest_1_Start, this, &Item_1_Quest_1::MoveDown, on);
    Listen(&Events::OnTask_1, this, &Item_1_Quest_1::Ready, on);
    Listen(&Events::OnHole_1_FirstQuestDone, this, &Item_1_Quest_1::Finish, on);
}

// Down to its rest height, then bobbing; a slide kept (even ended) starts no other until a drag.
void Item_1_Quest_1::MoveDown()
{
    auto* piece = rectTransform.Get();
    if (!piece || finish || slide.Held()) return;
    slide.Begin()
        .Append(engine::DOMoveY(piece, distance, speed))
        .OnComplete([this] {
            // The bob starts from the finished slide, so it swings between distance and distance +
            // 0.25: a rest height of 1 gives 1 to 1.25. It has no end of its own, hence the link
            // to the scene object.
            if (auto* p = rectTransform.Get())
                engine::DOMoveY(p, distance + kBob, speed).SetLoops(-1, engine::LoopType::Yoyo).SetLink(GetSceneObject());
        })
        .SetLink(GetSceneObject());
}

void Item_1_Quest_1::OnBeginDrag(engine::PointerEventData&)
{
    // Giving up the slide lets MoveDown pass its Held() test when the drag ends; otherwise a
    // released piece would get no new slide.
    slide.Drop(rectTransform.Get());
    Events::OnHelpReset.Invoke();
    if (!finish) PlayOnce(audioSource, touch);
    TakeTouches(canvasGroup, false);
}

void Item_1_Quest_1::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) MoveVertically(eventData);
}

void Item_1_Quest_1::OnEndDrag(engine::PointerEventData&)
{
    // The hole's drop comes before the end of the drag, so a placed piece stops here and neither
    // asks for its hint again nor slides away from the hole.
    if (finish) return;
    Events::OnHelpQuest1_1.Invoke();
    TakeTouches(canvasGroup, true);
    MoveDown();
}

// Placed once: a second report would free the second item again.
void Item_1_Quest_1::Finish(engine::Transform* hole)
{
    if (finish) return;
    finish = true;
    TakeTouches(canvasGroup, false);
    if (auto* piece = rectTransform.Get(); piece && hole) engine::DOMoveY(piece, hole->Position().y, kDockTime);
    PlayOnce(audioSource, finishsound);
    // The second item answers inside this call and sends OnHelpQuest1_2 itself. Help is then
    // stopped and started, so the step is sent once more after the restart.
    Events::OnItem_1_Quest_1_Done.Invoke();
    Events::OnHelpStop.Invoke();
    Events::OnHelpStart.Invoke();
    Events::OnHelpQuest1_2.Invoke();
}

// --- the second item

Item_2_Quest_1::Item_2_Quest_1() { RegisterMethod("SoundCool", [this] { SoundCool(); }); }

void Item_2_Quest_1::Wire(bool on)
{
    Listen(&Events::OnQuest_1_Start, this, &Item_2_Quest_1::MoveDown, on);
    Listen(&Events::OnItem_1_Quest_1_Done, this, &Item_2_Quest_1::Ready, on);
    Listen(&Events::OnHole_2_FirstQuestDone, this, &Item_2_Quest_1::Finish, on);
}

void Item_2_Quest_1::MoveDown()
{
    // The distance field is the height to reach and speed the seconds taken: 2 and 0.5 bring the
    // piece to height 2 in half a second.
    if (auto* piece = rectTransform.Get()) engine::DOMoveY(piece, distance, speed).SetLink(GetSceneObject());
}

void Item_2_Quest_1::Ready()
{
    Events::OnHelpQuest1_2.Invoke();
    TakeTouches(canvasGroup, true);
}

void Item_2_Quest_1::OnBeginDrag(engine::PointerEventData&)
{
    Events::OnHelpReset.Invoke();
    if (!finish) PlayOnce(audioSource, touch);
    TakeTouches(canvasGroup, false);
    // Ends a slide still under way, which would otherwise pull the piece against the pointer.
    if (auto* piece = rectTransform.Get()) engine::DOKill(piece);
}

void Item_2_Quest_1::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) MoveVertically(eventData);
}

void Item_2_Quest_1::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Events::OnHelpQuest1_2.Invoke();
    TakeTouches(canvasGroup, true);
    MoveDown();
}

// Placed once: a second report would walk the pony past its next station.
void Item_2_Quest_1::Finish(engine::Transform* hole)
{
    if (finish) return;
    finish = true;
    TakeTouches(canvasGroup, false);
    if (auto* piece = rectTransform.Get(); piece && hole) engine::DOMoveY(piece, hole->Position().y, kDockTime);
    PlayOnce(audioSource, finishsound);
    Events::OnQuest_1_Finish.Invoke();
    Events::OnHelpStop.Invoke();
    // The string must match the name registered in the constructor. The wait of 0.5 seconds
    // outlasts the docking move of 0.3.
    Invoke("SoundCool", kCoolDelay);
}

// --- the first station's holes

void HoleQuest_11::OnDrop(engine::PointerEventData&)
{
    engine::Log::Info("Done");
    Events::OnHole_1_FirstQuestDone.Invoke(GetTransform());
}

void HoleQuest_12::OnDrop(engine::PointerEventData& eventData)
{
    // Passing true keeps the world position, so the piece does not jump when it changes parent and
    // docks from where it was let go.
    if (auto* dragged = eventData.pointerDrag.Get()) dragged->GetTransform()->SetParent(GetTransform(), true);
    Events::OnHole_2_FirstQuestDone.Invoke(GetTransform());
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
