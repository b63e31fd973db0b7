// The pipe chain in the frame loop: start turns, taps a quarter turn clockwise, the chain and
// cross rules, the straight piece's half turn, the first two seconds that never finish, the
// water and the hand-over to whoever runs the rounds.
#include "GameContents/kits/lantorix_kit/Pipes.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::LantorixKit::test {
namespace {

// Plays the pipe game on a small hand-built scene: a round, the parent that checks the chain, the
// hint hand and as many pipes as a test adds. Pipes and the table of right angles are set up
// before the first Step, and a pipe's id is its place in that table. Tests then either tap and
// wait for the turn, or write currentAngle and ask for a check directly. This stub stands where
// the rounds' runner would and counts how often the finished round is handed over.
class Rounds : public engine::Behaviour, public IPipeRounds {
public:
    int finished = 0;
    void FinishRound() override { ++finished; }
};

class PipeTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        right = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        wrong = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        rounds = Node("Main", {0, 0, 0})->AddComponent<Rounds>();
        auto* roundObj = Node("Round", {0, 0, 0});
        round = roundObj->AddComponent<PipeGameScenario>();
        round->_mainScenario = rounds;
        round->_graphicRaycaster = raycaster;
        auto* parentObj = Node("Pipes", {0, 0, 0}, roundObj->GetTransform());
        parent = parentObj->AddComponent<PipeParent>();
        // Round, parent and hand refer to each other, so the links are set in both directions
        // before a frame runs.
        parent->_pipeGameScenario = round;
        round->_pipeParent = parent;
        helper = Hand<PipeHelpers>();
        helper->_pipeParent = parent;
        parent->_helper = helper;
    }

    Pipe* AddPipe(int id, bool curved, bool cross = false)
    {
        // Pipes stand 300 units apart from x = 200, so id 1 is at 500; the hint test relies on
        // that.
        auto* obj = Node("Pipe" + std::to_string(id), {200.0f + 300.0f * float(id), 500, 0}, parent->GetTransform());
        auto* image = obj->AddComponent<engine::Image>();
        auto* button = obj->AddComponent<engine::Button>();
        auto* effect = Node("Water", {0, 0, 0}, obj->GetTransform())->AddComponent<engine::CanvasGroup>();
        // Water starts clear, so any alpha seen later comes from the finish.
        effect->SetAlpha(0);
        auto* pipe = obj->AddComponent<Pipe>();
        pipe->id = id;
        pipe->isCurved = curved;
        pipe->isX = cross;
        pipe->_image = image;
        pipe->button = button;
        pipe->effectImage = effect;
        pipe->rightSkin = right;
        pipe->wrongSkin = wrong;
        pipe->_parent = parent;
        pipe->_pipeGameScenario = round;
        return pipe;
    }

    // Taps until the piece shows `angle` (at most four taps).
    void TurnTo(Pipe* pipe, float angle)
    {
        // The angles are compared exactly, so the wanted one must be written as the pipe stores
        // it: -90, never 270. Four taps come full circle, so an angle that is not among the four
        // ends the loop without a failure.
        for (int i = 0; i < 4 && pipe->currentAngle != angle; ++i) {
            pipe->StartRotate();
            // A tap during a turn is ignored, so each one is given 0.55 s to finish.
            Step(Frames(0.55f));
        }
    }

    std::shared_ptr<engine::Sprite> right, wrong;
    Rounds* rounds = nullptr;
    PipeGameScenario* round = nullptr;
    PipeParent* parent = nullptr;
    PipeHelpers* helper = nullptr;
};

TEST_F(PipeTest, ATapTurnsAQuarterClockwiseThroughTheFourAnglesAndATapWhileTurningIsIgnored)
{
    auto* pipe = AddPipe(0, true);
    round->rightRotationsTable = {90};
    Step();
    // Brings the piece to 0 first, so that the four angles below have a fixed starting point.
    pipe->RotatePipe(true, 0);
    Step(Frames(0.55f));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        pipe->StartRotate();
        pipe->StartRotate(); // turning: ignored
        Step(Frames(0.55f));
        seen.push_back(pipe->currentAngle);
        // The reported angle runs from 0 up to 360: a current angle of -90 is reported as 270,
        // while 180, 90 and 0 stay as they are.
        EXPECT_NEAR(pipe->ReportedAngle(), std::fmod(pipe->currentAngle + 360.0f, 360.0f), 0.01f);
    }
    EXPECT_EQ(seen, (std::vector<float>{-90, 180, 90, 0}));
}

struct AngleCase {
    bool curved;
    float angle, table;
    bool right;
};

class PipeAngleTest : public PipeTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(PipeAngleTest, AStraightPieceLooksTheSameAfterAHalfTurnAndAnElbowDoesNot)
{
    const auto& c = GetParam();
    auto* pipe = AddPipe(0, c.curved);
    round->rightRotationsTable = {c.table};
    Step();
    // The angle is written directly, so the check is tested without a turn.
    pipe->currentAngle = c.angle;
    pipe->PipeCheck(c.table);
    EXPECT_EQ(pipe->isCorrect, c.right);
    EXPECT_EQ(pipe->_image->GetSprite(), c.right ? right : wrong);
}

