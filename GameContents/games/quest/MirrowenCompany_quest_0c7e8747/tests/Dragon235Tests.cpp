// The first dragon quest on its own bus: its voices and dragon, the columns, the number tables,
// the stones and its hint, made in code and stepped in the frame loop.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Controllers.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest235.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/tests/DragonBusTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

using ::testing::ElementsAre;

// Base of the fixtures for the first game. The names of watched events gather in raised in the
// order they fire, so an exact comparison of that list also catches an event that should not have
// come.
class FirstDragonTest : public DragonBusTest {
protected:
    void SetUp() override
    {
        DragonBusTest::SetUp();
        // An event left out of this table leaves no trace in raised. OnRepit is one, which is why
        // the replay checks below see just its consequences. The three Events236 entries are here
        // so that a leak into the second game's bus would show up in the checks for an empty list.
        Watch({
            {"OnTask_1_Go", &Events::OnTask_1_Go},           {"OnTask_1_Start", &Events::OnTask_1_Start},
            {"OnTask_2_Start", &Events::OnTask_2_Start},     {"OnTask_3_Start", &Events::OnTask_3_Start},
            {"OnHelpStart", &Events::OnHelpStart},           {"OnHelpStop", &Events::OnHelpStop},
            {"OnHelpRestart", &Events::OnHelpRestart},       {"OnHelpTask_1", &Events::OnHelpTask_1},
            {"OnHelpTask_21", &Events::OnHelpTask_21},       {"OnHelpTask_22", &Events::OnHelpTask_22},
            {"OnHelpTask_3", &Events::OnHelpTask_3},         {"OnScrollMove", &Events::OnScrollMove},
            {"OnTask_1_ColumnDown", &Events::OnTask_1_ColumnDown}, {"OnTask_1_Finish", &Events::OnTask_1_Finish},
            {"OnNextPath", &Events::OnNextPath},             {"OnStopSound", &Events::OnStopSound},
            {"OnTask_21_Finish", &Events::OnTask_21_Finish}, {"OnTask_22_Finish", &Events::OnTask_22_Finish},
            {"OnTask_3_Finish", &Events::OnTask_3_Finish},   {"OnGameOver", &Events::OnGameOver},
            {"OnTask_3_Nope", &Events::OnTask_3_Nope},       {"OnHelpPauseOn", &Events::OnHelpPauseOn},
            {"OnHelpPauseOff", &Events::OnHelpPauseOff},     {"OnHelp236Stop", &Events236::OnHelp236Stop},
            {"OnHelp236Start", &Events236::OnHelp236Start},  {"OnTask_1_Start236", &Events236::OnTask_1_Start236}});
    }
};

// --- voices and dragon

TEST_F(FirstDragonTest, TheVoicesTalkOnTheFirstGamesBusAndAskForEachStationsHint)
{
    auto* obj = engine::SceneObject::Create("Game");
    // With play on awake off, whatever sounds from this source was started by the controller.
    obj->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* game = obj->AddComponent<Game235Controller>();
    game->into = Clip("into", 1.0f);
    game->task_1_1 = Clip("task1", 1.0f);
    game->task_2_1 = Clip("task2", 1.0f);
    game->task_3_1 = Clip("task3", 1.0f);
    game->end = Clip("end", 1.0f);
    // The clips last 1 s each, so a step of 1.2 s runs past the end of a voice and into the silent
    // frames that follow it.
    Step(Frames(1.2f));
    EXPECT_EQ(Count("OnTask_1_Go"), 1) << "the first walk on the first silent frame";
    const std::pair<Registration<>*, const char*> stations[] = {
        {&Events::OnTask_1_Start, "OnHelpTask_1"}, {&Events::OnTask_2_Start, "OnHelpTask_21"},
        {&Events::OnTask_3_Start, "OnHelpTask_3"}};
    // Each station start plays a voice, and the hint request has to follow when that voice is
    // over. The list is cleared per round so that the size and the order can be checked exactly.
    for (auto [start, hint] : stations) {
        SCOPED_TRACE(hint);
        raised.clear();
        start->Invoke();
        Step(Frames(1.2f));
        // Four entries are the station event raised here, then the restart, the permission and the
        // hint itself. EXPECT does not stop the test, so the size is tested again before begin() +
        // 1 skips the first entry.
        EXPECT_EQ(raised.size(), 4u);
        if (raised.size() == 4u) { EXPECT_THAT(std::vector(raised.begin() + 1, raised.end()),
                                             ElementsAre("OnHelpRestart", "OnHelpStart", hint)); }
    }
    // Two replays in a row ask twice: each request is its own delayed call.
    raised.clear();
    // The third station was the last one started, so a replay repeats its voice and asks for its
    // hint. The second replay comes at 0.5 s and the steps end at 1.7 s, which is more than one
    // clip length after either request.
    Events::OnRepit.Invoke();
    Step(Frames(0.5f));
    Events::OnRepit.Invoke();
    Step(Frames(1.2f));
    EXPECT_EQ(Count("OnHelpTask_3"), 2);
    // The closing voice asks for nothing, also when replayed; the later games' bus is untouched.
    raised.clear();
    // The finish event moves check to 3, the state of the closing voice, which has no hint.
    // Waiting 1.5 s outlasts the 1 s clip, so a request tied to its end would have been recorded
    // by then.
    Events::OnTask_3_Finish.Invoke();
    EXPECT_EQ(game->check, 3);
    Events::OnRepit.Invoke();
    Step(Frames(1.5f));
    EXPECT_THAT(raised, ElementsAre("OnTask_3_Finish"));
    Events236::OnRepit236.Invoke();
    Events::OnStopSound.Invoke();
    EXPECT_FALSE(obj->GetComponent<engine::AudioSource>()->IsPlaying()) << "the voice is cut";
}

