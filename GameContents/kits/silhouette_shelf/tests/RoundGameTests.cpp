// The round controller in the frame loop: the rounds' voices and timing, the snap while dragging
// and the release rules, a replay cut by a placement, the idle hand, and the one finish.
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "GameContents/kits/silhouette_shelf/RoundGameController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

namespace GameContents::SilhouetteShelf {
namespace {

// The index is also the round number: the duck is the right item of round 0, the penguin of round
// 1 and the parrot of round 2.
const char* const kItems[] = {"duck", "penguin", "parrot"};

// Unlike a fixture that builds its scene in SetUp, this one leaves it to each test to call Make
// with the form it needs, and to step the frames itself.
class RoundGameTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // Fills a controller for the given form while its root is inactive, then activates it. The
    // common lists are built for every form; OneTarget, LastGame and FunGames add their own on
    // top. The caller must still step before anything has played.
    RoundGameController* Make(RoundForm form = RoundForm::IntroSound)
    {
        MakeView();
        auto* root = engine::SceneObject::Create("Game");
        root->SetActive(false);
        game = root->AddComponent<RoundGameController>();
        // The form is set before activation, so the controller already has it when it starts
        // running.
        game->SetForm(form);
        game->_eventSystem = events;
        game->_cursor = MakeCursor();
        for (auto* clip : {&game->bg, &game->tapSound, &game->putSound, &game->appearSound, &game->wrongSound, &game->leaveSound})
            *clip = Clip("effect", 0.1f);
        // The opening lasts twice as long as a task voice, 1 s against 0.5 s, which lets the
        // timing checks tell which of the two is playing.
        game->introMain = Clip("introMain", 1.0f);
        for (int i = 0; i < 3; ++i) {
            game->intros.push_back(Clip("intro" + std::to_string(i), 0.5f));
            game->outros.push_back(Clip("outro" + std::to_string(i), 0.5f));
        }
        auto* main = engine::SceneObject::Create("MainPosition");
        main->GetTransform()->SetPosition({0, 2, 0});
        game->_mainPosition = main->GetTransform();
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::SceneObject::Create("Slot");
            // These x values of -4, 0 and 4 are not the final ones: the controller spreads the
            // slots by the view's width once it runs.
            slot->GetTransform()->SetPosition({-4.0f + 4.0f * float(i), -3, 0});
            game->_positions.push_back(slot->GetTransform());
            auto* item = Sprite(kItems[i], root->GetTransform(), {1.2f, 1.2f});
            // Items start at zero scale and become visible as the round brings them in, so tests
            // wait before they grab one.
            item->GetTransform()->SetLocalScale({0, 0, 1});
            game->_roundItems.push_back(item);
            auto* target = Sprite(std::string(kItems[i]) + " outline", nullptr, {1.5f, 1.5f});
            // Targets start far above the main position at (0, 2), so finding one there shows that
            // the round moved it in.
            target->GetTransform()->SetPosition({0, 20, 0});
            game->_mainItems.push_back(target);
        }
        if (form == RoundForm::OneTarget || form == RoundForm::LastGame) {
            // Lists of their own: round r offers "<bird> r"; the one target holds every first bird.
            RoundGameController::Objects* lists[] = {&game->_roundOneItems, &game->_roundTwoItems, &game->_roundThreeItems};
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 3; ++i) {
                    // The names carry the round number, such as "penguin1", so an item of one
                    // round cannot be mistaken for the same bird in another.
                    auto* item = Sprite(std::string(kItems[i]) + std::to_string(r), root->GetTransform(), {1.2f, 1.2f});
                    item->GetTransform()->SetLocalScale({0, 0, 1});
                    lists[r]->push_back(item);
                }
            game->_roundOneItem = game->_roundOneItems[0];
            // The target's name contains the right item's name for each of the three rounds, so
            // the one object fits "duck0", "duck1" and "duck2" in turn.
            game->_mainItem = Sprite("duck0 duck1 duck2", nullptr, {1.5f, 1.5f});
            // The common targets are renamed to match the numbered items: target 1 becomes "duck1
            // outline" and no longer fits the penguin.
            for (int r = 0; r < 3; ++r) game->_mainItems[size_t(r)]->SetName(std::string(kItems[0]) + std::to_string(r) + " outline");
        }
        if (form == RoundForm::FunGames) {
            // Both pairs of lists refer to the same scene objects, so helpers that look into
            // _roundItems also work for this form.
            game->_dynamicItems = game->_roundItems;
            game->_silhouettes = game->_mainItems;
            for (int r = 0; r < 3; ++r) {
                // In this form silhouettes have places of their own, at x = -3, 0 and 3, and start
                // hidden instead of waiting above the view.
                game->_silhouettes[size_t(r)]->GetTransform()->SetPosition({-3.0f + 3.0f * float(r), 2, 0});
                game->_silhouettes[size_t(r)]->SetActive(false);
                auto* picture = Sprite("Picture" + std::to_string(r), nullptr, {4, 3});
                picture->SetActive(false);
                game->_staticItems.push_back(picture);
                auto* figure = engine::SceneObject::Create("Figure" + std::to_string(r));
                auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
                // The test skeleton supplies the "idle" animation whose length enters the round
                // timing checked for this form.
                skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
                figure->SetActive(false);
                game->_skeletonItems.push_back(skeleton);
            }
            game->_body = Sprite("Body", nullptr, {2, 2});
        }
        auto* cover = Sprite("Cover", nullptr, {16, 10});
        cover->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
        game->_fadeItem = cover->GetComponent<engine::SpriteRenderer>();
        root->SetActive(true);
        return game;
    }
    // Looks an item up by name, so the result does not depend on the order of the list. It returns
    // null when no item has that name.
    engine::SceneObject* ItemNamed(const std::string& name) const
    {
        for (auto& i : game->_roundItems)
            if (i->Name() == name) return i.Get();
        return nullptr;
    }
    // Valid only while the round is 0 to 2, since the round indexes the three names directly.
    engine::SceneObject* Right() const { return ItemNamed(kItems[game->_round]); }
    // Takes the next name and wraps around: in round 2 it gives (2 + 1) % 3 = 0, the duck.
    engine::SceneObject* AWrongOne() const { return ItemNamed(kItems[(game->_round + 1) % 3]); }
    void WaitForItems() { Step(Frames(1.4f)); }
    // True only while the clip is actually sounding; a clip with no audio source counts as silent.
    bool Voice(const engine::AudioClipPtr& clip) const
    {
        auto audio = engine::SoundManager::GetUISoundAudio(clip);
        return audio && audio->IsPlaying();
    }
    // Needs a round in progress with its target in place, because both the item and the target
    // position are read at the call.
    void Win() { Carry(Right(), At(game->MainItem())); }

    RoundGameController* game = nullptr;
};

