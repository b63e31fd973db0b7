/*
 * Runs the colour-hole task for two games that differ by the ColourHoleForm given to their items
 * and boards. A hole that meets an item with its number calls IsHome, which moves the item in and
 * then reports on the form's home channel. The board listens there and shows the next item, or
 * closes once all are home. Closing flies the board away, then announces the game's end and, after
 * a delay, calls the finish. Items and board must share a form, or the board would listen on the
 * wrong channel.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/ColourHoles.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using E = Events236;
using Quests::Listen;
using Quests::PlayOnce;

ColourHoleForm ColourHoles237() { return {}; }

ColourHoleForm ColourHoles239()
{
    ColourHoleForm form;
    form.home = &E::OnQuest_3_Home;
    form.settle = 0.3f;
    form.blindReturn = true;
    // The sign picks the way of waiting: below 0 the board blocks touches on the images instead of
    // switching the items off, and never listens for Activate.
    form.activation = -1;
    form.grow = 1.0f;
    form.flight = 2.1f;
    form.lastTask239 = true;
    return form;
}

Q3_237_Item::Q3_237_Item() : ColourHoleItem(ColourHoles237()) {}
Q4_239_Item::Q4_239_Item() : ColourHoleItem(ColourHoles239()) {}
Q3_237_Controller::Q3_237_Controller() : ColourHoleBoard(ColourHoles237()) {}
Quest_4_239_Controller::Quest_4_239_Controller() : ColourHoleBoard(ColourHoles239()) {}

// --- items

// The return point is the same for every item, whatever the scene says; it is set on waking, so
// an item whose drag handling starts switched off has it too.
void ColourHoleItem::Awake()
{
    startPos = kStart;
    Quests::FindDragParts(*this);
    if (!boxCollider2) boxCollider2 = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
}

void ColourHoleItem::OnBeginDrag(engine::PointerEventData&)
{
    // The collider may still be off from an earlier return, and without it the item could enter no
    // hole.
    if (_form.blindReturn)
        if (auto* box = boxCollider2.Get()) box->SetEnabled(true);
    PlayOnce(audioSource, tap);
    E::OnHelp236Restart.Invoke();
    E::OnHelp236Stop.Invoke();
}

void ColourHoleItem::OnDrag(engine::PointerEventData& eventData)
{
    Quests::TakeTouches(canvasGroup, false);
    if (isHome) return;
    Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void ColourHoleItem::OnEndDrag(engine::PointerEventData&)
{
    // An item let go while it settles lands and reports home all the same: killing the settle
    // here would leave the board waiting for it for good.
    if (isHome) return;
    // The blinded item never settles on its way back, even over its own hole.
    if (_form.blindReturn)
        if (auto* box = boxCollider2.Get()) box->SetEnabled(false);
    // Touches, switched off by OnDrag, come back when the flight ends, and the help starts again
    // at that point too.
    tween = engine::DOMove(GetTransform(), startPos, kBack).SetLink(GetSceneObject()).OnComplete([this] {
        E::OnHelp236Start.Invoke();
        E::OnHelp237Task_3.Invoke();
        if (_form.blindReturn)
            if (auto* box = boxCollider2.Get()) box->SetEnabled(true);
        Quests::TakeTouches(canvasGroup, true);
    });
}

// An item settles once: a second contact with its hole changes nothing.
void ColourHoleItem::IsHome(engine::Transform* hole)
{
    if (isHome || !hole) return;
    // Set before the settle starts, so a drag still going on neither moves the item nor sends it
    // back. It also lets the board count the item when the report arrives.
    isHome = true;
    // Without the blind return an item can meet its hole while flying back; that flight has to end
    // or it would pull against the settle.
    engine::DOKill(GetTransform());
    tween.Kill();
    Quests::TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tap);
    tween = engine::DOMove(GetTransform(), hole->Position(), _form.settle).SetLink(GetSceneObject()).OnComplete([this] {
        if (_form.home) _form.home->Invoke();
        if (!_form.blindReturn) engine::DOKill(GetTransform());
    });
}

void Q3_237_Hole::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    // Looking for the base class lets the same code serve the holes and items of both games.
    auto* item = other->GetSceneObject()->GetComponent<ColourHoleItem>();
    if (item && item->num == type) item->IsHome(GetTransform());
}

// --- the board

ColourHoleBoard::ColourHoleBoard(ColourHoleForm form) : _form(form)
{
    // Landed calls this by name after a delay, so the name has to be registered.
    RegisterMethod("FinishTrigger", [this] { FinishTrigger(); });
}

void ColourHoleBoard::Wire(bool on)
{
    Listen(_form.home, this, &ColourHoleBoard::RenderItem, on);
    if (_form.activation >= 0) Listen(&E::OnTask_3_Start236, this, &ColourHoleBoard::Activate, on);
}

void ColourHoleBoard::Start()
{
    if (_form.activation >= 0) {
        // Items switched off here are enabled one at a time: the first by ActivateLater, each
        // later one when it has grown in RenderItem.
        for (auto& item : items)
            if (item) item->SetEnabled(false);
        return;
    }
    E::OnTask_4_Start239.AddListener(this, &ColourHoleBoard::EnabledButton);
    SetTouches(false);
}

void ColourHoleBoard::OnDestroy()
{
    Wire(false);
    // The channel is static and outlives the board, so no listener to a destroyed board may
    // remain.
    E::OnTask_4_Start239.RemoveListener(this, &ColourHoleBoard::EnabledButton);
}

void ColourHoleBoard::SetTouches(bool on)
{
    for (auto& item : items)
        if (item)
            if (auto* image = item->GetSceneObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(on);
}

void ColourHoleBoard::Activate() { StartRoutine(ActivateLater()); }

engine::Routine ColourHoleBoard::ActivateLater()
{
    co_await engine::WaitForSeconds{_form.activation};
    if (!items.empty() && items[0]) items[0]->SetEnabled(true);
}

void ColourHoleBoard::EnabledButton()
{
    // Leaving the channel first makes this answer the task start once.
    E::OnTask_4_Start239.RemoveListener(this, &ColourHoleBoard::EnabledButton);
    SetTouches(true);
}

void ColourHoleBoard::RenderItem()
{
    // Empty slots do not hold up the finish.
    bool all = true;
    for (auto& item : items)
        if (item && !item->isHome) all = false;
    if (all) {
        Close();
        return;
    }
    // The first item has index 0 and is not shown from here, so the first report brings up index
    // 1. With four items, the fourth report finds all home and closes instead.
    ++next;
    if (next >= int(items.size()) || !items[size_t(next)]) {
        engine::Log::Warning("ColourHoleBoard: no item " + std::to_string(next) + " to show");
        return;
    }
    auto* item = items[size_t(next)].Get();
    auto* obj = item->GetSceneObject();
    obj->SetActive(true);
    // The size must be read before the scale is zeroed, as it is what the item grows back to.
    const auto size = obj->GetTransform()->LocalScale();
    obj->GetTransform()->SetLocalScale({0, 0, 0});
    auto grow = engine::DOScale(obj->GetTransform(), size, _form.grow).SetLink(obj);
    if (_form.activation >= 0) {
        // The item is held by a Ref and looked up again when the growth ends, since it may be gone
        // by then.
        engine::Ref<ColourHoleItem> shown(item);
        grow.OnComplete([shown] {
            if (auto* i = shown.Get()) i->SetEnabled(true);
        });
    }
}

void ColourHoleBoard::Close()
{
    // A further report with all items home would come here again; the flag keeps the closing
    // channels and the flight to one run.
    if (_closed) return;
    _closed = true;
    if (_form.lastTask239) {
        E::OnTask_4_Finish239.Invoke();
    } else {
        E::OnStopSound236.Invoke();
        E::OnHelp236Stop.Invoke();
        E::OnHelp237Task_3_fin.Invoke();
    }
    PlayOnce(audioSource, move);
    engine::DOMoveY(GetTransform(), kGoneY, _form.flight).SetLink(GetSceneObject()).OnComplete([this] { Landed(); });
}

void ColourHoleBoard::Landed()
{
    PlayOnce(audioSource, cool);
    E::OnGameOver236.Invoke();
    // The finish comes 2.5 s after landing, so 4.5 s after closing with the 2.0 s flight and 4.6 s
    // with the 2.1 s one.
    Invoke("FinishTrigger", kFinishDelay);
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