// Three walks lead to three stations. The arrival event depends on how many walks there have been,
// not on which event started them, as the repeated OnTask_22_Finish at the end shows.
TEST_F(FirstDragonTest, TheDragonWalksOnTheFirstGamesThreeWalkEventsAndItsPressOnlyPlays)
{
    auto* body = engine::SceneObject::Create("Dragon");
    body->GetTransform()->SetPosition({-10, 0, 0});
    auto* stop = engine::SceneObject::Create("TaskPosition");
    stop->GetTransform()->SetPosition({-6, 0, 0});
    auto* dragon = body->AddComponent<Dragon235Controller>();
    dragon->taskPosition = stop->GetTransform();
    dragon->speed = 1.0f;
    Step();
    // Walks and arrivals are paired by index. The third walk waits for the second number table,
    // since finishing the first one only changes the tables.
    Registration<>* walks[] = {&Events::OnTask_1_Go, &Events::OnTask_1_Finish, &Events::OnTask_22_Finish};
    const char* arrivals[] = {"OnTask_1_Start", "OnTask_2_Start", "OnTask_3_Start"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        raised.clear();
        walks[i]->Invoke();
        // The first walk covers the four units from -10 to -6 within this step. The test does not
        // move the dragon back, so the later rounds start at the stop and still have to scroll and
        // arrive.
        Step(Frames(1.1f));
        EXPECT_EQ(Count("OnScrollMove"), 1);
        EXPECT_EQ(Count(arrivals[i]), 1);
        EXPECT_FALSE(dragon->isMove);
    }
    EXPECT_NEAR(body->GetTransform()->Position().x, -6, 1e-3);
    // The second game's walks leave it standing, and its presses touch no hint.
    raised.clear();
    Events236::OnTask_1_Finish236.Invoke();
    EXPECT_FALSE(dragon->isMove);
    dragon->ClickDragon();
    // The flag reads the opposite way from its name: true means that a press will be answered. A
    // taken press sets it to false, and the pause after it sets it back to true.
    EXPECT_FALSE(dragon->isClicked) << "the press plays";
    // Two seconds cover the pause after a press, and would also reveal a hint event raised late.
    Step(Frames(2.0f));
    EXPECT_TRUE(raised.empty()) << ::testing::PrintToString(raised);
    EXPECT_TRUE(dragon->isClicked) << "answers presses again after its pause";

    // A fourth walk has no station: it raises nothing on arrival and the dragon stays walking,
    // so a press plays nothing.
    raised.clear();
    // The same event that led to the third station now counts as walk four. Only the event itself
    // and the scroll are recorded, because no arrival belongs to that count.
    Events::OnTask_22_Finish.Invoke();
    Step(Frames(1.1f));
    EXPECT_THAT(raised, ElementsAre("OnTask_22_Finish", "OnScrollMove")) << "a fourth arrival raises nothing";
    EXPECT_EQ(dragon->check, 4);
    EXPECT_TRUE(dragon->isMove);
    dragon->ClickDragon();
    // The flag is still true because a walking dragon does not take the press at all. Compare the
    // standing dragon above, where the same call turned it false.
    EXPECT_TRUE(dragon->isClicked) << "the press plays nothing";
}

// --- columns