TEST_F(RoundGameTest, TheSlotsSpreadAndTheFirstRoundPlaysTheOpeningThenItsTaskVoice)
{
    Make();
    Step();
    // The view is 16 wide, so the outer slots go to 0.3 * 16 = 4.8 on either side. This form puts
    // slot 0 on the right, the reverse of the order set up by the fixture.
    EXPECT_NEAR(game->_positions[0]->Position().x, 0.3f * 16, 1e-3f) << "slot 0 on the right";
    EXPECT_NEAR(game->_positions[2]->Position().x, -0.3f * 16, 1e-3f);
    EXPECT_NEAR(game->_positions[1]->Position().x, 0, 1e-3f);
    EXPECT_TRUE(events->ActiveSelf()) << "input from the round's start";
    Step(Frames(1.0f));
    EXPECT_EQ(game->_round, 0);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_TRUE(Voice(game->introMain));
    EXPECT_LT(Near(At(game->MainItem()), {0, 2, 0}), 1e-3f);
    // About 1.4 s after the start the items stand in their slots and have colliders; WaitForItems
    // steps the same time.
    Step(Frames(0.4f));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(Near(At(game->_roundItems[i].Get()), game->_positions[i]->Position()), 1e-3f);
        EXPECT_NE(game->_roundItems[i]->GetComponent<engine::BoxCollider2D>(), nullptr);
    }
    // At about 2.1 s the 1 s opening is over and the 0.5 s task voice is running.
    Step(Frames(0.7f));
    EXPECT_TRUE(Voice(game->intros[0])) << "the task voice after the opening";
    // The task voice has ended by now, which swaps the megaphone for the repeat button.
    Step(Frames(0.55f));
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
}

