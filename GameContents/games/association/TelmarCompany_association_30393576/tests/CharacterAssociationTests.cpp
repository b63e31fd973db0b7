// The character association game in the frame loop: taps locked during the opening, the wobble
// that accepts a new tap after 0.6 s, the right character of each round by its number wherever
// it stands, and three right picks to one finish.
#include "GameContents/games/association/TelmarCompany_association_30393576/CharacterAssociation.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/physics/BoxCollider2D.h"

namespace GameContents::TelmarCompany_association_30393576::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

const char* kCharacter = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {
  "action": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}}}})";

class CharacterAssociationTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto* obj = engine::SceneObject::Create("Game");
        obj->SetActive(false);
        game = obj->AddComponent<PlayerController>();
        game->introSound = TestClip("intro", 1);
        game->roundIntroSound = {TestClip("r1", 1), TestClip("r2", 1), TestClip("r3", 1)};
        game->roundTaskSound = {TestClip("t1", 1), nullptr, TestClip("t3", 1)};
        auto* target = engine::SceneObject::Create("Spot");
        const auto data = engine::SkeletonData::FromJson(kCharacter, "character");
        for (int i = 0; i < 3; ++i) {
            auto* c = engine::SceneObject::Create("Character" + std::to_string(i + 1));
            c->GetTransform()->SetPosition({float(i) * 4 - 4, 7, 0});
            auto* anim = c->AddComponent<engine::SkeletonAnimation>();
            anim->SetSkeletonDataAsset(data);
            anim->Initialize();
            c->AddComponent<engine::BoxCollider2D>();
            auto* p = c->AddComponent<Players>();
            p->playerCount = i + 1;
            p->controller = game;
            p->winTarget = target->GetTransform();
            game->players.emplace_back(anim);
        }
        auto* hintObj = engine::SceneObject::Create("Hints");
        game->hint = hintObj->AddComponent<HintController>();
    }
    void TearDown() override
    {
        HintController::shared() = nullptr;
        KitTest::TearDown();
    }
    Players* P(int count)
    {
        for (int i = 0; i < 3; ++i)
            if (game->PlayerAt(i)->playerCount == count) return game->PlayerAt(i);
        return nullptr;
    }
    PlayerController* game = nullptr;
};

TEST_F(CharacterAssociationTest, TapsWaitForTheOpeningAndAWrongCharacterAcceptsATapAgainAfterPointSixSeconds)
{
    game->GetSceneObject()->SetActive(true);
    Step(Frames(1.5f));
    P(2)->OnMouseDown();
    EXPECT_FALSE(P(2)->_isBusy) << "busy during the opening";
    Step(Frames(2.2f));
    EXPECT_FALSE(game->busy);
    EXPECT_NEAR(P(1)->GetTransform()->Position().y, 3, 0.05f) << "dropped in by 4";
    P(2)->OnMouseDown();
    EXPECT_TRUE(P(2)->_isBusy);
    Step(Frames(0.55f));
    EXPECT_TRUE(P(2)->_isBusy);
    Step(Frames(0.1f));
    EXPECT_FALSE(P(2)->_isBusy) << "a new tap counts after 0.6 s";
}

TEST_F(CharacterAssociationTest, EachRoundsRightCharacterIsItsNumberAndThreePicksFinishOnce)
{
    HubCounter hub;
    game->GetSceneObject()->SetActive(true);
    Step(Frames(3.3f));
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(game->stage, round);
        EXPECT_EQ(game->winPlayer, round);
        P(round)->OnMouseDown();
        Step();
        EXPECT_TRUE(P(round)->_isBusy) << round;
        // In the last round the pick cuts the task voice short, and the round change's last step
        // (after that voice) starts the timer again.
        if (round < 3) { EXPECT_TRUE(game->hint->isStopped) << "a right pick stops the hint timer, round " << round; }
        if (round < 3) { ASSERT_TRUE(StepUntil([&] { return game->stage == round + 1 && !game->busy; }, Frames(15))); }
    }
    Step(Frames(1.85f) + Frames(3.1f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_TRUE(log->Contains("roundTaskSound[stage - 1]: True")) << "round two has no task clip";
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1);
}

// The right character shrinks to a scale of 0.65 whatever its own scale, and comes back for the
// next round with the scale it had.
TEST_F(CharacterAssociationTest, TheRightCharacterShrinksToPointSixFiveAndReturnsWithItsOwnScale)
{
    P(1)->GetTransform()->SetLocalScale({2, 2, 2});
    game->GetSceneObject()->SetActive(true);
    Step(Frames(3.3f));
    ASSERT_FALSE(game->busy);
    P(1)->OnMouseDown();
    Step(Frames(0.4f));
    EXPECT_EQ(P(1)->GetTransform()->LocalScale(), engine::Vector3(0.65f, 0.65f, 0.65f));
    ASSERT_TRUE(StepUntil([&] { return game->stage == 2 && !game->busy; }, Frames(15)));
    EXPECT_EQ(P(1)->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
}

} // namespace
} // namespace GameContents::TelmarCompany_association_30393576::test
