/*
 * Declares the pieces and controllers of three stations: draggable columns, two number tables, and
 * fruit carried to the mouths of stones. Classes built on WiredPiece gather their subscriptions in
 * Wire, whose flag adds or removes them, while Quest_2_Controller fills in the hooks of
 * NumberTables and keeps its own rules for order and ending. The Fields templates hand members to
 * a visitor together with a name; what they leave out is mostly state that the code sets while it
 * runs. Constants for waits and tweens are in seconds.
 */
#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/NumberTables.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest239.h"
#include "GameContents/kits/quests/CarriedItem.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// --- the columns

// A column of the first station: dragged sideways, it takes the slot of every column it meets,
// and the others make way while it is held.
class ColumnController : public Quests::WiredPiece,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::ITriggerHandler2D {
public:
    // Runs from OnTask_1_Start to the first touch a column accepts.
    static constexpr float kArming = 5.5f;
    static constexpr float kMakeWay = 0.25f;
    // Shared by the three slides of a column: making way, changing slots and gliding back.
    static constexpr float kSlide = 0.3f;

    // Parents taken at the press and at the end of the drag. With one of them empty the column
    // keeps the parent it has.
    engine::Ref<engine::RectTransform> active, pasive;
    // World x range, ends excluded, inside which OnDrag moves the column.
    float leftPosStop = -10, rightPosStop = 10;
    // Where OnEndDrag starts its search for the columns; left empty, a drag of this column cannot
    // complete the station.
    engine::Ref<engine::Transform> papa;
    engine::AudioClipPtr tap;
    engine::Ref<engine::AudioSource> audioSource;
    // The place this column belongs in. The code does not change it; the column stands right when
    // posColumn is equal to it.
    int numColumn = 0;
    // The place it stands in now. Values are swapped between two columns, so the row as a whole
    // keeps the same set of places.
    int posColumn = 0;
    // World x of the slot the column owns. ArmLater reads it from the scene, so a value set before
    // that is lost.
    float fixedPos = 0;
    // These three are not in Fields; Start hands the column to FindDragParts before touches are
    // opened.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    // True from press to release. It tells the held column from the others in MakeWay and in
    // OnTriggerEnter2D.
    bool click = false;

    template <class V>
    void Fields(V& v)
    {
        v("active", active)("pasive", pasive)("leftPosStop", leftPosStop)("rightPosStop", rightPosStop)("papa", papa)(
            "tap", tap)("audioSource", audioSource)("numColumn", numColumn)("posColumn", posColumn);
    }

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Arm();
    void MakeWay(float x);
    void BackToSlot();
    void SetTouches(bool on);

protected:
    void Start() override;

private:
    void Wire(bool on) override;
    engine::Routine ArmLater();
};

// The column station: once the columns stand in order they bounce one after the other and sink.
class Quest_1_Controller : public Quests::WiredPiece {
public:
    // Scale at the top of a bounce; Finish then brings the column back to 1.
    static constexpr float kBounce = 1.1f;
    static constexpr float kBounceTime = 0.1f;
    static constexpr float kSinkY = -10.0f;
    // Serves both as the length of the tween and as the wait in NextPath, which keeps the two in
    // step.
    static constexpr float kSink = 2.0f;

    // The order of the list is the order of the bounces, and the first four entries are the ones
    // that sink.
    std::vector<engine::Ref<ColumnController>> columns;
    engine::AudioClipPtr cool, finish;
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("columns", columns)("cool", cool)("finish", finish)("audioSource", audioSource);
    }

    void Finish();

private:
    void Wire(bool on) override { Quests::Listen(&Events::OnTask_1_ColumnDown, this, &Quest_1_Controller::Finish, on); }
    void Sink();
    engine::Routine NextPath();
    // Set by the first Finish and not cleared, so the station ends once.
    bool _done = false;
};

// --- the number tables

// Two tables of shuffled numbers copied by pressing their buttons: a row of three, then, once the
// tables have changed places, a row of four.
class Quest_2_Controller : public NumberTables {
public:
    // Wait between the start of the task and the unlocking of the buttons.
    static constexpr float kArming = 6.0f;
    static constexpr float kChange = 2.0f;
    static constexpr int kRow1 = 3;
    static constexpr int kRow2 = 4;