using ::engine::testing::PrintTo; // cases print by their fields
// Straight pieces at 180 for 0 and at -90 for 90 are half a turn off and right; 90 for 0 is a
// quarter off and wrong. An elbow has to match the number itself: -90 against 270 is wrong
// although both point the same way.
INSTANTIATE_TEST_SUITE_P(Angles, PipeAngleTest,
                         ::testing::Values(AngleCase{false, 180, 0, true}, AngleCase{false, -90, 90, true},
                                           AngleCase{false, 90, 0, false}, AngleCase{true, -90, 270, false},
                                           AngleCase{true, -90, -90, true}, AngleCase{true, 180, 0, false}), engine::testing::NamedByValue());

TEST_F(PipeTest, APieceAfterAWrongPieceIsWrongAndACrossFollowsItsNeighbour)
{
    auto* first = AddPipe(0, false);
    auto* second = AddPipe(1, true);
    auto* cross = AddPipe(2, false, true);
    cross->neighbours = {engine::Ref<Pipe>(second)};
    round->rightRotationsTable = {0, -90, 0};
    Step();
    // The first piece is a quarter off its 0 while the second stands at its own -90, so the second
    // can only fail because of the first.
    first->currentAngle = 90;
    second->currentAngle = -90;
    parent->CheckPipes(false);
    EXPECT_FALSE(first->isCorrect);
    EXPECT_FALSE(second->isCorrect) << "at its angle, but after a wrong piece";
    EXPECT_FALSE(cross->isCorrect);
    // Only the first piece changes, yet the second and the cross become right with it.
    first->currentAngle = 0;
    parent->CheckPipes(false);
    EXPECT_TRUE(second->isCorrect);
    EXPECT_TRUE(cross->isCorrect) << "its own angle does not matter";
}

TEST_F(PipeTest, TheRoundNeverFinishesInItsFirstTwoSecondsThenWaterFlowsAndTheRoundIsHandedOver)
{
    HubCounter hub;
    // Fixes the random sequence, so the start turns come out the same in each run.
    engine::Random::InitState(5);
    auto* first = AddPipe(0, false);
    auto* second = AddPipe(1, true);
    round->rightRotationsTable = {90, 0};
    Step();
    round->StartRound();
    Step();
    EXPECT_TRUE(parent->isLevelStarted);
    TurnTo(first, 90);
    TurnTo(second, 0);
    // Reaching both angles can take up to eight taps of 0.55 s, 4.4 s in all, which may outlast
    // the two seconds. The check therefore counts only while the window is still open.
    if (parent->isLevelStarted) {
        EXPECT_FALSE(parent->Finishing()) << "all right within two seconds does not finish";
    }
    Step(Frames(2.1f));
    EXPECT_FALSE(parent->isLevelStarted);
    // Pieces set right inside the window do not finish the round later by themselves; a new tap
    // has to. One tap takes the elbow from 0 to -90 and three more bring it round to 0 again.
    if (!parent->Finishing()) {
        // The first tap after the window that leaves every piece right finishes the round.
        TurnTo(second, -90);
        TurnTo(second, 0);
    }
    ASSERT_TRUE(parent->Finishing());
    // With the raycaster off, further taps cannot turn a pipe while the water flows.
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_EQ(first->effectImage->Alpha(), 0.0f);
    Step(Frames(1.4f));
    Step(Frames(0.6f));
    EXPECT_NEAR(first->effectImage->Alpha(), 1.0f, 0.01f) << "water in every pipe after Blink";
    EXPECT_NEAR(second->effectImage->Alpha(), 1.0f, 0.01f);
    EXPECT_EQ(rounds->finished, 0);
    Step(Frames(0.8f));
    EXPECT_EQ(rounds->finished, 1);
    // Compared with the count so far, since the megaphone may already have been shown during the
    // round.
    const int repeats = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, repeats) << "the round stopped listening to the repeat press";
}

TEST_F(PipeTest, EveryTestStopsTheHandAndPlacesItAtAPipeThatIsNotRight)
{
    auto* first = AddPipe(0, false);
    AddPipe(1, true);
    round->rightRotationsTable = {0, 90};
    Step();
    // The straight piece is put right and the elbow is left short of its 90, so the hand has one
    // pipe to choose.
    first->currentAngle = 0;
    parent->CheckPipes(false);
    ASSERT_EQ(parent->activePipes.size(), 1u) << "only the wrong piece is a candidate";
    EXPECT_TRUE(helper->playHelp);
    EXPECT_NEAR(helper->GetTransform()->Position().x, 500, 0.5f);
}

} // namespace
} // namespace GameContents::LantorixKit::test