class ColumnsTest : public FirstDragonTest {
protected:
    // Builds four columns in a wrong order under one parent. The arrays are indexed by column
    // number and not by slot, so columns[1] stands in slot 0 at x -3, columns[0] in slot 1 at -1,
    // columns[3] in slot 2 at 1 and columns[2] in slot 3 at 3.
    void SetUp() override
    {
        FirstDragonTest::SetUp();
        papa = engine::SceneObject::Create("Columns");
        // Both holders are created with a RectTransform because the dynamic_casts below would
        // otherwise give null, and the columns would have no parent to move between.
        auto* pasive = engine::SceneObject::CreateWith<engine::RectTransform>("Pasive", papa->GetTransform());
        auto* active = engine::SceneObject::CreateWith<engine::RectTransform>("Active", papa->GetTransform());
        // Slot k holds the column numbered order[k].
        const int order[] = {1, 0, 3, 2};
        for (int slot = 0; slot < 4; ++slot) {
            auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Column" + std::to_string(order[slot]),
                                                                               pasive->GetTransform());
            obj->GetTransform()->SetPosition({kSlots[slot], 0, 0});
            obj->AddComponent<engine::CanvasGroup>();
            colliders[order[slot]] = obj->AddComponent<engine::BoxCollider2D>();
            auto* column = obj->AddComponent<ColumnController>();
            column->active = dynamic_cast<engine::RectTransform*>(active->GetTransform());
            column->pasive = dynamic_cast<engine::RectTransform*>(pasive->GetTransform());
            column->papa = papa->GetTransform();
            column->numColumn = order[slot];
            column->posColumn = slot;
            // The drag limits lie 1.5 units outside the outermost slots at -3 and 3.
            column->leftPosStop = -4.5f;
            column->rightPosStop = 4.5f;
            columns[order[slot]] = column;
        }
        Step();
    }
    // Brings the columns to the state in which they take touches: 5.6 s is just past the 5.5 s
    // wait after the station start. Tests that drag call this first.
    void Arm()
    {
        Events::OnTask_1_Start.Invoke();
        Step(Frames(5.6f));
    }
    // Presses column n, meets the others in `met` order, and releases it.
    void DragOver(int n, std::vector<int> met)
    {
        // The handlers are called directly, in the order press, drag start, meetings, release,
        // drag end. Each 0.4 s step gives the columns time to finish sliding before the next call.
        engine::PointerEventData event(nullptr);
        columns[n]->OnPointerDown(event);
        columns[n]->OnBeginDrag(event);
        Step(Frames(0.4f));
        for (int other : met) {
            // The call goes to the column that is met, with the collider of the dragged one as its
            // argument. It is the resting column that reacts and trades slots, so swapping the two
            // roles would change nothing.
            columns[other]->OnTriggerEnter2D(colliders[n]);
            Step(Frames(0.4f));
        }
        columns[n]->OnPointerUp(event);
        columns[n]->OnEndDrag(event);
        Step(Frames(0.4f));
    }
    float X(int n) const { return columns[n]->GetTransform()->Position().x; }

    static constexpr float kSlots[4] = {-3, -1, 1, 3};
    engine::SceneObject* papa = nullptr;
    ColumnController* columns[4] = {};
    engine::BoxCollider2D* colliders[4] = {};
};

// Brackets the wait from both sides: at 5.4 s the columns are still closed to touches, at 5.6 s
// they are open.
TEST_F(ColumnsTest, ColumnsTakeTouchesOnlyFiveAndAHalfSecondsAfterTheStation)
{
    auto* group = columns[0]->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(group->BlocksRaycasts());
    Events::OnTask_1_Start.Invoke();
    Step(Frames(5.4f));
    EXPECT_FALSE(group->BlocksRaycasts());
    Step(Frames(0.2f));
    EXPECT_TRUE(group->BlocksRaycasts());
    // Column 3 starts in slot 2, whose x is 1, and fixedPos holds the x of the slot a column
    // belongs to.
    EXPECT_FLOAT_EQ(columns[3]->fixedPos, 1.0f);
}

// A press without a meeting must leave the order as it was. The neighbours shift by 0.25 away from
// the pressed column and return, and the column changes parent for the time of the press.
TEST_F(ColumnsTest, APressedColumnMakesTheOthersGiveWayAndGoesBackToItsSlotOnRelease)
{
    Arm();
    engine::PointerEventData event(nullptr);
    columns[0]->OnPointerDown(event);
    EXPECT_EQ(columns[0]->GetTransform()->Parent(), columns[0]->active.Get());
    Step(Frames(0.4f));
    // Column 0 is pressed at x -1. Column 1 on its left goes from -3 to -3.25, while columns 3 and
    // 2 on its right go from 1 to 1.25 and from 3 to 3.25.
    EXPECT_NEAR(X(1), -3.25f, 1e-3) << "left of the pressed one";
    EXPECT_NEAR(X(3), 1.25f, 1e-3) << "right of it";
    EXPECT_NEAR(X(2), 3.25f, 1e-3);
    EXPECT_NEAR(X(0), -1.0f, 1e-3) << "the pressed one stays";
    columns[0]->OnPointerUp(event);
    columns[0]->OnEndDrag(event);
    Step(Frames(0.4f));
    for (int n = 0; n < 4; ++n) EXPECT_NEAR(X(n), columns[n]->fixedPos, 1e-3);
    EXPECT_EQ(columns[0]->GetTransform()->Parent(), columns[0]->pasive.Get());
    // No voice controller exists in this fixture, so the single hint request comes from the
    // release. The order is still wrong, hence no ColumnDown.
    EXPECT_EQ(Count("OnHelpTask_1"), 1);
    EXPECT_EQ(Count("OnTask_1_ColumnDown"), 0);
}

