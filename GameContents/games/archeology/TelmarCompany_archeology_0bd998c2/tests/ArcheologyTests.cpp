// The archeology dig in the frame loop: four blows open a rock, the blow that opens the last
// rock never brushes, taps wait for the voices, four clean finds change the stage; the side
// bar's column from the top with the free space shared out, and the last placement's finish.
#include "GameContents/games/archeology/TelmarCompany_archeology_0bd998c2/Archeology.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace GameContents::TelmarCompany_archeology_0bd998c2::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;
using GameControllerKit::DragAndDropSystem;
using GameControllerKit::NumberDragCondition;

// The fixture wires a whole game by hand: four rocks, the second stage with its side bar, and the
// hint hand. The "Game" and "Bones" roots are left inactive, so a test can still add finds or
// change delays and then switch on just the root it needs.
class ArcheologyTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto* cameraObj = engine::SceneObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        auto* camera = cameraObj->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);
        camera->SetAspect(16.0f / 9.0f);
        cameraObj->GetTransform()->SetPosition({0, 0, -10});

        auto* obj = engine::SceneObject::Create("Game");
        // The object is inactive before the controller is added, so the clips and rocks below are
        // in place by the time a test activates it.
        obj->SetActive(false);
        game = obj->AddComponent<GameController>();
        game->intro1Sound = TestClip("intro", 1);
        game->task1Sound = TestClip("task", 1);
        game->foundSound = TestClip("found", 0.5f);
        game->outro1Sound = TestClip("outro", 0.5f);
        game->round2Intro = TestClip("r2", 0.5f);
        game->round2Task = TestClip("r2task", 0.5f);
        game->game2IntroSound = TestClip("g2", 0.5f);
        game->game2TaskSound = TestClip("g2task", 0.5f);
        for (int i = 0; i < 4; ++i) {
            auto* rock = engine::SceneObject::Create("Rock" + std::to_string(i + 1));
            // The rocks stand three units apart, at x = -4.5, -1.5, 1.5 and 4.5, so a hint's x
            // position tells which rock it points at.
            rock->GetTransform()->SetPosition({float(i) * 3 - 4.5f, -1, 0});
            rock->AddComponent<engine::SpriteRenderer>();
            auto* crack = rock->AddComponent<CrackController>();
            auto* dirt = engine::SceneObject::Create("Dirt", rock->GetTransform());
            crack->dirt = dirt->AddComponent<engine::SpriteRenderer>();
            game->crackControllers.emplace_back(crack);
        }
        bones = engine::SceneObject::Create("Bones");
        bones->SetActive(false);
        stage2 = bones->AddComponent<GameStage2Controller>();
        stage2->game2OutroSound = TestClip("end", 0.5f);
        auto* barObj = engine::SceneObject::Create("SideBar", bones->GetTransform());
        bar = barObj->AddComponent<SideBarController>();
        bar->delayBetweenActions = 0.05f;
        stage2->sideBarController = bar;
        game->bones = bones;
        auto* hintObj = engine::SceneObject::Create("Hints");
        game->hint = hintObj->AddComponent<HintController>();
        auto* rig = Node("HandRig", {0, 0, 0});
        auto* graphic = rig->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(LantorixKit::test::kHandSkeleton, "hand"));
        graphic->Initialize();
        game->hint->handAnim = graphic;
    }
    void TearDown() override
    {
        // The shared hint pointer is static state that would outlast this test's scene; clearing
        // it keeps the next test from starting with this one's controller.
        HintController::shared() = nullptr;
        KitTest::TearDown();
    }
    // The index counts from zero, while the object names count from one: Rock(3) is the object
    // "Rock4".
    CrackController* Rock(int i) { return game->crackControllers[std::size_t(i)].Get(); }
    // Taps the rock and steps until its tap has played out.
    void TapOut(int i)
    {
        // The tap is delivered directly, without input or ray casts. If it leaves the rock idle,
        // as a refused tap does, the loop below steps no frame at all; otherwise it stops after
        // four seconds at the latest, so a rock stuck in its busy state cannot hang the test.
        Rock(i)->OnMouseDown();
        for (int f = 0; f < Frames(4) && Rock(i)->IsBusy(); ++f) Step();
    }
    DragAndDropSystem* Find(int number, float height)
    {
        // Finds start far down at y = -20, so a find that the bar never moves is recognised by its
        // unchanged height. The order of the calls matters: it becomes the order of the bar's
        // items, and so the order of the column from the top.
        auto* obj = engine::SceneObject::Create("Find" + std::to_string(number), bones->GetTransform());
        obj->GetTransform()->SetPosition({0, -20, 0});
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, height});
        obj->AddComponent<NumberDragCondition>()->number = number;
        auto* drag = obj->AddComponent<DragAndDropSystem>();
        // Items and colliders are parallel lists, so both get their entry here and a find has the
        // same index in each.
        bar->items.emplace_back(drag);
        bar->itemBoxColliders.emplace_back(box);
        return drag;
    }
    GameController* game = nullptr;
    GameStage2Controller* stage2 = nullptr;
    SideBarController* bar = nullptr;
    engine::SceneObject* bones = nullptr;
};

