/*
 * Plays three stations: columns sorted by dragging, two rows of numbers copied by button presses,
 * and stones fed with matching fruit. The stations do not call one another; control passes through
 * the channels of Events, where a start channel wakes a station and finish channels report its
 * end. Pieces handle the pointer and raise channels, while a controller keeps the progress and
 * times the ending with tweens and routines. The columns share no board: their order lives in
 * posColumn and fixedPos, which two columns exchange as they meet.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest235.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using E235 = Events;
using Quests::Listen;
using Quests::PlayOnce;

namespace {
// Every column below a transform, itself included.
std::vector<ColumnController*> ColumnsBelow(engine::Transform* root)
{
    std::vector<ColumnController*> found;
    // A null root gives an empty list, which OnEndDrag takes as "not finished".
    if (!root) return found;
    for (auto* column : root->GetSceneObject()->GetComponentsInChildren<ColumnController>(true)) found.push_back(column);
    return found;
}
} // namespace

// --- columns

void ColumnController::Wire(bool on)
{
    // The held column hears these channels too. MakeWay leaves it out by its click flag, while
    // BackToSlot is meant to move it along with the others.
    Listen(&E235::OnTask_1_Start, this, &ColumnController::Arm, on);
    Listen(&E235::OnTask_1_ClickPositionX, this, &ColumnController::MakeWay, on);
    Listen(&E235::OnTask_1_UpPointerColumn, this, &ColumnController::BackToSlot, on);
}

void ColumnController::Start()
{
    Quests::FindDragParts(*this);
    // Touches stay off until ArmLater opens them, because fixedPos holds no slot before that.
    SetTouches(false);
}

void ColumnController::SetTouches(bool on)
{
    if (auto* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(on);
        group->SetInteractable(on);
    }
}

void ColumnController::Arm() { StartRoutine(ArmLater()); }

engine::Routine ColumnController::ArmLater()
{
    co_await engine::WaitForSeconds{kArming};
    // The slot is read after the wait, so a movement of the column during those 5.5 seconds is
    // already in it. Touches open afterwards, since MakeWay and the swap both work from fixedPos.
    fixedPos = GetTransform()->Position().x;
    SetTouches(true);
}

void ColumnController::OnPointerDown(engine::PointerEventData&)
{
    // Must be set before the channel is raised: this column hears it as well, and MakeWay skips
    // the one whose click is set.
    click = true;
    PlayOnce(audioSource, tap);
    if (auto* layer = active.Get()) GetTransform()->SetParent(layer, true);
    E235::OnTask_1_ClickPositionX.Invoke(GetTransform()->Position().x);
}

// The columns right of the pressed one step right, the others left.
void ColumnController::MakeWay(float x)
{
    if (click) return;
    // With the press at x = 1, a column standing in slot 2 slides to 2.25 and one in slot 0 slides
    // to -0.25. fixedPos itself is not changed, so BackToSlot can undo the step.
    const float to = GetTransform()->Position().x > x ? fixedPos + kMakeWay : fixedPos - kMakeWay;
    engine::DOMoveX(GetTransform(), to, kSlide).SetLink(GetSceneObject());
}

void ColumnController::OnBeginDrag(engine::PointerEventData&) { E235::OnHelpRestart.Invoke(); }

void ColumnController::OnDrag(engine::PointerEventData& eventData)
{
    const float x = GetTransform()->Position().x;
    if (!(x > leftPosStop && x < rightPosStop)) return;
    // Just the x part of the pointer's movement is used, so dragging keeps the column at its
    // height.
    Quests::MoveAnchored(rectTransform.Get(), {Quests::CanvasDelta(eventData, canvas).x, 0});
}

// The column met by the pressed one moves into the pressed one's slot; the pressed one owns the
// slot just left.
void ColumnController::OnTriggerEnter2D(engine::Collider2D* other)
{
    // The column that is not held does the work for both. If the held one acted on the contact
    // too, the slots would be swapped twice.
    if (!other || click) return;
    auto* pressed = other->GetSceneObject()->GetComponent<ColumnController>();
    if (!pressed || pressed == this || !pressed->click) return;
    // Kept in a local because pressed->fixedPos is overwritten below. Example: the pressed column
    // owns place 0 at x = 1 and meets place 1 at x = 2. The met one slides to 1 and owns place 0;
    // the pressed one now owns place 1 and slides to 2 on release.
    const float to = pressed->fixedPos;
    engine::DOMoveX(GetTransform(), to, kSlide).SetLink(GetSceneObject());
    std::swap(posColumn, pressed->posColumn);
    pressed->fixedPos = fixedPos;
    fixedPos = to;
}

void ColumnController::OnPointerUp(engine::PointerEventData&)
{
    click = false;
    // Reaches the whole row: the columns that made way and the released one glide to their own
    // fixedPos.
    E235::OnTask_1_UpPointerColumn.Invoke();
}

void ColumnController::BackToSlot() { engine::DOMoveX(GetTransform(), fixedPos, kSlide).SetLink(GetSceneObject()); }

void ColumnController::OnEndDrag(engine::PointerEventData&)
{
    if (auto* layer = pasive.Get()) GetTransform()->SetParent(layer, true);
    E235::OnHelpTask_1.Invoke();
    // The row is solved when posColumn equals numColumn in all columns found; one mismatch leaves
    // it open for further drags. Touches are closed before the channel is raised, so the row
    // cannot be picked up while Quest_1_Controller plays the ending.
    const auto all = ColumnsBelow(papa.Get());
    if (all.empty()) return;
    for (auto* column : all)
        if (column->numColumn != column->posColumn) return;
    for (auto* column : all) column->SetTouches(false);
    E235::OnTask_1_ColumnDown.Invoke();
}

void Quest_1_Controller::Finish()
{
    // A second report would start another bounce and raise the finish channels again.
    if (_done) return;
    _done = true;
    PlayOnce(audioSource, finish);
    auto bounce = engine::Sequence::Create();
    for (auto& ref : columns) {
        auto* column = ref.Get();
        if (!column) continue;
        // The callback runs later in the sequence, when the column may be gone, so it holds a Ref
        // and tests it instead of keeping the raw pointer.
        engine::Ref<ColumnController> keep(column);
        bounce.AppendCallback([keep] {
            if (auto* c = keep.Get()) c->SetTouches(false);
        });
        // Appended steps run in turn, 0.1 s up and 0.1 s down, so four columns take 0.8 s before
        // Sink is called.
        bounce.Append(engine::DOScale(column->GetTransform(), kBounce, kBounceTime));
        bounce.Append(engine::DOScale(column->GetTransform(), 1.0f, kBounceTime));
    }
    bounce.AppendCallback([this] { Sink(); });
    bounce.SetLink(GetSceneObject());
}

void Quest_1_Controller::Sink()
{
    E235::OnStopSound.Invoke();
    E235::OnHelpStop.Invoke();
    // At most the first four entries sink; an empty one is passed over.
    for (size_t i = 0; i < columns.size() && i < 4; ++i)
        if (auto* column = columns[i].Get())
            engine::DOMoveY(column->GetTransform(), kSinkY, kSink).SetLink(column->GetSceneObject());
    PlayOnce(audioSource, cool);
    StartRoutine(NextPath());
}

engine::Routine Quest_1_Controller::NextPath()
{
    // Waits as long as the sinking lasts, so the next path opens with the columns already down.
    co_await engine::WaitForSeconds{kSink};
    E235::OnNextPath.Invoke();
    E235::OnTask_1_Finish.Invoke();
}

// --- number tables

void Quest_2_Controller::Start()
{
    E235::OnTask_2_Start.AddListener(this, &Quest_2_Controller::ActivateButtons);
    DealRow(numbers, slots, nums);
    DealRow(numbers2, slots2, nums2);
    WarnShortRows("Quest_2_Controller");
    ListenButtons();
    // The buttons are wired but locked from here until Arming unlocks them.
    SetAll(false);
}

void Quest_2_Controller::OnDestroy() { E235::OnTask_2_Start.RemoveListener(this, &Quest_2_Controller::ActivateButtons); }

bool Quest_2_Controller::Interactable() const
{
    // The first button stands for all of them; a missing one counts as locked.
    auto* b = but_1.Get();
    return b && b->Interactable();
}

void Quest_2_Controller::ActivateButtons()
{
    // Listens for one start only. The flag below also covers direct calls, as the method is
    // public.
    E235::OnTask_2_Start.RemoveListener(this, &Quest_2_Controller::ActivateButtons);
    if (_armed) return;
    _armed = true;
    StartRoutine(Arming());
}

engine::Routine Quest_2_Controller::Arming()
{
    co_await engine::WaitForSeconds{kArming};
    SetAll(true);
}

void Quest_2_Controller::Press(int table, int v)
{
    E235::OnHelpRestart.Invoke();
    // A press on a finished table still restarts the hints above but is not checked any more.
    if ((table == 0 && _firstDone) || (table == 1 && _secondDone)) return;
    Check(table, v, "Quest_2_Controller", "place");
}

void Quest_2_Controller::Right(int table, engine::Button* button)
{
    auto t = Of(table);
    MarkPressed(button);
    // A row shorter than its table ends at its own last place.
    const int last = std::min(t.length, int(t.row->size())) - 1;
    // The index is the place now being filled. With three numbers last is 2, so the third right
    // press ends the table; two numbers in a table of three give 1. An empty row gives -1 and ends
    // at the first right press.
    if (*t.index >= last) {
        if (table == 0) FirstDone();
        else SecondDone();
        return;
    }
    ++*t.index;
    PlayOnce(audioSource, yep);
    (table == 0 ? E235::OnHelpTask_21 : E235::OnHelpTask_22).Invoke();
}

void Quest_2_Controller::Wrong(int table)
{
    // One wrong press costs the whole row: with two places filled, the player starts again from
    // the first.
    auto t = Of(table);
    *t.index = 0;
    PlayOnce(audioSource, nope);
    (table == 0 ? E235::OnHelpTask_21 : E235::OnHelpTask_22).Invoke();
    ResetPictures(t);
    Unlock(t);
}

void Quest_2_Controller::FirstDone()
{
    // Set before the tables start to move, so Press refuses the first row from this moment.
    _firstDone = true;
    PlayOnce(audioSource, finish);
    E235::OnTask_21_Finish.Invoke();
    E235::OnHelpStop.Invoke();
    E235::OnHelpRestart.Invoke();
    // The hints for the second row are raised in the callback handed to MoveTables, not here,
    // where they have just been stopped.
    MoveTables(kChange, true, [] {
        E235::OnHelpStart.Invoke();
        E235::OnHelpTask_22.Invoke();
    });
}

void Quest_2_Controller::SecondDone()
{
    _secondDone = true;
    PlayOnce(audioSource, finish);
    E235::OnHelpRestart.Invoke();
    E235::OnHelpStop.Invoke();
    MoveTables(kChange, false, [this] {
        E235::OnTask_22_Finish.Invoke();
        E235::OnStopSound.Invoke();
        PlayOnce(audioSource, cool);
    });
}

// --- feeding the stones

void Mouth::OnDrop(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    auto* fruit = dragged ? dragged->GetComponent<Item_q3>() : nullptr;
    // A drag without an object, an object that is no fruit and a fruit already eaten are ignored
    // without a sound. num and Type share one scale: size2 is 1 and takes a fruit whose num is 1.
    if (!fruit || fruit->eat) return;
    if (fruit->num == int(type)) fruit->Eat();
    else E235::OnTask_3_Nope.Invoke();
}

void Item_q3::Start()
{
    Quests::FindDragParts(*this);
    auto* parent = GetTransform()->Parent();
    // The way up is spawn point, points, table, and the table's child 3 serves as drag layer. This
    // needs a table with at least four children. The spawn point is kept in mama as the parent to
    // return to.
    mama = parent;
    auto* grand = parent ? parent->Parent() : nullptr;
    auto* table = grand ? grand->Parent() : nullptr;
    if (table && table->ChildCount() > kDragLayer) papa = table->GetChild(kDragLayer);
    else engine::Log::Warning("Item_q3: no drag layer beside the spawn points; the fruit is dragged where it stands");
}

void Item_q3::OnPointerDown(engine::PointerEventData&)
{
    E235::OnHelpPauseOn.Invoke();
    PlayOnce(audioSource, tap);
    auto pop = engine::Sequence::Create();
    pop.Append(engine::DOScale(GetTransform(), 1.1f, 0.2f)).Append(engine::DOScale(GetTransform(), 1.0f, 0.1f));
    pop.SetLink(GetSceneObject());
}

void Item_q3::OnBeginDrag(engine::PointerEventData&)
{
    E235::OnHelpRestart.Invoke();
    // The fruit must not catch the pointer while it is dragged, or it would cover the mouth below
    // it. OnEndDrag gives the touches back.
    Quests::TakeTouches(canvasGroup, false);
    if (auto* layer = papa.Get()) GetTransform()->SetParent(layer, true);
}

void Item_q3::OnDrag(engine::PointerEventData& eventData)
{
    E235::OnHelpPauseOn.Invoke();
    // An eaten fruit shrinks where it was dropped and no longer follows the pointer.
    if (eat) return;
    Quests::DragAnchored(rectTransform.Get(), eventData, canvas);
}

void Item_q3::OnEndDrag(engine::PointerEventData&)
{
    E235::OnHelpPauseOff.Invoke();
    E235::OnHelpTask_3.Invoke();
    Quests::TakeTouches(canvasGroup, true);
    if (eat) return;
    // An uneaten fruit glides to startPos, which PutOut took from the spawn point. It changes its
    // parent on arrival, so it stays in the drag layer on the way.
    engine::DOMove(GetTransform(), startPos, kBack).SetLink(GetSceneObject()).OnComplete([this] {
        if (auto* home = mama.Get()) GetTransform()->SetParent(home, true);
    });
}

void Item_q3::Eat()
{
    if (eat) return;
    // Set before the channel is raised, so the fruit counts as spent during the 0.3 s it takes to
    // shrink. Eaten can still use the pointer passed below, because the object is destroyed when
    // the tween ends.
    eat = true;
    E235::OnTask_3_Eat.Invoke(this);
    engine::DOScale(GetTransform(), kGone, kGoneTime).SetLink(GetSceneObject()).OnComplete([this] {
        engine::SceneObject::Destroy(GetSceneObject());
    });
}

void Quest_3_Controller::Wire(bool on)
{
    Listen(&E235::OnTask_3_Start, this, &Quest_3_Controller::Apples, on);
    Listen(&E235::OnTask_3_Eat, this, &Quest_3_Controller::Eaten, on);
    Listen(&E235::OnTask_3_Nope, this, &Quest_3_Controller::Nope, on);
}

void Quest_3_Controller::Start() { WaitLoops(); }

void Quest_3_Controller::WaitLoops()
{
    // The track is the fruit's num plus one, the same rule Eaten uses. Track 0 is left for the
    // closing animation in End.
    Quests::Animate(rigVisual, 1, s_stone_wait_idle, true);
    Quests::Animate(rigVisual, 2, m_stone_wait_idle, true);
    Quests::Animate(rigVisual, 3, b_stone_wait_idle, true);
}

void Quest_3_Controller::PutOut(std::vector<engine::Ref<engine::SceneObject>>& wave)
{
    // Shuffles the wave's own list, so chance decides what stays out when points are short: of
    // five fruits for four points, the one that ends up last.
    OrderByRandomKey(wave);
    auto* at = points.Get();
    const int spots = at ? at->ChildCount() : 0;
    if (int(wave.size()) > spots)
        engine::Log::Warning("Quest_3_Controller: " + std::to_string(wave.size()) + " fruits for " +
                             std::to_string(spots) + " spawn points; the rest stay out");
    for (int i = 0; i < int(wave.size()) && i < spots; ++i) {
        auto* blueprint = wave[size_t(i)].Get();
        // An empty entry leaves its spawn point bare; the following fruits do not move up.
        if (!blueprint) continue;
        auto* spot = at->GetChild(i);
        auto* copy = engine::Instantiate(blueprint, spot->Position(), engine::Quaternion::Identity(), spot);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale({kGrowFrom, kGrowFrom, kGrowFrom});
        engine::DOScale(copy->GetTransform(), 1.0f, kGrow).SetLink(copy);
        auto* fruit = copy->GetComponent<Item_q3>();
        if (!fruit) {
            engine::Log::Warning("Quest_3_Controller: a fruit blueprint without its fruit");
            // Such a copy stays in the scene but is not counted, so the wave can end without it.
            continue;
        }
        fruit->startPos = spot->Position();
        fruits.emplace_back(fruit);
    }
}

void Quest_3_Controller::Eaten(Item_q3* fruit)
{
    PlayOnce(audioSource, eat);
    E235::OnHelpRestart.Invoke();
    // num 0, 1 and 2 pick the clip and play it on tracks 1, 2 and 3. A null fruit gives -1 and
    // animates nothing.
    const int size = fruit ? fruit->num : -1;
    const std::string* clips[] = {&s_stone_eat, &m_stone_eat, &b_stone_eat};
    if (size >= 0 && size < 3) Quests::Animate(rigVisual, size + 1, *clips[size], false);
    // Dead references go out with the eaten fruit, so one destroyed in another way does not keep
    // the list from running empty.
    std::erase_if(fruits, [fruit](const engine::Ref<Item_q3>& f) { return !f || f.Get() == fruit; });
    if (!fruits.empty() || _ending) return;
    // The two flags tell which waves are out. After the apples both are false and the pears
    // follow; after the pears apricotNext is true and the apricots follow; after those finish is
    // true as well and the ending starts.
    if (!apricotNext) StartRoutine(NextWave(false));
    else if (!finish) StartRoutine(NextWave(true));
    else {
        _ending = true;
        E235::OnStopSound.Invoke();
        StartRoutine(End());
    }
}

void Quest_3_Controller::Nope() { PlayOnce(audioSource, nope); }

engine::Routine Quest_3_Controller::NextWave(bool last)
{
    co_await engine::WaitForSeconds{kNextWave};
    E235::OnHelpStop.Invoke();
    E235::OnHelpRestart.Invoke();
    // The flag is set before the fruits appear, because Eaten reads it once they are gone.
    if (last) finish = true;
    else apricotNext = true;
    PutOut(last ? apricots : pears);
    co_await engine::WaitForSeconds{kWaveHint};
    E235::OnHelpRestart.Invoke();
    E235::OnHelpStart.Invoke();
    E235::OnHelpTask_3.Invoke();
    // The eating clips ran on these tracks without looping, so the waiting loops have to be
    // started again.
    WaitLoops();
}

// The waits add up: 2 s to the closing animation, 4 s more to the cheer and 2.5 s more to the
// finish, 8.5 s after the last fruit.
engine::Routine Quest_3_Controller::End()
{
    co_await engine::WaitForSeconds{kLastWave};
    PlayOnce(audioSource, down);
    Quests::Animate(rigVisual, 0, stones_out, false);
    E235::OnTask_3_Finish.Invoke();
    co_await engine::WaitForSeconds{kCheer};
    PlayOnce(audioSource, cool);
    E235::OnGameOver.Invoke();
    E235::OnHelpRestart.Invoke();
    E235::OnHelpStop.Invoke();
    co_await engine::WaitForSeconds{kFinishDelay};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
