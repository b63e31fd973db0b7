// The four-station pony quest on a scene made in code: its eight task voices and their help steps,
// the pony's four arrivals, and the first station's two items.
#include "GameContents/MirrowenCompany_quest_3610ba89/Events.h"
#include "GameContents/MirrowenCompany_quest_3610ba89/Profile.h"
#include "GameContents/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/quests/GameController.h"
#include "GameContents/quests/PonyController.h"
#include "GameContents/quests/tests/StationTest.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

#include <memory>

namespace GameContents::MirrowenCompany_quest_3610ba89::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the module through its event channels and compares the labels of the channels that fired,
// in order.
class FourQuestsTest : public Quests::test::StationTest {
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // Gives each watched channel a short label. Heard() returns the labels gathered since its
        // last call and empties the list, so a bare Heard() throws away what came before.
        Watch({{&Events::OnHelpReset, "reset"}, {&Events::OnHelpStart, "start"}, {&Events::OnHelpStop, "stop"},
               {&Events::OnHelpQuest1_1, "h11"}, {&Events::OnHelpQuest1_2, "h12"}, {&Events::OnHelpQuest2_1, "h21"},
               {&Events::OnHelpQuest3_1, "h31"}, {&Events::OnHelpQuest3_2, "h32"}, {&Events::OnHelpQuest4_1, "h41"},
               {&Events::OnHelpQuest4_2, "h42"}, {&Events::OnHelpQuest4_3, "h43"},
               {&Events::OnItem_1_Quest_1_Done, "item1"}, {&Events::OnQuest_1_Finish, "quest1"},
               {&Events::OnQuest_2_Start, "q2"}, {&Events::OnTask_2, "t2"}, {&Events::OnQuest_3_Start, "q3"},
               {&Events::OnTask_3_1, "t31"}, {&Events::OnQuest_4_Start, "q4"}, {&Events::OnTask_4_1, "t41"},
               {&Events::OnTaskFinish, "end"}, {&Events::OnScrollMove, "scroll"}});
    }
    void TearDown() override
    {
        StationTest::TearDown();
        // The channels are static and outlive a test, so a listener left behind would still answer
        // in the next one. Counting comes after the base TearDown for that reason, and the two
        // hole channels, which carry a transform, are counted by name.
        for (auto* channel : Events::Plain()) EXPECT_EQ(channel->ListenerCount(), 0u) << "every listener removed";
        EXPECT_EQ(Events::OnHole_1_FirstQuestDone.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnHole_2_FirstQuestDone.ListenerCount(), 0u);
    }

    // Builds an item with the parts its touches and movement need; audioSource and canvas stay
    // unset. The fields are filled before the next Step, when Start first uses canvasGroup.
    template <class T>
    T* Piece(const std::string& name, engine::Vector3 at)
    {
        auto* rect = Rect(name, nullptr, at);
        auto* group = rect->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        auto* piece = rect->GetSceneObject()->AddComponent<T>();
        piece->canvasGroup = group;
        piece->rectTransform = rect;
        return piece;
    }
    static float Y(engine::Component* c) { return c->GetTransform()->Position().y; }
};

// Checks the voice table of the profile against the running controller: track number, whether the
// source is switched on, and the help events after the voice.
TEST_F(FourQuestsTest, EightVoicesEachCutTheSourceFromTheThirdAndRunTheirHelpStepAfterTheirLength)
{
    auto* voiceObj = engine::SceneObject::Create("Voice");
    // Kept inactive until the clips are assigned, so the controller does not start without them.
    voiceObj->SetActive(false);
    voiceObj->AddComponent<engine::AudioSource>();
    auto* game = voiceObj->AddComponent<Quests::GameController>(Profile());
    // 1000 samples on one channel at 1000 per second make each voice one second long.
    for (auto* clip : {&game->task_1_1, &game->task_2_1, &game->task_3_1, &game->task_3_2, &game->task_3_3,
                       &game->task_4_1, &game->task_4_2, &game->task_4_3})
        *clip = engine::AudioClip::Create("voice", 1000, 1, 1000);
    voiceObj->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "h11")) << "the first help step comes with the first voice";
    EXPECT_EQ(game->check, 0);

    struct Case {
        Registration<>* task;
        int track;
        std::vector<std::string> help;
    };
    // Track 0 has already played at the start, so the cases run from 1 to 7. OnTask_3_3 expects no
    // step of its own because its row in the profile holds a null help event.
    const Case cases[] = {{&Events::OnTask_2, 1, {"reset", "start", "h21"}},
                          {&Events::OnTask_3_1, 2, {"reset", "start", "h31"}},
                          {&Events::OnTask_3_2, 3, {"reset", "start", "h32"}},
                          {&Events::OnTask_3_3, 4, {"reset", "start"}},
                          {&Events::OnTask_4_1, 5, {"reset", "start", "h41"}},
                          {&Events::OnTask_4_2, 6, {"reset", "start", "h42"}},
                          {&Events::OnTask_4_3, 7, {"reset", "start", "h43"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        // A switched-off source: the first two voices stay silent, the later ones switch it on.
        game->StopSound();
        c.task->Invoke();
        // Drops the label of the task itself, such as t2, so the later check sees only what
        // follows the voice.
        Heard();
        EXPECT_EQ(game->check, c.track);
        // Tracks 2 to 7 are the rows that carry the bee entry in the profile.
        EXPECT_EQ(game->audioSource->IsActiveAndEnabled(), c.track >= 2);
        // At 60 steps a second, 62 steps are about 1.03 seconds, just past the end of the voice.
        Step(62);
        EXPECT_EQ(Heard(), c.help);
    }
    // The repeat press replays the last voice.
    Events::OnRepitButton.Invoke();
    // The press stops the help at once; the help events return only when the replayed voice is
    // over.
    EXPECT_THAT(Heard(), ElementsAre("stop"));
    EXPECT_EQ(game->check, 7);
    Step(62);
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "h43"));
}