TEST_F(ArcheologyTest, FourBlowsOpenARockAndOnlyAfterTheLastOpeningsVoicesDoTheFindsGetBrushed)
{
    game->GetSceneObject()->SetActive(true);
    Step(Frames(0.5f));
    TapOut(0);
    EXPECT_EQ(Rock(0)->crackStage, 1) << "taps wait while the intro plays";
    // Together with the half second above this makes 2.5 seconds, which outlasts the intro and
    // task clips of one second each.
    Step(Frames(2.0f));
    ASSERT_FALSE(game->IsPlayingSound());
    // The refused tap left the stage at 1, so these four blows account for the whole way from 1 to
    // 5.
    for (int blow = 0; blow < 4; ++blow) TapOut(0);
    EXPECT_EQ(Rock(0)->crackStage, 5);
    EXPECT_TRUE(Rock(0)->isCompliteStepOne);
    EXPECT_EQ(game->cracksEnded, 1);
    TapOut(0);
    EXPECT_EQ(Rock(0)->crackStage, 5) << "no brushing while rocks are closed";
    for (int r = 1; r < 4; ++r)
        for (int blow = 0; blow < 4; ++blow) TapOut(r);
    EXPECT_EQ(game->cracksEnded, 4);
    EXPECT_TRUE(game->waitingSounds);
    EXPECT_EQ(Rock(3)->crackStage, 5) << "the opening blow of the last rock never brushes";
    // This rock is already open and all four are counted, so the voices are the only thing left to
    // hold the tap back.
    TapOut(1);
    EXPECT_EQ(Rock(1)->crackStage, 5) << "taps wait for the voices";
    Step(Frames(2.2f));
    EXPECT_FALSE(game->waitingSounds);
    EXPECT_EQ(game->currentClip, game->round2Task);
    // The flag was true for an opened rock a moment ago; once the second round begins it must be
    // down again on all four.
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(Rock(r)->isCompliteStepOne);
    // Two rocks brushed side by side, each with its own busy flag.
    Rock(0)->OnMouseDown();
    // No frame is stepped between the two taps, so the second lands while the first rock is still
    // busy. A busy flag shared by the rocks would refuse it, and the count below would be 1.
    Rock(1)->OnMouseDown();
    EXPECT_TRUE(Rock(0)->IsBusy() && Rock(1)->IsBusy());
    Step(Frames(2.2f));
    EXPECT_EQ(game->countGameEnded, 2);
    // Two clean finds of four are not enough to bring in the second stage.
    EXPECT_FALSE(bones->ActiveSelf());
    TapOut(2);
    TapOut(3);
    EXPECT_EQ(game->countGameEnded, 4);
    Step(Frames(2.7f));
    EXPECT_TRUE(bones->ActiveSelf()) << "stage two after the waiting voice and the black cover";
    EXPECT_FALSE(Rock(0)->GetSceneObject()->ActiveSelf());
    // The test never calls SetController here, so this link shows that the game handed itself over
    // on the change of stage.
    EXPECT_EQ(stage2->controller.Get(), game);
}