// Starting from 1, 0, 3, 2, meeting column 0 gives 0, 1, 3, 2 and meeting column 3 gives 0, 3, 1,
// 2. The dragged column takes the slot of each column it meets, and that column takes the slot
// just left.
TEST_F(ColumnsTest, ADraggedColumnTakesTheSlotsOfTheColumnsItMeetsOneAfterTheOther)
{
    Arm();
    // Column 1 from slot 0 over column 0 and column 3: each moves one slot left.
    DragOver(1, {0, 3});
    EXPECT_EQ(columns[1]->posColumn, 2);
    EXPECT_EQ(columns[0]->posColumn, 0);
    EXPECT_EQ(columns[3]->posColumn, 1);
    EXPECT_FLOAT_EQ(columns[1]->fixedPos, 1.0f) << "the slot last left";
    EXPECT_NEAR(X(0), -3, 1e-3);
    EXPECT_NEAR(X(3), -1, 1e-3);
    EXPECT_NEAR(X(1), 1, 1e-3);
    // A column that is not pressed takes nobody's slot.
    columns[2]->OnTriggerEnter2D(colliders[0]);
    EXPECT_EQ(columns[2]->posColumn, 3);
    EXPECT_EQ(Count("OnTask_1_ColumnDown"), 0);
}

// Two drags sort the row: 1, 0, 3, 2 becomes 0, 1, 3, 2 and then 0, 1, 2, 3. The order is judged
// at the end of a drag, and from then on the row is closed to touches.
TEST_F(ColumnsTest, TheColumnsInOrderBounceSinkAndSendTheDragonOn)
{
    auto* quest = engine::SceneObject::Create("Quest")->AddComponent<Quest_1_Controller>();
    // The list is filled by column number, so its order is the solved order and not the order on
    // screen.
    for (auto* c : columns) quest->columns.emplace_back(c);
    Arm();
    DragOver(1, {0});
    EXPECT_EQ(Count("OnTask_1_ColumnDown"), 0) << "out of order still";
    DragOver(3, {2});
    EXPECT_EQ(Count("OnTask_1_ColumnDown"), 1);
    for (auto* c : columns) EXPECT_FALSE(c->GetSceneObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    // The four bounces take 0.8 s from the drag end, 0.4 s of which have gone.
    raised.clear();
    // DragOver already let 0.4 s pass after the drag end. This step reaches 0.7 s, inside the 0.8
    // s of bouncing, and the next one reaches 0.9 s, when the voice and the hint are stopped.
    Step(Frames(0.3f));
    EXPECT_TRUE(raised.empty()) << "the columns still bounce: " << ::testing::PrintToString(raised);
    Step(Frames(0.2f));
    EXPECT_THAT(raised, ElementsAre("OnStopSound", "OnHelpStop"));
    // The columns sink during these two seconds, and only then may the path move on and the
    // dragon's next walk begin.
    Step(Frames(2.1f));
    EXPECT_THAT(raised, ElementsAre("OnStopSound", "OnHelpStop", "OnNextPath", "OnTask_1_Finish"));
    for (auto* c : columns) EXPECT_NEAR(c->GetTransform()->Position().y, -10, 1e-3);
}

// --- number tables

class TablesTest : public FirstDragonTest {
protected:
    // Builds both tables with their buttons. The second stands ten units below the first, which is
    // the place a finished table sinks to, so changing tables shows as the two heights being
    // exchanged.
    void SetUp() override
    {
        FirstDragonTest::SetUp();
        quest = engine::SceneObject::Create("Tables")->AddComponent<Quest_2_Controller>();
        auto* one = engine::SceneObject::Create("Table1");
        auto* two = engine::SceneObject::Create("Table2");
        two->GetTransform()->SetPosition({0, -10, 0});
        quest->papa1 = one->GetTransform();
        quest->papa2 = two->GetTransform();
        quest->preset = pressed;
        quest->reset = free;
        // Each button needs an Image on the same object, because the pressed and free sprites are
        // set on that image and SpriteOf reads them back from it.
        auto button = [&](engine::SceneObject* table, const std::string& name) {
            auto* obj = engine::SceneObject::Create(name, table->GetTransform());
            obj->AddComponent<engine::Image>();
            return obj->AddComponent<engine::Button>();
        };
        quest->but_1 = button(one, "but_1");
        quest->but_2 = button(one, "but_2");
        quest->but_3 = button(one, "but_3");
        quest->but_01 = button(two, "but_01");
        quest->but_02 = button(two, "but_02");
        quest->but_03 = button(two, "but_03");
        quest->but_04 = button(two, "but_04");
        // The values run from zero, three for the first table and four for the second. The
        // controller shuffles them into nums and nums2, the rows to be entered.
        for (int v = 0; v < 3; ++v) quest->numbers.push_back({v, nullptr});
        for (int v = 0; v < 4; ++v) quest->numbers2.push_back({v, nullptr});
        Step();
    }
    // The button of value v: but_3, but_2, but_1 are 0, 1, 2.
    engine::Button* One(int v) const { return (v == 0 ? quest->but_3 : v == 1 ? quest->but_2 : quest->but_1).Get(); }
    engine::Button* Two(int v) const
    {
        return (v == 0 ? quest->but_01 : v == 1 ? quest->but_02 : v == 2 ? quest->but_03 : quest->but_04).Get();
    }
    void Press(engine::Button* b)
    {
        // Calling OnClick directly would reach the listeners of a locked button too. The check
        // makes the helper act like a real press, which a locked button ignores.
        if (b->Interactable()) b->OnClick().Invoke();
    }
    static engine::Sprite* SpriteOf(engine::Button* b)
    {
        return b->GetSceneObject()->GetComponent<engine::Image>()->GetSprite().get();
    }

    Quest_2_Controller* quest = nullptr;
    std::shared_ptr<engine::Sprite> pressed = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> free = std::make_shared<engine::Sprite>();
};

TEST_F(TablesTest, TheRowsAreShuffledAndTheButtonsComeAliveSixSecondsAfterTheStationOnce)
{
    // The row order is random, so the test sorts a copy and compares the contents. Every value has
    // to be there exactly once.
    auto sorted = quest->nums;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(quest->nums2.size(), 4u);
    EXPECT_FALSE(quest->Interactable());
    Events::OnTask_2_Start.Invoke();
    Step(Frames(5.9f));
    EXPECT_FALSE(quest->Interactable());
    Step(Frames(0.2f));
    EXPECT_TRUE(quest->Interactable());
    EXPECT_TRUE(Two(3)->Interactable()) << "the second table answers too, wherever it stands";
    // Holds compares against a delegate bound to the same object and method. The listener must
    // have removed itself, or a second station start would arm the buttons again.
    EXPECT_FALSE(Events::OnTask_2_Start.Holds(engine::Delegate<>::Bind(quest, &Quest_2_Controller::ActivateButtons)))
        << "the arming listener has gone";
}

// Follows both tables from the first press to the end: a right press, a wrong one, the finished
// first row, the change of tables and the finished second row.
TEST_F(TablesTest, AWrongPressFreesTheRowAndTheRightRowChangesTheTables)
{
    Events::OnTask_2_Start.Invoke();
    Step(Frames(6.1f));
    // The row is read from the controller because it is shuffled anew in each run. Copying it
    // keeps the expected values apart from the controller's own state.
    const auto row = quest->nums;
    raised.clear();
    Press(One(row[0]));
    EXPECT_EQ(quest->index, 1);
    EXPECT_EQ(SpriteOf(One(row[0])), pressed.get());
    EXPECT_FALSE(One(row[0])->Interactable());
    EXPECT_THAT(raised, ElementsAre("OnHelpRestart", "OnHelpTask_21"));
    // At index 1 the row expects row[1]. The values are all different, so row[2] is certain to be
    // wrong whatever the shuffle gave, and the whole row has to be freed, including the button
    // already pressed.
    Press(One(row[2]));
    EXPECT_EQ(quest->index, 0) << "the row starts again";
    for (int v = 0; v < 3; ++v) {
        EXPECT_TRUE(One(v)->Interactable());
        EXPECT_EQ(SpriteOf(One(v)), free.get());
    }
    // A right press on the second table counts there, while the first is still being entered.
    Press(Two(quest->nums2[0]));
    EXPECT_EQ(quest->index2, 1);
    raised.clear();
    for (int v : row) Press(One(v));
    // The first presses of the row raise hint events of their own, so only the last three entries
    // are compared.
    EXPECT_THAT(std::vector(raised.end() - 3, raised.end()), ElementsAre("OnTask_21_Finish", "OnHelpStop", "OnHelpRestart"));
    raised.clear();
    // The change takes two halves of about two seconds: the first table sinks, then the second one
    // rises. A hint in the first half would point at buttons that are not in place yet.
    Step(Frames(2.0f));
    EXPECT_NEAR(quest->papa1->Position().y, -10, 1e-3);
    EXPECT_TRUE(raised.empty()) << "no table-2 hint before the tables have changed";
    Step(Frames(2.1f));
    EXPECT_NEAR(quest->papa2->Position().y, 0, 1e-3);
    EXPECT_THAT(raised, ElementsAre("OnHelpStart", "OnHelpTask_22"));
    raised.clear();
    for (size_t i = 1; i < 4; ++i) Press(Two(quest->nums2[i]));
    EXPECT_EQ(Count("OnTask_22_Finish"), 0);
    // The finish waits until the second table has sunk. The dragon's third walk listens to that
    // event.
    Step(Frames(2.1f));
    EXPECT_EQ(Count("OnTask_22_Finish"), 1);
    EXPECT_EQ(Count("OnStopSound"), 1);
    EXPECT_NEAR(quest->papa2->Position().y, -10, 1e-3);
}

// Covers scene data with too few numbers. The row must end after the two values it really holds,
// and a press on an empty row must be logged instead of reading past its end.
TEST_F(TablesTest, AShortRowIsLoggedAndEndsAtItsOwnLastPlace)
{
    // Removes the fixture's full controller first, so that the events and the log lines come from
    // the short one alone.
    engine::SceneObject::Destroy(quest->GetSceneObject());
    Step();
    auto* shortQuest = engine::SceneObject::Create("Short")->AddComponent<Quest_2_Controller>();
    for (auto* b : {&shortQuest->but_1, &shortQuest->but_2, &shortQuest->but_3}) {
        auto* obj = engine::SceneObject::Create("b");
        obj->AddComponent<engine::Image>();
        *b = obj->AddComponent<engine::Button>();
    }
    shortQuest->numbers = {{1, nullptr}, {0, nullptr}};
    Step();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "table 1 holds 2 numbers of 3"));
    // Press takes the table counted from zero and the value, so no button has to be clicked. After
    // two right values the table is finished although three were expected.
    shortQuest->Press(0, shortQuest->nums[0]);
    shortQuest->Press(0, shortQuest->nums[1]);
    EXPECT_EQ(Count("OnTask_21_Finish"), 1);
    // No numbers were given to the second table, so even place 0 does not exist. The log counts
    // tables from one and places from zero.
    shortQuest->Press(1, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "table 2 has no place 0"));
}

