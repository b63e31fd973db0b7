// The stage runner in both forms: play order, the first stage at once, later ones behind the
// black, the story's finish after the sixth, the level form's end scene.
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include <string>
#include <vector>

namespace GameContents::LantorixKit::test {
namespace {

// Runs both stage runners in the frame loop with stub stages that write their calls into one
// shared journal, so the order of prepare and start can be held against the black screen's alpha
// and the hub's finish count. The runner's fields are filled before the first Step, because the
// opening stage is prepared and started in that frame. From then on OnRoundEnded asks for the next
// stage, and stepping through the fade lets the journal show what happened. The journal lives
// outside the fixture so that the stubs can reach it, and so SetUp and TearDown empty it.
std::vector<std::string> journal;

class StubStage : public engine::Behaviour, public IStage {
public:
    void PrepareStage() override
    {
        // The stub turns its object on but never off, so a level found inactive later was hidden
        // by the runner.
        GetSceneObject()->SetActive(true);
        journal.push_back("prepare " + GetSceneObject()->Name());
    }
    void StartStage() override { journal.push_back("start " + GetSceneObject()->Name()); }
    void EndStage() override {}
};

class MixRunnerTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        journal.clear();
        auto* black = Node("Black", {0, 0, 0});
        blackScreen = black->AddComponent<engine::CanvasGroup>();
        blackScreen->SetAlpha(0);
    }
    void TearDown() override
    {
        journal.clear();
        KitTest::TearDown();
    }
    StubStage* Stage(const std::string& name)
    {
        auto* obj = Node(name, {0, 0, 0});
        return obj->AddComponent<StubStage>();
    }
    engine::CanvasGroup* blackScreen = nullptr;
};

TEST_F(MixRunnerTest, TheStoryPlaysItsSixStagesInOrderBehindTheBlackAndFinishesAtOnceAfterTheLast)
{
    HubCounter hub;
    auto* runner = Node("Runner", {0, 0, 0})->AddComponent<MainMixScenario>();
    runner->blackScreen = blackScreen;
    runner->_firstStage = Stage("Forest1");
    runner->_secoundStage = Stage("Puzzle");
    runner->thirScenario = Stage("Lake1");
    runner->fourthScenario = Stage("Forest2");
    runner->fifthScenario = Stage("Lake2");
    runner->sixthScenario = Stage("Forest3");
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"prepare Forest1", "start Forest1"})) << "in the first frame";
    EXPECT_EQ(runner->StageCount(), 6);

    runner->OnRoundEnded();
    Step(Frames(0.5f));
    EXPECT_GT(blackScreen->Alpha(), 0.3f);
    EXPECT_LT(blackScreen->Alpha(), 0.95f) << "fading to black over 1 s";
    EXPECT_EQ(journal.size(), 2u) << "nothing prepared until it is black";
    // 0.5 s and 0.55 s make 1.05 s, just past the 1 s fade to black; the next 1.05 s covers the
    // fade back.
    Step(Frames(0.55f));
    EXPECT_EQ(journal.back(), "prepare Puzzle");
    Step(Frames(1.05f));
    EXPECT_EQ(journal.back(), "start Puzzle") << "started when the screen is clear again";
    EXPECT_NEAR(blackScreen->Alpha(), 0.0f, 0.01f);

    // Puzzle is the second stage, so four more rounds reach the sixth. Each 2.1 s holds both 1 s
    // fades with 0.1 s to spare.
    for (int i = 0; i < 4; ++i) {
        runner->OnRoundEnded();
        Step(Frames(2.1f));
    }
    EXPECT_EQ(journal.back(), "start Forest3");
    EXPECT_EQ(hub.finishes, 0);
    runner->OnRoundEnded();
    EXPECT_EQ(hub.finishes, 1) << "in the same frame, without a fade";
    Step(Frames(1));
    EXPECT_NEAR(blackScreen->Alpha(), 0.0f, 0.01f);
    runner->PrepareNextRound(false);
    EXPECT_EQ(hub.finishes, 1) << "once";
}

TEST_F(MixRunnerTest, TheLevelFormHidesEachLevelFadesQuickerAndShowsTheEndSceneInsteadOfFinishing)
{
    HubCounter hub;
    auto* runner = Node("Runner", {0, 0, 0})->AddComponent<MainMixTypeScenario>();
    runner->blackScreen = blackScreen;
    auto* one = Stage("Level1");
    auto* two = Stage("Level2");
    runner->stagesList = {engine::Ref<engine::Behaviour>(one), engine::Ref<engine::Behaviour>(two)};
    auto* end = Node("End", {0, 0, 0});
    // Off beforehand, so finding it active at the end proves that the runner showed it.
    end->SetActive(false);
    runner->endLevel = end;
    Step();
    EXPECT_EQ(journal.back(), "start Level1");
    runner->OnRoundEnded();
    Step(Frames(0.75f));
    EXPECT_FALSE(one->GetSceneObject()->ActiveSelf()) << "hidden behind the black after 0.7 s";
    EXPECT_EQ(journal.back(), "prepare Level2");
    Step(Frames(0.75f));
    EXPECT_EQ(journal.back(), "start Level2");
    runner->OnRoundEnded();
    // The 0.7 s to black and the 0.7 s back take 1.4 s, so both fades are over here.
    Step(Frames(1.5f));
    EXPECT_TRUE(end->ActiveSelf());
    EXPECT_FALSE(two->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub.finishes, 0) << "the end scene finishes the game itself";
}

} // namespace
} // namespace GameContents::LantorixKit::test
