// Plates and shadows in the frame loop: a scene made in code (a 10-unit-high view), pieces dragged
// by the input simulator, the hub's events recorded.
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_7d3c7151/GameController.h"

#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151::test {
namespace {

class PlatesTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // Stage one: apple, pear, plum on plates; stage two: cat, dog, cow over shadows.
    void MakeScene()
    {
        MakeView();
        MakeSounds({"bgMusic", "wrongSound", "rightSound", "getSound", "putSound", "appearSound", "leaveSound"});
        controller = MakeRoot<GameController>("Plates");
        controller->_bg = Sprite("Background", nullptr, {20, 12});
        auto* templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        for (const char* name : {"apple", "pear", "plum"}) {
            auto* item = Sprite(name, templates->GetTransform(), {1.4f, 1.4f});
            Sprite("plate", item->GetTransform(), {1.6f, 0.5f});
            controller->_firstStageItems.emplace_back(item);
            controller->_baskets.emplace_back(Sprite(std::string(name) + "-plate", templates->GetTransform(), {1.8f, 0.8f}));
        }
        for (const char* name : {"cat", "dog", "cow"}) {
            auto* item = Sprite(name, templates->GetTransform(), {1.4f, 1.4f});
            Sprite("shadow", item->GetTransform(), {1.4f, 1.4f});
            controller->_secondStageItems.emplace_back(item);
            controller->_baskets.emplace_back(Sprite(std::string(name) + "-shadow", templates->GetTransform(), {1.4f, 1.4f}));
        }
        for (int i = 0; i < 3; ++i) {
            controller->_multipleItemsPositions.emplace_back(Place("Top" + std::to_string(i), {-4.0f + 4.0f * float(i), 2.5f, 0})->GetTransform());
            controller->_sameItemsPositions.emplace_back(Place("Centre" + std::to_string(i), {-3.0f + 3.0f * float(i), -2.0f, 0})->GetTransform());
        }
        controller->intros = {Clip("intro1", 1.0f), Clip("intro2", 1.0f)};
        controller->mainTask = Clip("task", 1.0f);
        controller->roundTasks = {Clip("round2", 0.5f), Clip("round3", 0.5f)};
        controller->compliments = {Clip("good1", 1.0f), Clip("good2", 1.0f), Clip("good3", 1.0f)};
        controller->_cursor = MakeCursor();
    }
    bool ReachRound(int stage, int round)
    {
        const bool ok = StepUntil([&] { return controller->_stage == stage && controller->_round == round &&
                                               controller->_draggableRoundItems.size() == 3 && events->ActiveSelf(); },
                                  Frames(12));
        // The scene's input is on from the start; the last piece lands within the next second.
        Step(Frames(1.0f));
        return ok;
    }
    engine::SceneObject* Piece(bool matching)
    {
        const std::string target = controller->_staticItem->Name();
        for (auto& p : controller->_draggableRoundItems)
            if ((p->Name().find(target) != std::string::npos) == matching) return p.Get();
        return nullptr;
    }

    GameController* controller = nullptr;
};

TEST_F(PlatesTest, SixRoundsInTwoStagesEndInOneFinish)
{
    MakeScene();
    Start();
    std::vector<std::string> firstStage;
    for (int stage = 0; stage < 2; ++stage)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::to_string(stage) + "/" + std::to_string(round));
            ASSERT_TRUE(ReachRound(stage, round));
            ASSERT_EQ(controller->_staticRoundItems.size(), 3u) << "two copies and the basket";
            const std::string target = controller->_staticItem->Name();
            if (stage == 0) firstStage.push_back(target);
            else EXPECT_EQ(target, controller->_secondStageItems[size_t(round)]->Name()) << "the editor's order";
            EXPECT_NE(controller->_staticRoundItems[2]->Name().find(target), std::string::npos) << "its basket";
            EXPECT_LT(Near(At(controller->_staticRoundItems[2].Get()), controller->DropPoint()), 1e-3f);
            for (auto& piece : controller->_draggableRoundItems)
                EXPECT_NEAR(piece->GetTransform()->LocalScale().x, controller->_dynamicItemsScale, 1e-3f);
            auto* piece = Piece(true);
            // Brought within reach of the basket it snaps before the finger lifts.
            Carry(piece, controller->DropPoint(), 8, false);
            EXPECT_TRUE(controller->isPlaced);
            EXPECT_FALSE(events->ActiveSelf());
            engine::InputSimulator::TouchUp(0);
            Step(Frames(0.2f));
            EXPECT_LT(Near(At(piece), controller->DropPoint()), 1e-3f);
            if (stage == 1) { EXPECT_TRUE(piece->GetTransform()->Find("shadow")->GetSceneObject()->ActiveSelf()); }
        }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(4)));
    EXPECT_TRUE(log->Contains("Stage")) << "the background flashed between the stages";
    std::sort(firstStage.begin(), firstStage.end());
    EXPECT_EQ(firstStage, std::vector<std::string>({"apple", "pear", "plum"}));
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(controller->RepeatSubscribed());
}

TEST_F(PlatesTest, WrongAndFarDropsGoBackAndAPressWhileOneReturnsIsIgnored)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0, 0));
    auto* wrong = Piece(false);
    const engine::Vector3 home = At(wrong);
    Carry(wrong, controller->DropPoint());
    EXPECT_TRUE(log->Contains("Wrong"));
    EXPECT_EQ(controller->_initialPosition->Position(), home);
    // Pressing the right piece while the wrong one still wobbles does nothing.
    auto* right = Piece(true);
    Tap(right);
    EXPECT_EQ(controller->_dragItem.Get(), wrong);
    EXPECT_EQ(log->Count("Wrong"), 1) << "the ignored press's release judges nothing";
    Step(Frames(1.5f));
    EXPECT_LT(Near(At(wrong), home), 1e-3f);
    EXPECT_FALSE(controller->_dragItem);
    // Far from the basket: back without a sound, at the top row's scale.
    Carry(wrong, {0, 0.5f, 0});
    EXPECT_EQ(log->Count("Wrong"), 1);
    Step(Frames(1.0f));
    EXPECT_LT(Near(At(wrong), home), 1e-3f);
    EXPECT_NEAR(wrong->GetTransform()->LocalScale().x, controller->_dynamicItemsScale, 1e-3f);
    EXPECT_EQ(controller->_round, 0);
}

TEST_F(PlatesTest, TheIdleHandShowsTheMatchingPieceUntilItLiesOnItsBasket)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0, 0));
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(9)));
    EXPECT_LT(Near(At(cursor), At(Piece(true))), 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return !cursor->ActiveSelf(); }, Frames(4)));
    EXPECT_LT(Near(At(cursor), controller->DropPoint()), 1e-3f);
    Carry(Piece(true), controller->DropPoint());
    Step(Frames(1.0f));
    controller->timer = -100;
    Step();
    EXPECT_FALSE(cursor->ActiveSelf()) << "no hint once the piece lies on its basket";
}

TEST_F(PlatesTest, TheRepeatButtonReplaysTheTaskAndTheHandlerGoesWithTheScene)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0, 0));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(2)));
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_FALSE(RepeatAnswers()) << "once at a time";
    Step(Frames(1.1f));
    EXPECT_TRUE(controller->RepeatSubscribed());
    engine::Object::Destroy(root);
    Step();
    EXPECT_FALSE(RepeatAnswers()) << "a destroyed controller leaves no handler on the hub";
}

} // namespace
} // namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151::test
