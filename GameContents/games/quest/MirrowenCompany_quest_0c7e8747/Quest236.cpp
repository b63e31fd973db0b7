/*
 * Runs three stations: items clicked upright and dropped into holes, items released near a hole of
 * their own type, and a machine whose parts are pressed until it flies. In the first two, an item
 * that finds its hole marks itself home and raises a channel, on which HomeStation236 looks
 * through its whole list and ends the task once all are home. The machine keeps its own count and
 * ends through a chain of delayed calls. Items refuse touches from Awake until their start channel
 * opens them, and the hint channels are stopped, restarted or moved on as the player acts.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest236.h"

#include "GameContents/kits/quests/Registration.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using E = Events236;
using Quests::Listen;
using Quests::PlayOnce;

namespace {

// The hint events an item of the first station raises, by its place in the hint order.
struct ItemHints {
    // Raised at the item's first click, with dragHint following it.
    Registration<>* tapDone;
    // Raised again by Return, so a failed drag brings the same hint back.
    Registration<>* dragHint;
    Registration<>* homeDone;
    // Null for the last item, which has no successor; Raise accepts that.
    Registration<>* nextHint;
};

const ItemHints* HintsOf(int num)
{
    static const ItemHints table[] = {
        {&E::OnHelp236Task_1_finish, &E::OnHelp236Task_11, &E::OnHelp236Task_11_finish, &E::OnHelp236Task_12},
        {&E::OnHelp236Task_12_finish, &E::OnHelp236Task_13, &E::OnHelp236Task_13_finish, &E::OnHelp236Task_14},
        {&E::OnHelp236Task_14_finish, &E::OnHelp236Task_15, &E::OnHelp236Task_15_finish, nullptr},
    };
    // A num outside 0 to 2 gives null. The callers then skip their hints, and the item works
    // without them.
    if (num < 0 || num > 2) return nullptr;
    return &table[num];
}

void Raise(Registration<>* channel)
{
    if (channel) channel->Invoke();
}

// Three turns of step seconds each, to 10, to -10 and back to 0 degrees. The sequence is returned
// so that callers can hang their next step on its end.
engine::Sequence Shake(engine::Transform* piece, float step)
{
    auto shake = engine::Sequence::Create();
    shake.Append(engine::DORotate(piece, {0, 0, 10}, step))
        .Append(engine::DORotate(piece, {0, 0, -10}, step))
        .Append(engine::DORotate(piece, {0, 0, 0}, step));
    shake.SetLink(piece->GetSceneObject());
    return shake;
}

// An item takes no touches until its task opens it.
template <class Item>
void FindParts(Item& item)
{
    Quests::FindDragParts(item);
    Quests::TakeTouches(item.canvasGroup, false);
}

void MoveUnder(engine::Transform* piece, const engine::Ref<engine::Transform>& layer)
{
    // With no layer set, the piece keeps the parent it has.
    if (auto* l = layer.Get()) piece->SetParent(l, true);
}

} // namespace

// --- items into holes

void Hole_Quest_1::OnDrop(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    if (!dragged) return;
    // The hole decides nothing itself; DroppedOn compares the item's num with the hole's type.
    if (auto* item = dragged->GetComponent<Item_Quest_1>()) item->DroppedOn(*this);
}

void Item_Quest_1::Awake() { FindParts(*this); }

void Item_Quest_1::Wire(bool on)
{
    Listen(&E::OnTask_1_Start236, this, &Item_Quest_1::Open, on);
    Listen(&E::OnTask_1_Finish236, this, &Item_Quest_1::Close, on);
}

void Item_Quest_1::Open() { Quests::TakeTouches(canvasGroup, true); }

void Item_Quest_1::OnPointerClick(engine::PointerEventData&)
{
    // The first click turns the item and moves the hints on. Later clicks leave both alone.
    if (firstClick) {
        up = true;
        return;
    }
    MoveUnder(GetTransform(), mama);
    if (const auto* hints = HintsOf(num)) {
        E::OnHelp236Stop.Invoke();
        Raise(hints->tapDone);
        E::OnHelp236Start.Invoke();
        E::OnHelp236Restart.Invoke();
        Raise(hints->dragHint);
    }
    Quests::TakeTouches(canvasGroup, true);
    firstClick = true;
    // Until up is true, OnDrag does not move the item and a drop is neither accepted nor refused,
    // so it has to be clicked first.
    up = true;
    if (!isRotate) {
        engine::DORotate(GetTransform(), {0, 0, 0}, kTurn).SetLink(GetSceneObject()).OnComplete([this] {
            isRotate = true;
        });
        PlayOnce(audioSource, rotate);
    }
    PlayOnce(audioSource, tap);
}

void Item_Quest_1::OnBeginDrag(engine::PointerEventData&)
{
    MoveUnder(GetTransform(), mama);
    E::OnHelp236Restart.Invoke();
    Quests::TakeTouches(canvasGroup, false);
    // Taken anew at each drag, so Return sends the item to where this drag began.
    startPos = GetTransform()->Position();
}

void Item_Quest_1::OnDrag(engine::PointerEventData& eventData)
{
    if (!up) return;
    E::OnHelp236Restart.Invoke();
    Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void Item_Quest_1::DroppedOn(Hole_Quest_1& hole)
{
    if (num != int(hole.type)) {
        Nope();
        return;
    }
    if (!up) return;
    GetTransform()->SetPosition(hole.GetTransform()->Position());
    GetTransform()->SetParent(hole.GetTransform(), true);
    IsHome();
}

void Item_Quest_1::OnEndDrag(engine::PointerEventData&)
{
    MoveUnder(GetTransform(), papa);
    // fixNope means a shake is running whose end calls Return. Calling it here as well would move
    // the item while it still shakes.
    if (!isHome && !fixNope) Return();
}

void Item_Quest_1::Nope()
{
    if (!up) return;
    fixNope = true;
    Shake(GetTransform(), kShake).OnComplete([this] { Return(); });
    PlayOnce(audioSource, nope);
}

void Item_Quest_1::IsHome()
{
    if (const auto* hints = HintsOf(num)) {
        Raise(hints->homeDone);
        Raise(hints->nextHint);
    }
    PlayOnce(audioSource, tap);
    Quests::TakeTouches(canvasGroup, false);
    // Must come before the channel is raised, because HomeStation236::Check reads this flag during
    // that call.
    isHome = true;
    E::OnQuest_1_Home.Invoke();
}

void Item_Quest_1::Return()
{
    if (const auto* hints = HintsOf(num)) {
        E::OnHelp236Stop.Invoke();
        Raise(hints->dragHint);
        E::OnHelp236Start.Invoke();
    }
    MoveUnder(GetTransform(), papa);
    Quests::TakeTouches(canvasGroup, true);
    engine::DOMove(GetTransform(), startPos, kBack).SetEase(engine::Ease::OutBack).SetLink(GetSceneObject());
    // From here on OnEndDrag may send the item back by itself again.
    fixNope = false;
}

// Takes the channel an item raises when it is home and the one to raise when all are. The station
// keeps these as pointers, so both channels must outlive it.
template <class Item>
HomeStation236<Item>::HomeStation236(Registration<>* home, Registration<>* finish) : _home(home), _finish(finish)
{
    // Check starts the method through Invoke by this string, so the two spellings must agree.
    RegisterMethod("Finish", [this] { Finish(); });
}

template <class Item>
void HomeStation236<Item>::OnEnable()
{
    _home->AddListener(this, &HomeStation236::Check);
}

template <class Item>
void HomeStation236<Item>::OnDisable()
{
    _home->RemoveListener(this, &HomeStation236::Check);
}

template <class Item>
void HomeStation236<Item>::Check()
{
    // One empty reference or one item not yet home keeps the station open. An empty list would
    // pass at the first home event.
    for (auto& item : items)
        if (!item || !item->isHome) return;
    // Further home events do not schedule another finish.
    if (_done) return;
    _done = true;
    E::OnStopSound236.Invoke();
    E::OnHelp236Stop.Invoke();
    PlayOnce(audioSource, butiful);
    Invoke("Finish", kFinishDelay);
}

template <class Item>
void HomeStation236<Item>::Finish()
{
    _finish->Invoke();
    E::OnHelp236Stop.Invoke();
}

Quest_1_Controller236::Quest_1_Controller236() : HomeStation236(&E::OnQuest_1_Home, &E::OnTask_1_Finish236) {}

// --- colour holes

void Hole_Quest2::Awake()
{
    // A group assigned beforehand is kept; the lookup fills in a missing one.
    if (!canvasGroup) canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
}

void Hole_Quest2::SetItem(Item_Quest2& item)
{
    // CheckHoleForDistance already leaves out taken holes and holes of another type, so a release
    // near one of those glides back without a shake. This test covers direct calls.
    if (item.type != type || IsHome) {
        item.Nope();
        return;
    }
    IsHome = true;
    Quests::TakeTouches(canvasGroup, false);
    // The item is sent to the hole's parent, whose position and transform Yep uses, not to the
    // hole itself.
    item.Yep(GetTransform()->Parent());
}

void Item_Quest2::Awake() { FindParts(*this); }

void Item_Quest2::Wire(bool on)
{
    Listen(&E::OnTask_2_Start236, this, &Item_Quest2::Open, on);
    Listen(&E::OnTask_2_Finish236, this, &Item_Quest2::Finish, on);
}

void Item_Quest2::Open()
{
    Quests::TakeTouches(canvasGroup, true);
    // Recorded when the task opens, not at each drag as in Item_Quest_1, so Back leads to the same
    // spot however often the item is taken.
    startPos = GetTransform()->Position();
}

void Item_Quest2::OnPointerDown(engine::PointerEventData&)
{
    E::OnHelp236Restart.Invoke();
    auto* t = GetTransform();
    // Copied into the lambda below, which runs after this method has returned.
    const engine::Vector3 rest{normal.x, normal.y, 0};
    engine::DOScale(t, engine::Vector3{big.x, big.y, 0}, kGrow).SetLink(GetSceneObject()).OnComplete([this, rest] {
        engine::DOScale(GetTransform(), rest, kShrink).SetLink(GetSceneObject());
    });
    MoveUnder(t, mama);
    PlayOnce(audioSource, tap);
}

void Item_Quest2::OnBeginDrag(engine::PointerEventData&)
{
    E::OnHelp236Restart.Invoke();
    Quests::TakeTouches(canvasGroup, false);
}

void Item_Quest2::OnDrag(engine::PointerEventData& eventData)
{
    E::OnHelp236Restart.Invoke();
    if (!isHome) Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void Item_Quest2::OnPointerUp(engine::PointerEventData&)
{
    E::OnHelp236Restart.Invoke();
    // Here the release decides by distance, not a drop on the hole. SetItem does its work at once,
    // so isHome and fixNope are up to date for the test that ends this method.
    if (auto* quest = _quest2Controller236.Get())
        if (auto* hole = quest->CheckHoleForDistance(*this)) hole->SetItem(*this);
    if (!finish) E::OnHelp236Task_2.Invoke();
    if (!isHome && !fixNope) Back(false);
}

void Item_Quest2::Back(bool outBack)
{
    MoveUnder(GetTransform(), papa);
    // Undoes the closing in OnBeginDrag, so a returned item can be taken again.
    Quests::TakeTouches(canvasGroup, true);
    auto glide = engine::DOMove(GetTransform(), startPos, kBack).SetLink(GetSceneObject());
    // The overshooting ease follows a shake; a plain miss glides back without it.
    if (outBack) glide.SetEase(engine::Ease::OutBack);
}

void Item_Quest2::Yep(engine::Transform* target)
{
    fixNope = true;
    if (target) {
        engine::DOMove(GetTransform(), target->Position(), kHome).SetLink(GetSceneObject());
        GetTransform()->SetParent(target, true);
    }
    PlayOnce(audioSource, tap);
    Quests::TakeTouches(canvasGroup, false);
    // Set before OnQuest_2_Home is raised, as the station's Check reads it during that call.
    isHome = true;
    if (!finish) {
        E::OnHelp236Stop.Invoke();
        E::OnHelp236Start.Invoke();
    }
    E::OnQuest_2_Home.Invoke();
}

void Item_Quest2::Nope()
{
    // Holds off the Back in OnPointerUp until the shake is over. It is cleared once the way back
    // has begun, so the item can be refused again.
    fixNope = true;
    Shake(GetTransform(), kShake).OnComplete([this] {
        Back(true);
        fixNope = false;
    });
    PlayOnce(audioSource, nope);
}

Quest2_Controller236::Quest2_Controller236() : HomeStation236(&E::OnQuest_2_Home, &E::OnTask_2_Finish236) {}

Hole_Quest2* Quest2_Controller236::CheckHoleForDistance(const Item_Quest2& item) const
{
    // Positions are divided by the screen size, so kNear is a share of the screen and not pixels;
    // the minimum of 1 prevents a division by zero. On a screen of 1000 by 500, an item at (300,
    // 200) and a hole at (400, 250) are 0.1 apart on both axes, about 0.141 in all.
    const float w = float(std::max(1, engine::Screen::Width()));
    const float h = float(std::max(1, engine::Screen::Height()));
    const auto at = item.GetTransform()->Position();
    Hole_Quest2* nearest = nullptr;
    float best = 0;
    for (const auto& ref : _holeQuest2s) {
        auto* hole = ref.Get();
        if (!hole || hole->type != item.type || hole->IsHome) continue;
        const auto p = hole->GetTransform()->Position();
        const float dx = at.x / w - p.x / w;
        const float dy = at.y / h - p.y / h;
        const float distance = std::sqrt(dx * dx + dy * dy);
        engine::Log::Info("distance " + std::to_string(distance) + " name " + hole->GetSceneObject()->Name());
        // A hole exactly kNear away still counts. At equal distances the earlier one in the list
        // wins, because the comparison below is strict.
        if (distance > kNear) continue;
        if (!nearest || distance < best) {
            nearest = hole;
            best = distance;
        }
    }
    if (nearest) engine::Log::Info("!!! name " + nearest->GetSceneObject()->Name());
    return nearest;
}

// The bodies of the template's methods stand in this file, so a station with another item type
// needs its own line here to be linked from elsewhere.
template class HomeStation236<Item_Quest_1>;
template class HomeStation236<Item_Quest2>;

// --- the machine

Quest3_Controller::Quest3_Controller()
{
    // Part, Finish and Cool start these methods through Invoke by name, so the strings must match
    // theirs.
    RegisterMethod("Finish", [this] { Finish(); });
    RegisterMethod("Cool", [this] { Cool(); });
    RegisterMethod("TriggerFinish", [this] { TriggerFinish(); });
}

void Quest3_Controller::OnEnable() { Listen(&E::OnTask_3_Start236, this, &Quest3_Controller::Unlock, true); }

void Quest3_Controller::OnDisable() { Listen(&E::OnTask_3_Start236, this, &Quest3_Controller::Unlock, false); }

void Quest3_Controller::OnDestroy()
{
    // Removes the listener here as well, so the channel keeps no pointer to a destroyed
    // controller.
    OnDisable();
    DropParts();
}

void Quest3_Controller::Part(const engine::Ref<engine::Button>& button, const std::string& anim, int track, int index)
{
    // A press that TakePart refuses changes nothing: no animation, no count, no hint.
    if (!TakePart(button.Get())) return;
    Quests::Animate(rigVisual, track, anim, false);
    // What stays in indexes are the parts still to press, and the first of them goes to the hint.
    // With 0, 1, 2 listed, pressing part 1 leaves 0, 2 and raises the hint with 0; with none left
    // it is not raised.
    indexes.erase(std::remove(indexes.begin(), indexes.end(), index), indexes.end());
    if (!indexes.empty()) E::OnHelp236Task_3_Breack.Invoke(indexes.front());
    E::OnHelp236Restart.Invoke();
    PlayOnce(audioSource, tap);
    // Counting from 0, the first two parts bring check to 2 and the third schedules Finish.
    // _flying keeps a further part from scheduling it again.
    if (check > 1) {
        if (!_flying) Invoke("Finish", kFlyDelay);
        _flying = true;
        return;
    }
    ++check;
}

void Quest3_Controller::Finish()
{
    PlayOnce(audioSource, fly);
    Quests::Animate(rigVisual, 3, flyAnim, false);
    E::OnHelp236Restart.Invoke();
    E::OnHelp236Stop.Invoke();
    E::OnStopSound236.Invoke();
    // The ending is a chain, Finish to Cool to TriggerFinish, where each link schedules the next.
    // The finish channels are raised in Cool, after the flight has had kCoolDelay to play.
    Invoke("Cool", kCoolDelay);
}

void Quest3_Controller::Cool()
{
    PlayOnce(audioSource, cool);
    E::OnTask_3_Finish236.Invoke();
    E::OnGameOver236.Invoke();
    Invoke("TriggerFinish", kFinishDelay);
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