TEST_F(ArcheologyTest, TheHandPointsAtTheFirstUnopenedRockAndLeavesTheListWhenNoneIsLeft)
{
    game->GetSceneObject()->SetActive(true);
    Step(Frames(2.5f));
    for (int blow = 0; blow < 4; ++blow) TapOut(0);
    // Rock one was opened by real blows; rocks two and three are marked directly, each through a
    // different flag. Either flag must be enough for the hint to pass a rock over, which leaves
    // rock four as its target.
    Rock(1)->isComplite = Rock(2)->isCompliteStepOne = true;
    game->OnTapHintShouldBeShown();
    auto* hand = game->Hint();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isHintActive) << "rock four gets the tap";
    EXPECT_FLOAT_EQ(hand->handAnim->GetTransform()->Position().x, Rock(3)->GetTransform()->Position().x);
    // The hand is stopped before the second call, so that the check for an inactive hint below
    // judges that call and not what the first one left behind.
    hand->StopAnimating();
    Rock(3)->isComplite = true;
    game->OnTapHintShouldBeShown();
    EXPECT_FALSE(hand->isHintActive);
    EXPECT_TRUE(hand->OnTapHintShouldBeShown.IsEmpty()) << "no rock left: the handler leaves";
}

TEST_F(ArcheologyTest, TheBarLaysTheFindsOutFromTheTopAndLeavesThoseThatDoNotFit)
{
    // The heights are 2, 2, 2 and 8. The first three share the column, and the fourth finds too
    // little room left below them.
    auto* a = Find(1, 2);
    auto* b = Find(2, 2);
    auto* c = Find(3, 2);
    auto* tall = Find(4, 8);
    // Places exist for the numbers 1 to 3 only, so the warning about a missing place must name
    // Find4 and must not name Find1.
    for (int number = 1; number <= 3; ++number) {
        auto* place = engine::SceneObject::Create("Place" + std::to_string(number), bones->GetTransform());
        place->AddComponent<NumberDragCondition>()->number = number;
        stage2->targetItems.emplace_back(place->GetTransform());
    }
    bones->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains("a find without a place: Find4"));
    EXPECT_FALSE(log->Contains("a find without a place: Find1"));
    const auto records = bar->GetItemPositions();
    ASSERT_EQ(records.size(), 3u) << "the tall find does not fit below the others";
    EXPECT_GT(records[0].ScreenPosition.y, records[1].ScreenPosition.y);
    EXPECT_GT(records[1].ScreenPosition.y, records[2].ScreenPosition.y);
    // Equal x on the first and last record shows that the finds form one straight column.
    EXPECT_FLOAT_EQ(records[0].ScreenPosition.x, records[2].ScreenPosition.x);
    Step(Frames(2));
    EXPECT_NEAR(a->GetTransform()->Position().y, records[0].WorldPosition.y, 1e-3f);
    EXPECT_NEAR(c->GetTransform()->Position().y, records[2].WorldPosition.y, 1e-3f);
    EXPECT_TRUE(a->active && b->active && !a->isBlocked);
    // The height is still exactly the -20 that Find() gave it, so no move was ever started for
    // this one.
    EXPECT_FLOAT_EQ(tall->GetTransform()->Position().y, -20) << "keeps its place until there is room";
}

// A placement while the bar's finds are still moving in starts a new layout; the finds stay
// blocked until the moves under way have ended, and are free once every move is over.
TEST_F(ArcheologyTest, ARemovalDuringTheLayoutsMovesLeavesTheFindsBlockedUntilTheyEnd)
{
    auto* a = Find(1, 1);
    auto* b = Find(2, 1);
    auto* c = Find(3, 1);
    // The "Game" object stays inactive in this test, so the link to the controller is set by hand.
    stage2->SetController(game);
    bones->SetActive(true);
    // At 0.15 seconds the first layout is still moving the finds in, which the assertion below
    // confirms before the removal; otherwise the test would not cover a removal in mid-move.
    Step(Frames(0.15f));
    ASSERT_TRUE(b->isBlocked && c->isBlocked) << "moving in";
    stage2->RemoveCurrentObject(a->GetSceneObject());
    // The blocked state is checked on each frame for 0.3 seconds, since a short gap between the
    // old moves and the new layout would go unseen in a single check at the end.
    for (int f = 0; f < Frames(0.3f); ++f) {
        Step();
        ASSERT_TRUE(b->isBlocked && c->isBlocked) << "still blocked " << f << " frames after the removal";
    }
    ASSERT_TRUE(StepUntil([&] { return !b->isBlocked && !c->isBlocked; }, Frames(2)));
    // One more second is stepped after the release, so that a late move blocking the finds again
    // would show up in the next check.
    Step(Frames(1));
    EXPECT_TRUE(b->active && c->active && !b->isBlocked && !c->isBlocked) << "free once every move is over";
    EXPECT_EQ(bar->items.size(), 2u);
}