TEST_F(RoundGameTest, ReleasesAndTheSnapFollowTheRoundsTarget)
{
    Make();
    WaitForItems();
    // The snap radius follows the view's height, so the offsets below are derived from it and not
    // fixed.
    const float radius = 0.15f * game->_height;
    engine::SceneObject* main = game->MainItem();
    // With lift the finger goes up at the end of the carry; without it the item is held there, so
    // the snap can be checked before the release. A null logged text means that no "Wrong" is
    // expected.
    struct Case {
        const char* what;
        bool right;
        engine::Vector3 offset;
        bool lift;
        const char* logged;
        bool placed;
    } cases[] = {
        {"the right one just beyond the radius", true, {radius + 0.02f, 0, 0}, true, nullptr, false},
        {"a wrong one within the radius", false, {0, radius - 0.1f, 0}, true, "Wrong", false},
        {"a wrong one over the target never snaps", false, {0, 0, 0}, false, "Wrong", false},
        {"the right one near enough snaps while dragged", true, {0.3f, 0, 0}, false, nullptr, true},
    };
    // The order matters: the one case that places the item comes last, because it ends round 0,
    // which the earlier cases rely on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* item = c.right ? Right() : AWrongOne();
        const int wrongs = log->Count("Wrong");
        Carry(item, At(main) + c.offset, 8, c.lift);
        if (!c.lift) {
            // This is read before the finger goes up. A snapped right item has already switched
            // input off, while a wrong one held over the target has not.
            EXPECT_EQ(!events->ActiveSelf(), c.placed) << "a placement switches input off at once";
            engine::InputSimulator::TouchUp(0);
            Step();
        }
        EXPECT_EQ(log->Count("Wrong"), wrongs + (c.logged ? 1 : 0));
        // Time enough for a rejected item to slide home before its position and sorting order are
        // checked.
        Step(Frames(1.6f));
        if (!c.placed) {
            EXPECT_EQ(game->_round, 0);
            // The item's slot is the one with the same index in _roundItems, so the item is
            // searched there and not by its name.
            engine::Vector3 slot;
            for (size_t i = 0; i < 3; ++i)
                if (game->_roundItems[i].Get() == item) slot = game->_positions[i]->Position();
            EXPECT_LT(Near(At(item), slot), 1e-3f);
            EXPECT_EQ(item->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 5) << "back in its slot";
        }
    }
}