// Calls the arrival check directly instead of walking the pony, then tests the walk once at the
// end.
TEST_F(FourQuestsTest, TheFourArrivalsOpenTheStationsInTurnAndTheFourthEndsTheGame)
{
    auto* ponyObj = engine::SceneObject::Create("Pony");
    ponyObj->AddComponent<engine::AudioSource>();
    engine::SceneObject::Create("Steps", ponyObj->GetTransform())->AddComponent<engine::AudioSource>();
    auto* walkerObj = engine::SceneObject::Create("Walker");
    // Inactive while pony and startPos are set, so both are in place when the controller wakes.
    walkerObj->SetActive(false);
    auto* pony = walkerObj->AddComponent<Quests::PonyController>(Profile());
    pony->pony = ponyObj->GetTransform();
    pony->startPos = walkerObj->GetTransform();
    walkerObj->SetActive(true);
    Step();
    // One row for each arrival. The third also sends stop before the fourth station opens, the
    // fourth ends the game, and a fifth call shows that nothing more than start comes after the
    // end, although check still counts it.
    const std::vector<std::vector<std::string>> arrivals = {
        {"start", "q2", "t2"}, {"start", "q3", "t31"}, {"start", "stop", "q4", "t41"}, {"start", "end"}, {"start"}};
    for (const auto& expected : arrivals) {
        pony->CheckQuest();
        EXPECT_EQ(Heard(), expected);
    }
    EXPECT_EQ(pony->check, 5);
    // The last bridge in its hole walks the pony on, as the quests' ends do.
    Events::OnHole_4_Done.Invoke();
    // Steps through firstSpeed seconds plus a tenth, about six steps to spare.
    Step(int((pony->firstSpeed + 0.1f) * 60));
    EXPECT_THAT(Heard(), ElementsAre("scroll"));
}

// Follows both items through the station: down, a drag let go outside a hole, a drop in each hole,
// and a repeated report.
TEST_F(FourQuestsTest, TheFirstItemBobsReturnsWhenUnplacedAndFreesTheSecondOnce)
{
    auto* item1 = Piece<Item_1_Quest_1>("Item1", {0, 6, 0});
    item1->distance = 1;
    item1->speed = 0.5f;
    auto* item2 = Piece<Item_2_Quest_1>("Item2", {3, 6, 0});
    item2->distance = 2;
    item2->speed = 0.5f;
    auto* hole1 = Rect("Hole1", nullptr, {0, -3, 0})->GetSceneObject()->AddComponent<HoleQuest_11>();
    auto* hole2 = Rect("Hole2", nullptr, {3, -3, 0})->GetSceneObject()->AddComponent<HoleQuest_12>();
    Step();
    EXPECT_FALSE(Takes(item1));
    EXPECT_FALSE(Takes(item2));
    Events::OnQuest_1_Start.Invoke();
    // The slide takes 0.5 seconds, or 30 steps. By step 31 the first item may have begun to bob,
    // so its tolerance is wide, while the second rests and must match closely.
    Step(31);
    EXPECT_NEAR(Y(item1), 1, 0.02f);
    EXPECT_NEAR(Y(item2), 2, 1e-4);
    // Half of a 0.5 second upward swing, which takes the item from 1 towards 1.25.
    Step(15);
    EXPECT_GT(Y(item1), 1.02f) << "bobbing above its rest height";
    Events::OnTask_1.Invoke();
    EXPECT_TRUE(Takes(item1));
    EXPECT_FALSE(Takes(item2));
    Heard();

    // Two moves of one unit down with no hole given: the hint is asked for again and the item
    // slides back.
    Drag(item1, {{0, -1}, {0, -1}});
    EXPECT_THAT(Heard(), ElementsAre("reset", "h11"));
    EXPECT_TRUE(Takes(item1));
    Step(31);
    EXPECT_NEAR(Y(item1), 1, 0.02f) << "down again";
    Step(15);
    EXPECT_GT(Y(item1), 1.02f) << "and bobbing again";

    // The first h12 comes from the second item being freed, the second from the first item after
    // its restart of the help. There is no h11, which shows that the drop was handled before the
    // drag ended.
    Drag(item1, {{0, -2}}, hole1);
    EXPECT_THAT(Heard(), ElementsAre("reset", "item1", "h12", "stop", "start", "h12")) << "no hint after the drop";
    hole1->OnDrop(*std::make_unique<engine::PointerEventData>(nullptr));
    EXPECT_THAT(Heard(), IsEmpty()) << "placed once";
    // 20 steps are about 0.33 seconds, enough for the docking time of 0.3.
    Step(20);
    EXPECT_NEAR(Y(item1), -3, 1e-4);
    EXPECT_FALSE(Takes(item1));
    EXPECT_TRUE(Takes(item2));

    Drag(item2, {{0, -1}}, hole2);
    // There is no start here, unlike the first item: finishing the quest leaves the help stopped.
    EXPECT_THAT(Heard(), ElementsAre("reset", "quest1", "stop"));
    EXPECT_EQ(item2->GetTransform()->Parent(), hole2->GetTransform()) << "the second hole keeps what it took";
    Step(20);
    EXPECT_NEAR(Y(item2), -3, 1e-4);
    EXPECT_FALSE(Takes(item2));
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_3610ba89::test