// --- stones

class StonesTest : public FirstDragonTest {
protected:
    // Builds the feeding station and three waves of three fruits. The fruits are made inactive and
    // without a parent, so they do not belong to the station until their wave is put out.
    void SetUp() override
    {
        FirstDragonTest::SetUp();
        station = engine::SceneObject::Create("Feeding");
        // The creation order matters. Table, Abyss, Points and DragLayer become children 0 to 3,
        // and the drag layer is found by its index.
        for (const char* name : {"Table", "Abyss"}) engine::SceneObject::Create(name, station->GetTransform());
        points = engine::SceneObject::Create("Points", station->GetTransform());
        layer = engine::SceneObject::Create("DragLayer", station->GetTransform());
        for (int k = 0; k < 3; ++k) {
            auto* p = engine::SceneObject::Create("Point" + std::to_string(k), points->GetTransform());
            p->GetTransform()->SetPosition({float(-6 + 2 * k), -2, 0});
        }
        quest = engine::SceneObject::Create("Stones")->AddComponent<Quest_3_Controller>();
        quest->points = points->GetTransform();
        for (auto* wave : {&quest->apples, &quest->pears, &quest->apricots})
            for (int k = 0; k < 3; ++k) {
                auto* fruit = engine::SceneObject::CreateWith<engine::RectTransform>("Fruit" + std::to_string(k));
                fruit->AddComponent<Item_q3>()->num = k;
                fruit->SetActive(false);
                wave->emplace_back(fruit);
            }
        Step();
    }
    // Entries whose fruit has been eaten may be empty, so only live ones are returned. An empty
    // result means that the wave is over.
    std::vector<Item_q3*> Fruits() const
    {
        std::vector<Item_q3*> out;
        for (auto& f : quest->fruits)
            if (f) out.push_back(f.Get());
        return out;
    }
    void Feed(Item_q3* fruit, Type mouth)
    {
        engine::PointerEventData event(nullptr);
        // The mouth learns which fruit was dropped through pointerDrag. The drop is sent before
        // the drag end, so the fruit already knows whether it was eaten when OnEndDrag runs.
        event.pointerDrag = fruit->GetSceneObject();
        fruit->OnPointerDown(event);
        fruit->OnBeginDrag(event);
        fruit->OnDrag(event);
        Mouths(mouth)->OnDrop(event);
        fruit->OnEndDrag(event);
    }
    // Makes a new mouth on every call. Its position does not matter, since the drop is delivered
    // to it directly.
    Mouth* Mouths(Type t)
    {
        auto* obj = engine::SceneObject::Create("Mouth");
        auto* m = obj->AddComponent<Mouth>();
        m->type = t;
        return m;
    }