TEST_F(RoundGameTest, ThreeRoundsEndInOneFinishAfterTheLastExitAndNoHintAfter)
{
    Make();
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // The round number alone is not enough: the target must also have arrived at the main
        // position, or the carry would aim at a moving one.
        StepUntil([&] { return game->_round == r && game->MainItem() && Near(At(game->MainItem()), {0, 2, 0}) < 1e-3f; }, Frames(4));
        WaitForItems();
        Win();
        EXPECT_FALSE(events->ActiveSelf());
        if (r < 2) {
            StepUntil([&] { return game->_round == r + 1; }, Frames(4));
            EXPECT_EQ(finishes, 0);
        }
    }
    // The clock starts at the last placement; the three parts of the ending add up to 1.05 s.
    const int placed = engine::Time::FrameCount();
    StepUntil([&] { return finishes > 0; }, Frames(3));
    // Closing voice 0.5 s, three exits 0.1 s apart, then 0.25 s.
    EXPECT_NEAR(float(engine::Time::FrameCount() - placed) / 60.0f, 0.5f + 0.3f + 0.25f, 0.06f);
    EXPECT_TRUE(game->isOver);
    EXPECT_TRUE(events->ActiveSelf());
    const int hints = log->Count("ShowHint");
    // Nine seconds is longer than the 8 s idle time, so a hint clock left running after the end
    // would show up here.
    Step(Frames(9));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(log->Count("ShowHint"), hints);
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(RoundGameTest, AReplayPlaysTheRoundsTaskVoiceAndAPlacementLeavesOneSubscription)
{
    Make();
    // The opening and the task voice are both over, at about 2.65 s, so a replay is allowed.
    Step(Frames(3.0f));
    hub->entries.clear();
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_TRUE(Voice(game->intros[0])) << "the task voice, never the opening";
    EXPECT_FALSE(RepeatAnswers()) << "one replay at a time";
    // The placement is made while the replay still sounds, to check that it stops the voice and
    // cleans up after it.
    Win();
    EXPECT_FALSE(Voice(game->intros[0])) << "cut by the placement";
    StepUntil([&] { return game->_round == 1; }, Frames(4));
    Step(Frames(2.0f));
    hub->entries.clear();
    EXPECT_TRUE(RepeatAnswers());
    // If the interrupted replay had left its subscription behind, a single press would show the
    // megaphone twice.
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "one press, one replay";
}

TEST_F(RoundGameTest, TheIdleHandShowsTheRightItemEveryEightSecondsAndAPressHidesIt)
{
    Make();
    Step(Frames(2.6f)); // past the voices
    // Hints are counted from the end of the voices, and the 8.1 s step leaves room for exactly
    // one.
    const int before = log->Count("ShowHint");
    Step(Frames(8.1f));
    EXPECT_EQ(log->Count("ShowHint"), before + 1);
    EXPECT_TRUE(log->Contains(std::string(kItems[0]) + " " + kItems[0] + " outline"));
    EXPECT_TRUE(cursor->ActiveSelf());
    // Pressing a wrong item hides the hand as well; the press need not be on the one it points to.
    Carry(AWrongOne(), At(AWrongOne()), 1);
    EXPECT_FALSE(cursor->ActiveSelf());
    // No item fits a renamed target: "cursor" is still logged, no hand.
    game->MainItem()->SetName("nobody");
    // The "cursor" line marks the look itself and "ShowHint" a found pair, so the first count
    // rises by one while the second stays.
    const int cursors = log->Count("cursor");
    Step(Frames(8.2f));
    EXPECT_EQ(log->Count("cursor"), cursors + 1);
    EXPECT_EQ(log->Count("ShowHint"), before + 1);
}