    engine::Ref<engine::Button> but_1, but_2, but_3;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("yep", yep)("nope", nope)("finish", finish)("cool", cool)("but_1", but_1)(
            "but_2", but_2)("but_3", but_3)("papa1", papa1)("numbers", numbers)("slots", slots)("but_01", but_01)(
            "but_02", but_02)("but_03", but_03)("but_04", but_04)("papa2", papa2)("numbers2", numbers2)(
            "slots2", slots2)("preset", preset)("reset", reset);
    }

    // Opens the buttons after kArming seconds; calls after the first have no effect.
    void ActivateButtons();
    // A press on the button of value v of table 0 (three places) or 1 (four places).
    void Press(int table, int v);
    bool Interactable() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The first table's buttons stand in reverse order of value.
    std::vector<engine::Button*> FirstButtons() override { return {but_3.Get(), but_2.Get(), but_1.Get()}; }
    // Button presses and direct calls to Press take the same path, so both meet the check for a
    // finished table.
    void Pressed(int table, int v) override { Press(table, v); }
    void Right(int table, engine::Button* button) override;
    void Wrong(int table) override;
    void FirstDone();
    void SecondDone();
    engine::Routine Arming();
    bool _armed = false;
    // Press refuses table 0 or table 1 once its flag is set; neither flag is cleared again.
    bool _firstDone = false, _secondDone = false;
};

// --- feeding the stones

enum class Type { size1 = 0, size2 = 1, size3 = 2 };

// A stone's mouth: eats a fruit of its own size dropped on it.
class Mouth : public engine::Behaviour, public engine::IDropHandler {
public:
    // Compared as a number with Item_q3::num. The values of Type must therefore stay in step with
    // the fruits' num and with the clips and tracks chosen in Quest_3_Controller::Eaten.
    Type type = Type::size1;

    template <class V>
    void Fields(V& v)
    {
        Quests::EnumAsInt(v, "type", type);
    }

    void OnDrop(engine::PointerEventData& eventData) override;
};

// A fruit of the feeding station, dragged from its spawn point to a mouth.
class Item_q3 : public Quests::CarriedItem<engine::Behaviour>,
                public engine::IPointerDownHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    // Counted from zero, so it means the fourth child of the table.
    static constexpr int kDragLayer = 3;
    // Scale at which an eaten fruit is destroyed, so the tween need not reach zero.
    static constexpr float kGone = 0.1f;
    static constexpr float kGoneTime = 0.3f;

    // Set by Eat and not cleared. It blocks a second meal, further dragging and the glide back to
    // the spawn point.
    bool eat = false;

    template <class V>
    void Fields(V& v)
    {
        v("tap", tap)("audioSource", audioSource)("num", num);
    }

    void Eat();
    void OnPointerDown(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override;

protected:
    void Start() override;
};

// The three stones, fed three waves of fruit one after the other; the game ends with the last.
class Quest_3_Controller : public Quests::WiredPiece {
public:
    static constexpr float kGrowFrom = 0.1f;
    static constexpr float kGrow = 1.0f;
    // Pause after a wave's last fruit. The hints come back kWaveHint later, 1.8 + 0.8 = 2.6 s in
    // all.
    static constexpr float kNextWave = 1.8f;
    static constexpr float kWaveHint = 0.8f;
    // This and the next two are the waits of End, run one after the other.
    static constexpr float kLastWave = 2.0f;
    static constexpr float kCheer = 4.0f;
    static constexpr float kFinishDelay = 2.5f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr eat, nope, down, cool;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string b_stone_eat, m_stone_eat, s_stone_eat, b_stone_idle, m_stone_idle, s_stone_idle;
    std::string b_stone_wait_idle, m_stone_wait_idle, s_stone_wait_idle, stones_out;
    // Its children are the spawn points, one fruit to each, so their number limits the size of a
    // wave.
    engine::Ref<engine::Transform> points;
    // Blueprints that PutOut copies, wave by wave in this order. A wave needs at least one usable
    // fruit, since the next one is started from Eaten.
    std::vector<engine::Ref<engine::SceneObject>> apples, pears, apricots;
    // Copies still to be eaten, not blueprints. The next wave or the ending starts when this runs
    // empty.
    std::vector<engine::Ref<Item_q3>> fruits;
    // Becomes true as the pears go out, which makes the apricots the next wave.
    bool apricotNext = false;
    // Becomes true as the apricots, the last wave, go out.
    bool finish = false;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("eat", eat)("nope", nope)("down", down)("cool", cool)("rigVisual", rigVisual)(
            "b_stone_eat", b_stone_eat)("m_stone_eat", m_stone_eat)("s_stone_eat", s_stone_eat)(
            "b_stone_idle", b_stone_idle)("m_stone_idle", m_stone_idle)("s_stone_idle", s_stone_idle)(
            "b_stone_wait_idle", b_stone_wait_idle)("m_stone_wait_idle", m_stone_wait_idle)(
            "s_stone_wait_idle", s_stone_wait_idle)("stones_out", stones_out)("points", points)("apples", apples)(
            "pears", pears)("apricots", apricots);
    }

    void Apples() { PutOut(apples); }
    void Eaten(Item_q3* fruit);
    void Nope();

protected:
    void Start() override;

private:
    void Wire(bool on) override;
    void WaitLoops();
    void PutOut(std::vector<engine::Ref<engine::SceneObject>>& wave);
    engine::Routine NextWave(bool last);
    engine::Routine End();
    // Keeps End from being started a second time.
    bool _ending = false;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
