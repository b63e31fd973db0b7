// The letters form of the fill-the-row game in the frame loop: a scene made in code, pieces
// dragged by the input simulator, the hub's events recorded.
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameControllerForLetters.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/tests/GiftRowTest.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test {
namespace {

// The index sets the place in the row, x = -6 + 3 * index: A stands at -6, C at 0 and E at 6.
const std::vector<std::string> kLetters = {"A", "B", "C", "D", "E"};

// Differs from the picture form's fixture in that the hidden names are not known beforehand. The
// tests read them from the controller once it has drawn them.
class LettersTest : public GiftRowTest<GameControllerForLetters> {
protected:
    // Five letters; the gaps are drawn from B, C and D; A and E are the distractors.
    void MakeScene()
    {
        MakeController();
        auto* gift = Sprite("Gift", root->GetTransform(), {2, 2});
        gift->GetTransform()->SetPosition({0, -20, 0});
        gift->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        Sprite("cover", gift->GetTransform(), {2, 0.6f});
        controller->_gift = gift;
        auto* templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        // The first gap template is left at the scene's root, active and in view at (7, 4), so
        // that a test can check it still shows during a round; the second one is hidden under the
        // inactive parent.
        controller->_slots = {Card("visibleGap", nullptr), Card("slot1", templates->GetTransform())};
        controller->_slots[0]->GetTransform()->SetPosition({7, 4, 0});
        for (size_t i = 0; i < kLetters.size(); ++i) {
            auto* card = Card(kLetters[i], nullptr);
            // The letter templates are active too, but x -20 lies outside the view.
            card->GetTransform()->SetPosition({-20, 0, 0});
            AddRowCard(card, i, -6.0f + 3.0f * float(i));
        }
        // These are the candidates, three names for the two gaps set by _amount. The lists of
        // drawn names are left for the controller to fill.
        controller->_firstRoundHiddenItemNamesInitial = {"B", "C", "D"};
        controller->_secondRoundHiddenItemNamesInitial = {"B", "C", "D"};
        controller->_otherItemNames = {"A", "E"};
        // Four places of each kind: two right pieces plus the two distractors.
        for (int j = 0; j < 4; ++j) {
            controller->_tempPosition.emplace_back(Place("Landing" + std::to_string(j), {-4.5f + 3.0f * float(j), -1, 0}));
            controller->_dynamicItemsPositions.emplace_back(Place("Waiting" + std::to_string(j), {-6.0f + 4.0f * float(j), -3.2f, 0}));
        }
        controller->_cursor = MakeCursor();
        for (auto* list : {&controller->_intos, &controller->_subIntros, &controller->_missingItems, &controller->_compliments})
            *list = {Clip("round1", 1.0f), Clip("round2", 1.0f)};
        controller->_whatIsInside = {Clip("inside1", 2.0f), Clip("inside2", 2.0f)};
        controller->_roundTasks = {Clip("task1", 1.5f), Clip("task2", 1.5f)};
    }
    // Input on, the box at its full size and the round's row made.
    bool ReachGift() override
    {
        // Here the box counts as ready once input is on, as a tap sent before that would be lost.
        return StepUntil([&] {
            auto* gift = controller->_gift.Get();
            return events->ActiveSelf() && gift->GetTransform()->LocalScale().x > 0.99f && !controller->_roundStaticItemsGC.empty();
        });
    }
    engine::SceneObject* Gap(const std::string& name) { return RowElement(name); }
};

TEST_F(LettersTest, TwoRoundsOfDrawnGapsAndDistractorsEndInOneFinish)
{
    // A fixed seed makes the same gaps come up on each run.
    engine::Random::InitState(4);
    MakeScene();
    Start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachGift());
        // Read after the round is ready, since the names depend on the draw. The second round has
        // a list of its own.
        const auto gaps = round == 0 ? controller->_firstRoundHiddenItemNames : controller->_secondRoundHiddenItemNames;
        ASSERT_EQ(gaps.size(), 2u);
        for (const auto& gap : gaps) {
            EXPECT_TRUE(gap == "B" || gap == "C" || gap == "D") << gap;
            ASSERT_NE(Gap(gap), nullptr) << "a gap stands for " << gap;
        }
        EXPECT_EQ(controller->_slots[0]->GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f)
            << "the visible gap shows during the round";
        Tap(At(controller->_gift.Get()));
        ASSERT_TRUE(ReachPlay());
        ASSERT_EQ(controller->_roundDynamicItemsGC.size(), 4u) << "two right pieces and two distractors";
        for (const auto& gap : gaps) {
            Carry(Piece(gap), At(Gap(gap)));
            Step(Frames(0.4f));
        }
        // Four pieces came out and two were placed. PiecesLeftAtTheEnd gives the same number, 4 -
        // 2 = 2, so the round ends with the distractors still waiting.
        EXPECT_EQ(controller->_roundDynamicItemsGC.size(), 2u) << "the distractors still wait";
        // The log keeps counting across rounds: the first pass needs one EndRound, the second
        // needs two.
        ASSERT_TRUE(StepUntil([&] { return log->Count("EndRound") > round; }, Frames(2)));
        // The next pass must not start before this, because ReachGift takes any non-empty row as
        // the new round's.
        ASSERT_TRUE(StepUntil([&] { return controller->_roundStaticItemsGC.empty(); }, Frames(4))) << "the row is destroyed";
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(4)));
    Step(Frames(3));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(LettersTest, ADistractorDroppedOnAGapWobblesBack)
{
    MakeScene();
    Start();
    ASSERT_TRUE(OpenGift());
    auto* a = Piece("A");
    ASSERT_NE(a, nullptr);
    const engine::Vector3 home = At(a);
    // A is not among the candidates, so no gap can bear its name. Dropped right on a gap's centre,
    // it fails by name and not by distance.
    Carry(a, At(Gap(controller->_firstRoundHiddenItemNames[0])));
    EXPECT_TRUE(log->Contains("Wrong"));
    Step(Frames(2.0f));
    EXPECT_LT(Near(At(a), home), 1e-3f);
    EXPECT_NEAR(a->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    // All four still wait: a wrong drop takes nothing out of the list.
    EXPECT_EQ(controller->_roundDynamicItemsGC.size(), 4u);
}

// Two of three letters make three pairs, or six when order counts, as it does in a set of vectors.
// Twelve seeds must yield at least three different results. The names are read straight after
// Start, without playing the round.
TEST_F(LettersTest, TheGapsAreDrawnAnewInEveryGame)
{
    std::set<std::vector<std::string>> drawn;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        MakeScene();
        Start();
        drawn.insert(controller->_firstRoundHiddenItemNames);
        for (auto* object : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(object);
        Step();
    }
    EXPECT_GT(drawn.size(), 2u);
}

TEST_F(LettersTest, TappingTheBoxStopsAWaitingReplayAndTheHandlerComesBackOnce)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachGift());
    // The press has to wait for the button, which comes with the question's end. The tap that
    // follows then meets a replay that is still waiting.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(3)));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(controller->ReplayRunning());
    Tap(At(controller->_gift.Get()));
    EXPECT_FALSE(controller->ReplayRunning());
    EXPECT_TRUE(RepeatAnswers()) << "subscribed again by the tap";
    EXPECT_EQ(hub->Count("hideRepeat"), 3) << "one replay per press";
}

} // namespace
} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test