    engine::SceneObject *station = nullptr, *points = nullptr, *layer = nullptr;
    Quest_3_Controller* quest = nullptr;
};

// Plays the whole station: one wrong feeding, then three full waves, then the closing events up to
// the finish message on the hub.
TEST_F(StonesTest, EachWaveComesOutOnTheSpawnPointsAndTheLastOneEndsTheGame)
{
    HubTesting::HubRecorder hub;
    Events::OnTask_3_Start.Invoke();
    auto fruits = Fruits();
    ASSERT_EQ(fruits.size(), 3u);
    Step();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fruits[i]->GetTransform()->Parent(), points->GetTransform()->GetChild(int(i)));
        EXPECT_EQ(fruits[i]->mama.Get(), fruits[i]->GetTransform()->Parent());
        EXPECT_EQ(fruits[i]->papa.Get(), layer->GetTransform()) << "child 3 of the station is the drag layer";
    }
    // The fruits grow out of the spawn points: after one frame they are under a fifth of their
    // size, and after 1.1 s they have full size.
    EXPECT_LT(fruits[0]->GetTransform()->LocalScale().x, 0.2f);
    Step(Frames(1.1f));
    EXPECT_NEAR(fruits[0]->GetTransform()->LocalScale().x, 1, 1e-3);
    // A wrong mouth: the wrong sound at the drop, the fruit back at drag end.
    raised.clear();
    // Picks a type that differs from the fruit's own: 0 goes to 1, 1 goes to 2, and 2 wraps round
    // to 0.
    Feed(fruits[0], Type(fruits[0]->num == 2 ? 0 : fruits[0]->num + 1));
    EXPECT_THAT(raised, ElementsAre("OnHelpPauseOn", "OnHelpRestart", "OnHelpPauseOn", "OnTask_3_Nope", "OnHelpPauseOff",
                                    "OnHelpTask_3"));
    // The drag end only starts the way back. The fruit stays on the drag layer while it travels
    // and returns to its spawn point when it arrives.
    EXPECT_EQ(fruits[0]->GetTransform()->Parent(), layer->GetTransform());
    Step(Frames(0.6f));
    EXPECT_EQ(fruits[0]->GetTransform()->Parent(), fruits[0]->mama.Get());
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        auto now = Fruits();
        ASSERT_EQ(now.size(), 3u);
        // Fed in reverse order: the wave ends with its last fruit, whatever the order.
        for (auto it = now.rbegin(); it != now.rend(); ++it) Feed(*it, Type((*it)->num));
        Step(Frames(0.4f));
        EXPECT_TRUE(Fruits().empty());
        EXPECT_EQ(station->GetComponentsInChildren<Item_q3>().size(), 0u) << "eaten fruits are gone";
        if (wave < 2) {
            // With the 0.4 s above this makes 1.9 s since the last fruit, just past the 1.8 s
            // pause. The hint events follow within the next 0.9 s, after the new wave is out.
            Step(Frames(1.5f));
            EXPECT_EQ(Fruits().size(), 3u) << "the next wave 1.8 s after the last fruit";
            raised.clear();
            Step(Frames(0.9f));
            EXPECT_THAT(raised, ElementsAre("OnHelpRestart", "OnHelpStart", "OnHelpTask_3"));
        }
    }
    EXPECT_TRUE(quest->apricotNext);
    EXPECT_TRUE(quest->finish);
    raised.clear();
    // Together with the 0.4 s after the last fruit this is 2.1 s. The game over event and then the
    // hub's finish message come as separate later steps, and the finish is checked as absent
    // before it is checked as sent.
    Step(Frames(1.7f));
    EXPECT_THAT(raised, ElementsAre("OnTask_3_Finish"));
    Step(Frames(4.0f));
    EXPECT_EQ(Count("OnGameOver"), 1);
    EXPECT_EQ(hub.Count("finish"), 0);
    Step(Frames(2.6f));
    EXPECT_EQ(hub.Count("finish"), 1);
}