// The finds move to their places one after another: they stay blocked until the last of these
// moves has ended, not the first.
TEST_F(ArcheologyTest, TheFindsStayBlockedUntilEveryMoveToTheBarHasEnded)
{
    // This is longer than the fixture's 0.05 seconds and spreads the arrivals out, so there are
    // frames in which some finds have arrived and others have not.
    bar->delayBetweenActions = 0.2f;
    // A braced list evaluates its calls from left to right, so finds[k] is also the bar's item k
    // and can be compared with records[k].
    const std::vector<DragAndDropSystem*> finds{Find(1, 1), Find(2, 1), Find(3, 1)};
    bones->SetActive(true);
    Step();
    const auto records = bar->GetItemPositions();
    ASSERT_EQ(records.size(), finds.size());
    // Counts the finds standing within 1e-4 of their slot in both x and y, so a result of 1 or 2
    // out of three means the layout is half done.
    auto arrived = [&] {
        int in = 0;
        for (std::size_t k = 0; k < finds.size(); ++k) {
            const engine::Vector3 at = finds[k]->GetTransform()->Position(), slot = records[k].WorldPosition;
            in += std::abs(at.x - slot.x) < 1e-4f && std::abs(at.y - slot.y) < 1e-4f;
        }
        return in;
    };
    bool someInOthersMoving = false;
    for (int f = 0; f < Frames(3) && arrived() < int(finds.size()); ++f) {
        Step();
        const int in = arrived();
        someInOthersMoving |= in > 0 && in < int(finds.size());
        // The loop leaves before the check for blocked finds, because on the frame of the last
        // arrival the finds may already be free.
        if (in == int(finds.size())) break;
        for (auto* find : finds) ASSERT_TRUE(find->isBlocked) << find->GetSceneObject()->Name() << ", " << in << " in, frame " << f;
    }
    // Without such a half-done frame the loop would prove nothing: if all finds arrived together,
    // a release after the first move would look the same as one after the last.
    EXPECT_TRUE(someInOthersMoving) << "the moves end one after another";
    ASSERT_EQ(arrived(), int(finds.size()));
    // The release may come some frames after the last arrival, so it gets up to a second.
    ASSERT_TRUE(StepUntil([&] { return std::none_of(finds.begin(), finds.end(), [](auto* f) { return f->isBlocked; }); }, Frames(1)));
    for (auto* find : finds) EXPECT_TRUE(find->active) << find->GetSceneObject()->Name();
}

TEST_F(ArcheologyTest, TheLastPlacementPlaysTheOutroAndFinishesOnce)
{
    HubCounter hub;
    auto* a = Find(1, 1);
    auto* b = Find(2, 1);
    stage2->SetController(game);
    bones->SetActive(true);
    Step(Frames(1));
    stage2->RemoveCurrentObject(a->GetSceneObject());
    Step(Frames(1));
    EXPECT_EQ(bar->items.size(), 1u);
    EXPECT_FALSE(stage2->IsFinish());
    // Only the drag component is destroyed, not its object. The object is kept in a Ref so that it
    // can still be handed to RemoveCurrentObject afterwards, when the bar's own entry points at a
    // dead component.
    engine::Ref<engine::SceneObject> bObj(b->GetSceneObject());
    engine::Object::Destroy(b);
    Step();
    stage2->RemoveCurrentObject(bObj.Get());
    Step();
    EXPECT_TRUE(stage2->IsFinish()) << "a destroyed entry leaves the bar too";
    // The outro lasts 0.5 seconds and the pause after it one second, so the finish is due at about
    // 1.5 seconds: not yet at 1.3, but past at 1.7.
    Step(Frames(1.3f));
    EXPECT_EQ(hub.finishes, 0) << "a second after the outro";
    Step(Frames(0.4f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_GE(hub.repeatHidden, 1);
    // A second end call, after the finish has gone out, must not raise another.
    stage2->EndGameHandler();
    Step(Frames(2));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::TelmarCompany_archeology_0bd998c2::test