TEST_F(RoundGameTest, ADestroyedControllerNoLongerAnswersAndAShortSceneIsLogged)
{
    Make();
    // Two targets remain for three rounds, which the controller reports in the log.
    game->_mainItems.pop_back();
    Step(Frames(1.5f));
    EXPECT_TRUE(log->Contains("fewer than three main items"));
    engine::SceneObject::Destroy(game->GetSceneObject());
    // One frame passes so that the destruction has taken effect before the repeat button is tried.
    Step();
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(RoundGameTest, TheGraspFormKeepsTheGraspLocksWhileAWrongItemReturnsAndSettlesTheRightOne)
{
    Make(RoundForm::Grasp);
    Step();
    // This form keeps slot 0 on the left, opposite to the IntroSound form.
    EXPECT_NEAR(game->_positions[0]->Position().x, -0.3f * 16, 1e-3f) << "slot 0 on the left";
    WaitForItems();
    engine::SceneObject* main = game->MainItem();
    engine::SceneObject* wrong = AWrongOne();
    // Grasped off its centre: the item keeps the grasp point.
    const engine::Vector3 from = At(wrong) + engine::Vector3{0.3f, 0.2f, 0};
    engine::InputSimulator::TouchDown(0, ScreenOf(from));
    Step();
    // The finger goes to the target plus the same offset it grasped with: for a target at (0, 2)
    // that is (0.3, 2.2). The item's centre then lands exactly on the target.
    engine::InputSimulator::TouchMove(0, ScreenOf(At(main) + engine::Vector3{0.3f, 0.2f, 0}));
    Step();
    EXPECT_LT(Near(At(wrong), At(main)), 1e-3f);
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(log->Count("Wrong"), 1);
    EXPECT_TRUE(game->isMoveBack);
    engine::SceneObject* right = Right();
    // The right item is carried onto the target during the return. The round stays at 0, so the
    // lock covers the other items too.
    Carry(right, At(main));
    EXPECT_EQ(game->_round, 0) << "nothing while the wrong one returns";
    StepUntil([&] { return !game->isMoveBack; }, Frames(3));
    // 0.75 is the resting scale in this form, and the returned item must have it again along with
    // its slot's sorting order.
    EXPECT_NEAR(wrong->GetTransform()->LocalScale().x, 0.75f, 1e-3f);
    EXPECT_EQ(wrong->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 5);
    // The right one settles to 0.75 without growing first, and that is all its press does: it is
    // not turned upright, and a tween it runs goes on.
    right->GetTransform()->SetLocalEulerAngles({0, 0, 20});
    engine::DORotate(right->GetTransform(), {0, 0, 40}, 1.0f);
    engine::InputSimulator::TouchDown(0, ScreenOf(At(right)));
    Step(3);
    // A press that enlarged the item first would pass 0.8 within these three frames.
    EXPECT_LE(right->GetTransform()->LocalScale().x, 0.8f + 1e-3f);
    Step(Frames(0.2f));
    EXPECT_NEAR(right->GetTransform()->LocalScale().x, 0.75f, 1e-3f);
    // About a quarter of the 1 s turn has passed, so the angle lies between 20 and 40. Turning the
    // item upright would have brought it to 0.
    const float tilt = right->GetTransform()->LocalEulerAngles().z;
    EXPECT_GT(tilt, 20.0f) << "its own turn goes on";
    EXPECT_LT(tilt, 40.0f);
    engine::InputSimulator::TouchUp(0);
    Step();
}

TEST_F(RoundGameTest, TheOneTargetFormOffersOneItemThenTheListsAndCountsIdleTimeOnlyAfterTheVoice)
{
    Make(RoundForm::OneTarget);
    Step(Frames(1.3f));
    // In this form the current target is the single _mainItem and not an entry of _mainItems.
    EXPECT_EQ(game->MainItem(), game->_mainItem.Get());
    EXPECT_LT(Near(At(game->_roundOneItem.Get()), game->_positions[1]->Position()), 1e-3f) << "the middle slot";
    EXPECT_FALSE(game->updateTiemer) << "no idle clock during the task voice";
    // The task voice ends within this step, and the idle clock starts with it.
    Step(Frames(0.3f));
    EXPECT_TRUE(game->updateTiemer);
    const int hints = log->Count("ShowHint");
    // The 8 s are counted from the end of the voice, so this step reaches the first hint.
    Step(Frames(8.05f));
    EXPECT_EQ(log->Count("ShowHint"), hints + 1);
    EXPECT_TRUE(log->Contains("duck0 duck0 duck1 duck2"));
    // The origin is too far from the target to snap, so the item has to return. Its home is the
    // middle slot, as it is the only one offered in round 0.
    Carry(game->_roundOneItem.Get(), {0, 0, 0});
    Step(Frames(0.6f));
    EXPECT_LT(Near(At(game->_roundOneItem.Get()), game->_positions[1]->Position()), 1e-3f) << "back to the middle";
    Carry(game->_roundOneItem.Get(), At(game->_mainItem.Get()));
    // The placement stops the idle clock, so no hint can fall due between the rounds.
    EXPECT_FALSE(game->updateTiemer);
    StepUntil([&] { return game->_round == 1; }, Frames(4));
    Step(Frames(1.0f));
    // From round 1 on a whole list is offered, one item to each of the three slots.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_LT(Near(At(game->_roundTwoItems[i].Get()), game->_positions[i]->Position()), 1e-3f) << i;
}

TEST_F(RoundGameTest, TheLastGamePlaysEachRoundsOwnListToOneFinishAndReturnsAtOrderSeven)
{
    Make(RoundForm::LastGame);
    RoundGameController::Objects* lists[] = {&game->_roundOneItems, &game->_roundTwoItems, &game->_roundThreeItems};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        StepUntil([&] { return game->_round == r; }, Frames(5));
        Step(Frames(0.5f));
        engine::SceneObject* own = nullptr;
        engine::SceneObject* other = nullptr;
        // Sorts the list into the matching item and some other one. In round 0 "duck0" becomes
        // own, and other ends up as the last that does not match, "parrot0".
        for (auto& item : *lists[r]) (item->Name() == std::string(kItems[0]) + std::to_string(r) ? own : other) = item.Get();
        ASSERT_TRUE(own && other);
        // A single missed drop in the first round is enough to check the sorting order after a
        // return, which is 7 here and 5 in the forms tested above.
        if (r == 0) {
            Carry(other, {0, 0, 0});
            Step(Frames(1.0f));
            EXPECT_EQ(other->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 7);
        }
        Carry(own, At(game->MainItem()));
    }
    StepUntil([&] { return finishes > 0; }, Frames(4));
    // Further frames after the first finish would reveal a second call.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
}