TEST_F(StonesTest, AWaveLargerThanTheSpawnPointsIsLoggedAndPutOutAsFarAsTheyGo)
{
    auto* extra = engine::SceneObject::CreateWith<engine::RectTransform>("Extra");
    extra->AddComponent<Item_q3>();
    extra->SetActive(false);
    // This fourth apple exceeds the three spawn points. The wave must put out three and log the
    // rest, not ask for a point that does not exist.
    quest->apples.emplace_back(extra);
    Events::OnTask_3_Start.Invoke();
    EXPECT_EQ(Fruits().size(), 3u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "4 fruits for 3 spawn points"));
}

// --- the hint

using FirstHintTest = DragonHintTest<FirstDragonTest, Help235Controller>;

// Describes the wait of 8 s behind a hint and what ends it: no permission, a restart, a pause or
// the finished task.
TEST_F(FirstHintTest, AHintWaitsOnlyWhileAllowedAndUnpausedAndTwoWaitsShareTheTime)
{
    Events::OnHelpTask_1.Invoke();
    Step(Frames(9.0f));
    EXPECT_FALSE(finger->ActiveSelf()) << "not allowed: the wait ended without a hint";
    Events::OnHelpStart.Invoke();
    Events::OnHelpTask_1.Invoke();
    Step(Frames(7.9f));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(Frames(0.2f));
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_NEAR(At().x, 0, 1e-3);
    // A second request while a wait runs: both count down one time left.
    Events::OnHelpRestart.Invoke();
    EXPECT_FALSE(finger->ActiveSelf());
    Events::OnHelpTask_1.Invoke();
    // One wait has run for 2 s when the second request sets the time back to 8 s. Two waits then
    // take it down at double speed, so the hand appears after 4 s, between the checks at 3.9 s and
    // 4.1 s.
    Step(Frames(2.0f));
    Events::OnHelpTask_1.Invoke();
    Step(Frames(3.9f));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(Frames(0.2f));
    EXPECT_TRUE(finger->ActiveSelf()) << "two waits take the time off twice: 4 s after the last request";
    // A pause ends the running waits, and a request while paused ends at once; the task done shows
    // nothing more.
    Events::OnHelpTask_1.Invoke();
    Step(Frames(1.0f));
    Events::OnHelpPauseOn.Invoke();
    EXPECT_FALSE(finger->ActiveSelf());
    // This frame lets the running waits meet the pause before it is lifted below. The request
    // after it is made and unpaused within one frame, and it still must not come to life later.
    Step();
    Events::OnHelpTask_1.Invoke();
    Events::OnHelpPauseOff.Invoke();
    Step(Frames(9.0f));
    EXPECT_FALSE(finger->ActiveSelf());
    Events::OnTask_1_Finish.Invoke();
    Events::OnHelpTask_1.Invoke();
    Step(Frames(9.0f));
    EXPECT_FALSE(finger->ActiveSelf());
}

