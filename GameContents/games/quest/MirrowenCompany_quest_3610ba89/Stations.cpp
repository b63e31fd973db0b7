/*
 * Runs the quest's four stations, where pieces are dragged into holes, a car is started with its
 * key and blocks are pushed aside. Components hook their handlers to the shared channels in Wire,
 * and a finished step raises the channel that readies the next piece. A piece usually gives up its
 * touches while dragged, so that the hole beneath can be hit, and slides back on release unless
 * `finish` is set. The hole takes the drop and reports it, handing over its transform where the
 * piece has to dock. Steps also raise help channels, which keep the hints in line with play.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Events.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

using Quests::Listen;
using Quests::PlayOnce;
using Quests::TakeTouches;

void DragPiece::MoveBelow(engine::RectTransform* piece, double top, const engine::PointerEventData& eventData)
{
    // The height is read before the step, so the last step may carry the piece a little above
    // `top`.
    if (piece && double(piece->Position().y) < top) MoveVertically(piece, eventData);
}

void DragPiece::MoveVertically(engine::RectTransform* piece, const engine::PointerEventData& eventData)
{
    // The x part is 0, so a finger moving sideways doesn't shift the piece off its column.
    Quests::MoveAnchored(piece, {0, Quests::CanvasDelta(eventData, canvas).y});
}

// --- the first item

void Item_1_Quest_1::Wire(bool on)
{
    // The same list hooks up and lets go, depending on `on`, so a listener added here is also the
    // one taken off.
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
            // The bob loops without end (-1), so it can't be part of the slide, which would then
            // never complete. Yoyo runs it between distance and distance + kBob. The piece is
            // fetched anew because it may have gone while the slide ran.
            if (auto* p = rectTransform.Get())
                engine::DOMoveY(p, distance + kBob, speed).SetLoops(-1, engine::LoopType::Yoyo).SetLink(GetSceneObject());
        })
        .SetLink(GetSceneObject());
}

void Item_1_Quest_1::OnBeginDrag(engine::PointerEventData&)
{
    // The slide has to go before the finger moves the item, or both would pull at it. MoveDown
    // also refuses to start while a slide is held, so without this the item would not slide back
    // on release.
    slide.Drop(rectTransform.Get());
    Events::OnHelpReset.Invoke();
    if (!finish) PlayOnce(audioSource, touch);
    TakeTouches(canvasGroup, false);
}

void Item_1_Quest_1::OnEndDrag(engine::PointerEventData&)
{
    // A docked item stays in its hole; going on would slide it out again.
    if (finish) return;
    Events::OnHelpQuest1_1.Invoke();
    TakeTouches(canvasGroup, true);
    MoveDown();
}

// Placed once: a second report would free the second item again.
void Item_1_Quest_1::Finish(engine::Transform* hole)
{
    if (!DockOnce(rectTransform.Get(), hole, kDockTime, finishsound)) return;
    // This readies the second item, whose Ready raises OnHelpQuest1_2 by itself. The stop and
    // start below come after that, so the hint is raised once more at the end.
    Events::OnItem_1_Quest_1_Done.Invoke();
    Events::OnHelpStop.Invoke();
    Events::OnHelpStart.Invoke();
    Events::OnHelpQuest1_2.Invoke();
}

// --- the second item

void Item_2_Quest_1::Wire(bool on)
{
    Listen(&Events::OnQuest_1_Start, this, &Item_2_Quest_1::MoveDown, on);
    Listen(&Events::OnItem_1_Quest_1_Done, this, &Item_2_Quest_1::Ready, on);
    Listen(&Events::OnHole_2_FirstQuestDone, this, &Item_2_Quest_1::Finish, on);
}

void Item_2_Quest_1::MoveDown()
{
    // No slide is held here, so each release simply starts a new one; OnBeginDrag ends it with
    // DOKill.
    if (auto* piece = rectTransform.Get()) engine::DOMoveY(piece, distance, speed).SetLink(GetSceneObject());
}

void Item_2_Quest_1::Ready()
{
    // Reached only once the first item is docked, which keeps the two items in order.
    Events::OnHelpQuest1_2.Invoke();
    TakeTouches(canvasGroup, true);
}

void Item_2_Quest_1::OnBeginDrag(engine::PointerEventData&)
{
    Events::OnHelpReset.Invoke();
    if (!finish) PlayOnce(audioSource, touch);
    TakeTouches(canvasGroup, false);
    // Ends a slide still under way, which would otherwise pull the item down against the finger.
    if (auto* piece = rectTransform.Get()) engine::DOKill(piece);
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
    if (!DockOnce(rectTransform.Get(), hole, kDockTime, finishsound)) return;
    Events::OnQuest_1_Finish.Invoke();
    Events::OnHelpStop.Invoke();
    Invoke("SoundCool", kCoolDelay);
}

// --- the first station's holes

// Each hole takes its own item only: a finger let go over the other hole with the other item
// (which slides up and down only) leaves that item to slide back, and the hole stays empty.
void HoleQuest_11::OnDrop(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    if (!dragged || !dragged->GetComponent<Item_1_Quest_1>()) return;
    engine::Log::Info("Done");
    Events::OnHole_1_FirstQuestDone.Invoke(GetTransform());
}

void HoleQuest_12::OnDrop(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    if (!dragged || !dragged->GetComponent<Item_2_Quest_1>()) return;
    // `true` keeps the item's place in the world, so it doesn't jump when its parent changes.
    dragged->GetTransform()->SetParent(GetTransform(), true);
    Events::OnHole_2_FirstQuestDone.Invoke(GetTransform());
}

void Hole::Start() { canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>(); }

void Hole::OnDrop(engine::PointerEventData& eventData)
{
    // A hole whose group lets touches through is closed and ignores the drop. A hole without a
    // group is open at all times.
    if (auto* group = canvasGroup.Get(); group && !group->BlocksRaycasts()) return;
    Take(eventData);
}

namespace {
// The height to dock at is that of the hole's parent. With the hole at 1.5 and its parent at 2 the
// result is 2; without a parent it is 1.5, and without a hole 0.
float ParentY(engine::Transform* hole)
{
    auto* parent = hole ? hole->Parent() : nullptr;
    return parent ? parent->Position().y : (hole ? hole->Position().y : 0.0f);
}
} // namespace

// --- the second station

SecondQuest::SecondQuest() { RegisterMethod("SoundCool2", [this] { SoundCool2(); }); }

void SecondQuest::Wire(bool on)
{
    // MoveDown1 serves twice: for the first descent, and again each time the first bridge is let
    // go outside its hole.
    Listen(&Events::OnQuest_2_Start, this, &SecondQuest::MoveDown1, on);
    Listen(&Events::OnBridge_1_2_Move, this, &SecondQuest::MoveDown1, on);
    Listen(&Events::OnBridge_2_2_Move, this, &SecondQuest::MoveDown2, on);
}

void SecondQuest::MoveDown1()
{
    auto* one = _lock1.Get();
    // A slide already held is left to run; a second one would move the same bridge at the same
    // time.
    if (!one || slide.Held()) return;
    slide.Begin()
        .Append(engine::DOMoveY(one, distance2, speed))
        .OnComplete([this] {
            if (auto* first = _lock1.Get())
                engine::DOMoveY(first, distance2 + kBob, speed).SetLoops(-1, engine::LoopType::Yoyo).SetLink(GetSceneObject());
            // The second bridge starts down only when the first has landed, and Ready waits for it
            // to land too. Without a second bridge Ready runs at once, or the first would never
            // take touches on the opening descent.
            if (auto* second = _lock2.Get())
                engine::Sequence::Create()
                    .Append(engine::DOMoveY(second, distance, speed))
                    .OnComplete([this] { Ready(); })
                    .SetLink(GetSceneObject());
            else Ready();
        })
        .SetLink(GetSceneObject());
}

void SecondQuest::MoveDown2()
{
    if (auto* second = _lock2.Get()) engine::DOMoveY(second, distance, speed).SetLink(GetSceneObject());
}

void SecondQuest::Ready()
{
    if (auto* one = _lock1.Get()) {
        // The bridge's component sits on the very object that `_lock1` names, so it is looked up
        // there.
        if (auto* bridge = one->GetSceneObject()->GetComponent<Bridge_1_Quest_2>())
            TakeTouches(bridge->canvasGroup, true);
    }
}

void SecondQuest::Finish()
{
    Invoke("SoundCool2", kCoolDelay);
    if (auto* second = _lock2.Get()) engine::DOKill(second);
    Events::OnHelpStop.Invoke();
    Events::OnQuest_2_Finish.Invoke();
}

void Bridge_1_Quest_2::Wire(bool on)
{
    Listen(&Events::OnHole_1_Quest_2_Fin, this, &Bridge_1_Quest_2::Finish, on);
}

void Bridge_1_Quest_2::OnBeginDrag(engine::PointerEventData&)
{
    if (finish) return;
    // The bob and slides belong to SecondQuest, not to this bridge, so they are stopped through
    // its instance before the finger takes over.
    if (auto* pair = SecondQuest::instance) pair->StopSlides();
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpStop.Invoke();
}

void Bridge_1_Quest_2::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) MoveBelow(_lock1.Get(), kTop, eventData);
}

void Bridge_1_Quest_2::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Events::OnHelpQuest2_1.Invoke();
    TakeTouches(canvasGroup, true);
    // Comes last because it makes SecondQuest lower the bridge; touches are already back on, so it
    // can be caught again on its way down.
    Events::OnBridge_1_2_Move.Invoke();
}

void Bridge_1_Quest_2::Finish(engine::Transform* hole)
{
    if (finish) return;
    finish = true;
    // The tween and SetPosition aim at the same height. SetPosition also brings the bridge to the
    // parent's x at once; a hole without a parent gets the tween alone, to its own height.
    if (auto* lock = _lock1.Get(); lock && hole) {
        engine::DOMoveY(lock, ParentY(hole), kDockTime).SetLink(GetSceneObject());
        if (auto* parent = hole->Parent()) lock->SetPosition(parent->Position());
    }
    PlayOnce(audioSource, soundFinish);
    TakeTouches(canvasGroup, false);
    // Readies the second bridge. Profile() sets the kit's role for this channel to null, so the
    // station alone answers it.
    Events::OnHole_2_Quest_2_Start.Invoke();
    Events::OnHelpQuest2_2.Invoke();
    Events::OnHelpReset.Invoke();
}

void Hole_1_Quest_2::Take(engine::PointerEventData&)
{
    // Done comes first because it sets kTask2_1, closing the old task before Finish, called by the
    // second channel, raises the hint for the next one.
    Events::OnHole_1_Quest_2_Done.Invoke();
    Events::OnHole_1_Quest_2_Fin.Invoke(GetTransform());
}

void Bridge_2_Quest_2::Wire(bool on)
{
    Listen(&Events::OnHole_2_Quest_2_Start, this, &Bridge_2_Quest_2::Ready, on);
    Listen(&Events::OnHole_2_Quest_2_Done, this, &Bridge_2_Quest_2::Finish, on);
}

void Bridge_2_Quest_2::OnPointerDown(engine::PointerEventData&)
{
    // `_turning` covers the time until the turn ends and `rotate` the time after, so further taps
    // can't start another half turn.
    if (rotate || _turning) return;
    _turning = true;
    engine::DORotate(GetTransform(), {0, 0, 180}, kTurnTime).OnComplete([this] { IsRotate(); }).SetLink(GetSceneObject());
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, soundRotate);
    Events::OnHelpReset.Invoke();
    Events::OnHelpQuest2_3.Invoke();
}

void Bridge_2_Quest_2::IsRotate()
{
    rotate = true;
    // The hole is readied only when the half turn is complete, so the bridge has to be turned
    // before it can be placed.
    if (auto* hole = hole_2.Get()) hole->Ready();
    TakeTouches(canvasGroup, true);
}

void Bridge_2_Quest_2::OnBeginDrag(engine::PointerEventData&)
{
    if (!rotate) return;
    if (auto* pair = SecondQuest::instance) pair->StopSlides();
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void Bridge_2_Quest_2::OnDrag(engine::PointerEventData& eventData)
{
    // Until the bridge has turned, the finger can't move it. Unlike the first bridge it has no
    // upper limit.
    if (!finish && rotate) MoveVertically(_lock2.Get(), eventData);
}

void Bridge_2_Quest_2::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Events::OnBridge_2_2_Move.Invoke();
    Events::OnHelpQuest2_3.Invoke();
    TakeTouches(canvasGroup, true);
}

void Bridge_2_Quest_2::Finish(engine::Transform* hole)
{
    if (finish) return;
    Events::OnHelpStop.Invoke();
    Events::OnQuest_2_Finish.Invoke();
    // Only the height changes here; x stays as it was, since dragging never altered it.
    if (auto* lock = _lock2.Get(); lock && hole) engine::DOMoveY(lock, ParentY(hole), kDockTime).SetLink(GetSceneObject());
    PlayOnce(audioSource, soundFinish);
    PlayOnce(audioSource, cool);
    TakeTouches(canvasGroup, false);
    finish = true;
}

void Hole_2_Quest_2::Take(engine::PointerEventData&) { Events::OnHole_2_Quest_2_Done.Invoke(GetTransform()); }

// --- the third station

float RestingPiece::LockY() const
{
    auto* lock = _lock1.Get();
    return lock ? lock->Position().y : 0.0f;
}

void RestingPiece::Move()
{
    // `pos` is the height to return to, which the third station's pieces store in Start before any
    // drag can change it.
    if (auto* lock = _lock1.Get()) engine::DOMoveY(lock, pos, kBackTime).SetLink(GetSceneObject());
}

void BridgeQuest_3::Start()
{
    TakeTouches(canvasGroup, false);
    // Has to be read while the bridge still rests in its first place, since Move sends it back
    // here after each miss.
    pos = LockY();
}

void BridgeQuest_3::Wire(bool on)
{
    Listen(&Events::OnTask_3_1, this, &BridgeQuest_3::Ready, on);
    Listen(&Events::OnTask_3_2_Home, this, &BridgeQuest_3::Finish, on);
}

void BridgeQuest_3::OnBeginDrag(engine::PointerEventData&)
{
    // Stops a return still running from an earlier miss.
    if (auto* lock = _lock1.Get()) engine::DOKill(lock);
    TakeTouches(canvasGroup, false);
    if (!finish) PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void BridgeQuest_3::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Move();
    Events::OnHelpQuest3_1.Invoke();
    TakeTouches(canvasGroup, true);
}

void BridgeQuest_3::Finish(engine::Transform* hole)
{
    if (auto* lock = _lock1.Get(); lock && hole) engine::DOMoveY(lock, hole->Position().y, kDockTime).SetLink(GetSceneObject());
    PlayOnce(audioSource, soundFinish);
    finish = true;
    Events::OnHelpReset.Invoke();
    TakeTouches(canvasGroup, false);
}

void HoleQuest_3::Wire(bool on) { Listen(&Events::OnTask_3_1, this, &HoleQuest_3::Ready, on); }

void HoleQuest_3::Take(engine::PointerEventData&)
{
    // The hole closes before it reports, so a second drop is turned away in Hole::OnDrop.
    // OnTask_3_2 then readies the car's key, and OnTask_3_2_Home docks the bridge.
    TakeTouches(canvasGroup, false);
    Events::OnTask_3_2.Invoke();
    Events::OnTask_3_2_Home.Invoke(GetTransform());
}

void Bridge_1_Quest_3::Start()
{
    // Climbs from the direct parent and stops at the first object with a Canvas. Under a panel
    // within a canvas, the panel yields nothing and the next step finds it. A canvas already set
    // skips the climb.
    for (auto* t = GetTransform()->Parent(); t && !canvas; t = t->Parent())
        canvas = t->GetSceneObject()->GetComponent<engine::Canvas>();
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    pos = LockY();
}

void Bridge_1_Quest_3::Wire(bool on)
{
    // Waits on a help channel, raised with the task's voice and also by BridgeQuest_3 after a
    // miss.
    Listen(&Events::OnHelpQuest3_1, this, &Bridge_1_Quest_3::Ready, on);
    Listen(&Events::OnHole_1_Quest_3_Done, this, &Bridge_1_Quest_3::Finish, on);
}

void Bridge_1_Quest_3::OnBeginDrag(engine::PointerEventData&)
{
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void Bridge_1_Quest_3::OnEndDrag(engine::PointerEventData&)
{
    TakeTouches(canvasGroup, true);
    // Besides the help, this readies Hole_1_Quest_3, which listens on the same channel.
    Events::OnHelpQuest3_2.Invoke();
    if (!finish) Move();
}

void Bridge_1_Quest_3::Finish()
{
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, soundFinish);
    Invoke("SoundCool", kCoolDelay);
    finish = true;
    Events::OnHelpStop.Invoke();
}

void Hole_1_Quest_3::Wire(bool on) { Listen(&Events::OnHelpQuest3_2, this, &Hole_1_Quest_3::Ready, on); }

void Hole_1_Quest_3::Take(engine::PointerEventData& eventData)
{
    // The piece is snapped into the hole here, as its own Finish only plays the sounds, sets
    // `finish` and stops the help.
    Quests::SnapDragged(eventData, GetTransform());
    Events::OnHole_1_Quest_3_Done.Invoke();
    TakeTouches(canvasGroup, false);
}

// --- the car

Car_Quest_3::Car_Quest_3()
{
    // Invoke finds a delayed call by its name, so these strings have to match those passed in
    // KeyClickCar and MoveCar.
    RegisterMethod("MoveCar", [this] { MoveCar(); });
    RegisterMethod("SoundCool", [this] { SoundCool(); });
}

void Car_Quest_3::Wire(bool on) { Listen(&Events::OnTask_3_2, this, &Car_Quest_3::Ready, on); }

void Car_Quest_3::Start()
{
    // Both keys start locked: the cloud key opens with OnTask_3_2, and the car key only after the
    // cloud key was clicked.
    if (auto* b = key.Get()) {
        b->SetInteractable(false);
        b->OnClick().AddListener(this, &Car_Quest_3::KeyClickCloud);
    }
    if (auto* b = keyCar.Get()) {
        b->SetInteractable(false);
        b->OnClick().AddListener(this, &Car_Quest_3::KeyClickCar);
    }
}

// The car's figure may outlive it: its completion listener goes with the car.
void Car_Quest_3::OnDestroy()
{
    Wire(false);
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState()) {
        // KeyClickCar adds the listener once for each turn that doesn't start the car, so it has
        // to be removed as often. With `turn` starting at 3, two clicks add it and the third
        // drives off, leaving two to remove.
        for (; _listens > 0; --_listens) rig->GetAnimationState()->OnComplete().Remove(this, &Car_Quest_3::AnimationState_Complete);
    }
}

void Car_Quest_3::Ready()
{
    if (auto* b = key.Get()) b->SetInteractable(true);
}

void Car_Quest_3::KeyClickCloud()
{
    Quests::Animate(rigVisual, 0, keyAnimation, false);
    Events::OnTask_3_3.Invoke();
    PlayOnce(audioSource, keyCloudSound);
    if (auto* b = key.Get()) b->SetInteractable(false);
    if (auto* b = keyCar.Get()) b->SetInteractable(true);
}

void Car_Quest_3::KeyClickCar()
{
    --turn;
    // The key stays locked while the figure plays, so one turn can't be counted twice.
    if (auto* b = keyCar.Get()) b->SetInteractable(false);
    Quests::Animate(rigVisual, 0, idleAnimation, false);
    // With `turn` at 2, the first click leaves 1 and waits for the figure; the second leaves 0 and
    // sends the car off after kMoveDelay.
    if (turn < 1) {
        Invoke("MoveCar", kMoveDelay);
        PlayOnce(audioSource, keyCarSound);
        Events::OnHelpStop.Invoke();
        return;
    }
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState()) {
        rig->GetAnimationState()->OnComplete().Add(this, &Car_Quest_3::AnimationState_Complete);
        ++_listens;
    } else {
        // No figure to wait for: the key turns again at once.
        AnimationState_Complete(nullptr);
    }
    PlayOnce(audioSource, keyCarSound);
}

void Car_Quest_3::AnimationState_Complete(engine::TrackEntry*)
{
    // Listeners from earlier clicks are still attached when the car leaves, so later animations
    // end up here too; with `turn` at 0 the key then stays locked.
    if (turn > 0) {
        if (auto* b = keyCar.Get()) b->SetInteractable(true);
    }
}

void Car_Quest_3::MoveCar()
{
    engine::DOMoveX(GetTransform(), kAwayX, kAwayTime).SetLink(GetSceneObject());
    Quests::Animate(rigVisual, 0, reidFastAnimation, false);
    PlayOnce(audioSource, carSound);
    Invoke("SoundCool", kCoolDelay);
    // Raised as the car sets off, not when it reaches kAwayX, so the quest goes on while it is
    // still driving.
    Events::OnQuest_3_Finish.Invoke();
    Events::OnHelpStop.Invoke();
}

// --- the blocks

void BlockBase::Wire(bool on) { Listen(Role().freedBy, this, &BlockBase::Free, on); }

void BlockBase::Free()
{
    TakeTouches(canvasGroup, true);
    // The block's limits and its return are all measured from this x, so it is taken when the
    // block is freed, before it can be dragged.
    startPos = GetTransform()->Position().x;
}

void BlockBase::MoveDown()
{
    // A role's `back` shifts the resting place: with startPos 1 and back -0.25 the block returns
    // to 0.75.
    if (auto* piece = rectTransform.Get()) engine::DOMoveX(piece, startPos + Role().back, kBackTime).SetLink(GetSceneObject());
}

void BlockBase::OnBeginDrag(engine::PointerEventData&)
{
    if (auto* piece = rectTransform.Get()) engine::DOKill(piece);
    Events::OnHelpReset.Invoke();
    PlayOnce(audioSource, touch);
}

void BlockBase::OnDrag(engine::PointerEventData& eventData)
{
    auto* piece = rectTransform.Get();
    // At startPos - stop or further left the drag is ignored. The test comes before the step, so
    // one step may end slightly beyond the limit.
    if (finish || !piece || !(piece->Position().x > startPos - stop)) return;
    Quests::MoveAnchored(piece, {Quests::CanvasDelta(eventData, canvas).x, 0});
    // With startPos 1 and finishPoint 2, the block leaves once it is past 3. `finish` then blocks
    // further drag events, so the channels are raised once only.
    if (piece->Position().x > startPos + finishPoint) {
        for (auto* channel : Role().finish) channel->Invoke();
        PlayOnce(audioSource, moveBlock);
        engine::DOMoveX(piece, kAwayX, kAwayTime).SetLink(GetSceneObject());
        finish = true;
    }
}

void BlockBase::OnEndDrag(engine::PointerEventData&)
{
    // Block_2 raises this even when it has just left; by then OnBlock_2_Finish has set kTask4_1,
    // the flag that ends this hint.
    if (Role().hintAtEnd) Events::OnHelpQuest4_1.Invoke();
    if (!finish) MoveDown();
}

const BlockRole& Block_2::Role() const
{
    // In order: the channel that frees the block, the shift of its resting place, the channels
    // raised when it leaves, and whether letting go raises the hint.
    static const BlockRole role{&Events::OnTask_4_1, -0.25f, {&Events::OnBlock_2_Finish}, true};
    return role;
}

const BlockRole& Block_1::Role() const
{
    static const BlockRole role{&Events::OnBlock_2_Finish, -0.25f, {&Events::OnBlock_1_Finish}, false};
    return role;
}

const BlockRole& Block::Role() const
{
    // The last block raises two channels in this order: its own finish, which sets kTask4_3 and is
    // the bee's cue, then the next task.
    static const BlockRole role{&Events::OnBlock_1_Finish, 0.0f, {&Events::OnBlock_0_Finish, &Events::OnTask_4_2}, false};
    return role;
}

// --- the last bridge

void Bridge_Quest_4::Wire(bool on)
{
    // The bridge moves to its resting height when the quest starts, but takes part in play only
    // from OnTask_4_3 on.
    Listen(&Events::OnQuest_4_Start, this, &Bridge_Quest_4::Move, on);
    Listen(&Events::OnTask_4_3, this, &Bridge_Quest_4::Ready, on);
    Listen(&Events::OnHole_4_Done_Hole, this, &Bridge_Quest_4::Finish, on);
}

void Bridge_Quest_4::OnBeginDrag(engine::PointerEventData&)
{
    if (auto* lock = _lock1.Get()) engine::DOKill(lock);
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    if (!finish) Events::OnHelpReset.Invoke();
}

void Bridge_Quest_4::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Move();
    Events::OnHelpQuest4_3.Invoke();
    TakeTouches(canvasGroup, true);
}

void Bridge_Quest_4::Finish(engine::Transform* hole)
{
    PlayOnce(audioSource, soundFinish);
    PlayOnce(audioSource, cool);
    finish = true;
    // Docks at the hole's own height, where the second station's bridges use that of the hole's
    // parent.
    if (auto* lock = _lock1.Get(); lock && hole) engine::DOMoveY(lock, hole->Position().y, kDockTime).SetLink(GetSceneObject());
    Events::OnHelpStop.Invoke();
}

void Hole_Quest_4::Wire(bool on) { Listen(&Events::OnTask_4_3, this, &Hole_Quest_4::Ready, on); }

// One drop ends the station: a second would walk the pony past the bed's arrival.
void Hole_Quest_4::Take(engine::PointerEventData&)
{
    // The flag is set before the channels are raised, so a drop reported meanwhile is turned away
    // as well.
    if (_used) {
        engine::Log::Warning("Hole_Quest_4: a second drop ignored");
        return;
    }
    _used = true;
    // The kit's role for the fourth finish hangs on this channel; the next one hands the bridge
    // the hole to dock at.
    Events::OnHole_4_Done.Invoke();
    Events::OnHole_4_Done_Hole.Invoke(GetTransform());
    Events::OnHelpStop.Invoke();
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