TEST_F(RoundGameTest, TheFunGamesShowEachRoundsSilhouetteWhereItStandsAndItsFigureBeforeTheNext)
{
    Make(RoundForm::FunGames);
    Step();
    EXPECT_TRUE(game->_body->ActiveSelf());
    EXPECT_TRUE(game->_staticItems[0]->ActiveSelf());
    // The silhouette is activated where the fixture put it, at x = -3, and is not moved to the
    // main position as in the other forms.
    Step(Frames(1.6f));
    engine::SceneObject* silhouette = game->MainItem();
    EXPECT_TRUE(silhouette->ActiveSelf());
    EXPECT_LT(Near(At(silhouette), {-3, 2, 0}), 1e-3f) << "where it stands";
    EXPECT_NEAR(Right()->GetTransform()->LocalScale().x, 0.8f, 1e-3f);
    Win();
    Step(Frames(0.2f));
    EXPECT_FALSE(silhouette->ActiveSelf()) << "the placed picture stands alone";
    // The figure takes the place of the body, so the body must be hidden once the figure shows.
    StepUntil([&] { return game->_skeletonItems[0]->GetSceneObject()->ActiveSelf(); }, Frames(2));
    EXPECT_FALSE(game->_body->ActiveSelf());
    // Timing starts when the figure appears. The bound checked below is a minimum of 3.55 s, so
    // the next round may come later but must not cut the animation short.
    const int shown = engine::Time::FrameCount();
    StepUntil([&] { return game->_round == 1; }, Frames(6));
    // The figure's "idle" after its 1 s delay (1 s long), then 0.6 s and the next round's 1 s.
    EXPECT_GE(float(engine::Time::FrameCount() - shown) / 60.0f, 2.0f + 0.6f + 1.0f - 0.05f);
    EXPECT_FALSE(game->_skeletonItems[0]->GetSceneObject()->ActiveSelf());
    // Rounds 1 and 2 are played the same way.
    for (int r = 1; r < 3; ++r) {
        Step(Frames(0.5f));
        Win();
        // After round 1 the wait ends with round 2; after the last placement the finish can end
        // it, as there may be no further round to wait for.
        StepUntil([&] { return game->_round == r + 1 || finishes > 0; }, Frames(7));
    }
    Step(Frames(1));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(game->isOver);
}

} // namespace
} // namespace GameContents::SilhouetteShelf