TEST_F(FirstHintTest, TheTableHintsPointAtTheButtonOfTheNumberToPressNext)
{
    auto* quest = engine::SceneObject::Create("Tables")->AddComponent<Quest_2_Controller>();
    Step();
    // The rows are set after the first frame, replacing what the controller prepared, so the
    // expected heights do not depend on a shuffle.
    quest->nums = {1, 2, 0};
    quest->nums2 = {3, 0, 1, 2};
    help->quest_2 = quest;
    Events::OnHelpStart.Invoke();
    // Each pair is a place in the row and the height of its button. Place 0 holds value 1 at
    // height 0, place 1 holds value 2 at height 2, and place 2 holds value 0 at height -2.
    const std::pair<int, float> table1[] = {{0, 0.0f}, {1, 2.0f}, {2, -2.0f}};
    for (auto [index, y] : table1) {
        quest->index = index;
        Events::OnHelpTask_21.Invoke();
        Step(Frames(8.1f));
        EXPECT_TRUE(finger->ActiveSelf());
        EXPECT_NEAR(At().x, 3, 1e-3);
        EXPECT_NEAR(At().y, y, 1e-3);
        Events::OnHelpRestart.Invoke();
    }
    // The second row begins with 3, so the hand must stand at the height kept for the fourth
    // button.
    quest->index2 = 0;
    Events::OnHelpTask_22.Invoke();
    Step(Frames(8.1f));
    EXPECT_NEAR(At().y, help->num4, 1e-3) << "value 3";
    Events::OnTask_22_Finish.Invoke();
    Events::OnHelpRestart.Invoke();
    Events::OnHelpTask_22.Invoke();
    Step(Frames(8.1f));
    EXPECT_FALSE(finger->ActiveSelf());
}

// The hint starts from a fruit that is still there and ends at the mouth with the fruit's number.
// Here number 2 selects the third child of the abyss, at x 4 and y 1.
TEST_F(FirstHintTest, TheFeedingHintGlidesFromAFruitToItsMouthAndStartsOver)
{
    auto* station = engine::SceneObject::Create("Feeding");
    auto* abyss = engine::SceneObject::Create("Abyss", station->GetTransform());
    for (int k = 0; k < 3; ++k)
        engine::SceneObject::Create("Mouth" + std::to_string(k), abyss->GetTransform())
            ->GetTransform()
            ->SetPosition({float(2 * k), 1, 0});
    auto* quest = engine::SceneObject::Create("Stones")->AddComponent<Quest_3_Controller>();
    auto* fruit = engine::SceneObject::Create("Fruit");
    fruit->GetTransform()->SetPosition({-5, -2, 0});
    auto* item = fruit->AddComponent<Item_q3>();
    item->num = 2;
    quest->fruits.emplace_back(item);
    help->controller = quest;
    help->abyss = abyss->GetTransform();
    Step();
    Events::OnHelpStart.Invoke();
    Events::OnHelpTask_3.Invoke();
    EXPECT_NEAR(At().y, 10, 1e-3) << "parked at home";
    Step(Frames(8.1f));
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_TRUE(help->Gliding());
    // The wide tolerance of 0.5 is needed because the hand is still gliding, and the frame count
    // decides how near the end of the leg it is.
    Step(Frames(0.9f));
    EXPECT_NEAR(At().x, 4, 0.5) << "at the big stone's mouth after one leg";
    EXPECT_NEAR(At().y, 1, 0.5);
    // A reset hides the hand but lets the glide run out.
    Events::OnHelpRestart.Invoke();
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(help->Gliding());
    Step(Frames(4.1f));
    EXPECT_FALSE(help->Gliding());
    EXPECT_NEAR(At().y, 10, 1e-3) << "the next wait begins at home";
    // No new hint request is raised after the first one. The hint waits another 8 s by itself and
    // glides again, until the finished task hides it.
    Step(Frames(8.1f));
    EXPECT_TRUE(help->Gliding());
    Events::OnTask_3_Finish.Invoke();
    EXPECT_FALSE(finger->ActiveSelf());
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
