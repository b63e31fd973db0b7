// The two-stage geography shelf in the frame loop: the block from every release and its release
// after 3 s, the shelf's layouts for three, two and one pictures, the stage change, the missed
// drop back to where it was picked up, and the one finish.
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "GameContents/kits/silhouette_shelf/GameControllerForGeography.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace GameContents::SilhouetteShelf {
namespace {

// Places 0 to 3 get their silhouettes in the first stage and 4 to 6 in the second. A picture and
// its silhouette carry the same name, which is what the idle hand pairs them by.
const char* const kPlaces[] = {"Alps", "Andes", "Atlas", "Urals", "Nile", "Amazon", "Volga"};

// Builds a full two-stage scene and steps it past the opening, so a test body starts with the
// shelf laid out and input free.
class GeographyGameTest : public FillTheRowBase::testing::RowGameTest {
protected:
    void SetUp() override
    {
        RowGameTest::SetUp();
        MakeView();
        auto* root = engine::SceneObject::Create("Game");
        // The root stays inactive until the lists, clips and shelf slots are filled in; activating
        // it last keeps the controller from running on half a scene.
        root->SetActive(false);
        game = root->AddComponent<GameControllerForGeography>();
        game->_eventSystem = events;
        game->_cursor = MakeCursor();
        for (auto* clip : {&game->bgMusic, &game->putSound, &game->getSound, &game->wrongSound}) *clip = Clip("effect", 0.1f);
        game->intro = Clip("intro", 0.5f);
        game->task = Clip("task", 0.5f);
        game->outro = Clip("outro", 1.0f);
        stage1 = engine::SceneObject::Create("Stage1");
        stage2 = engine::SceneObject::Create("Stage2");
        stage2->SetActive(false);
        for (int i = 0; i < 7; ++i) {
            auto* item = Sprite(kPlaces[i], root->GetTransform(), {1.2f, 1.2f});
            Sprite("outline", item->GetTransform(), {1.3f, 1.3f});
            game->_gameItems.push_back(item);
            auto* silhouette = Sprite(kPlaces[i], (i < 4 ? stage1 : stage2)->GetTransform(), {1.2f, 1.2f});
            // The four columns are reused by the second stage: picture 5 gives 5 % 4 = 1, so x =
            // -3, the same spot as picture 1. That works because the second stage is inactive
            // while the first is played.
            silhouette->GetTransform()->SetPosition({-6.0f + 3.0f * float(i % 4), -2.5f, 0});
            game->_silhouettes.push_back(silhouette);
        }
        // Three shelf slots and, apart from them at x = 6, the waiting place of the fourth
        // picture.
        for (engine::Vector3 at : {engine::Vector3{-5, 3, 0}, {-2, 3, 0}, {1, 3, 0}, {6, 3, 0}}) {
            auto* slot = engine::SceneObject::Create("Place");
            slot->GetTransform()->SetPosition(at);
            game->_shelfPositions.push_back(slot->GetTransform());
        }
        // With two pictures left the shelf uses this separate pair of slots instead of the first
        // list.
        for (engine::Vector3 at : {engine::Vector3{-4, 2, 0}, {0, 2, 0}}) {
            auto* slot = engine::SceneObject::Create("Pair");
            slot->GetTransform()->SetPosition(at);
            game->_shelfPositions2.push_back(slot->GetTransform());
        }
        game->_staticItemsRound1 = {stage1};
        game->_staticItemsRound2 = {stage2};
        auto* cover = Sprite("Flash", nullptr, {16, 10});
        cover->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
        game->_fadeItem = cover->GetComponent<engine::SpriteRenderer>();
        root->SetActive(true);
        Step(Frames(2.2f)); // past the opening
    }

    engine::SceneObject* Item(int i) const { return game->_gameItems[size_t(i)].Get(); }
    engine::SceneObject* Silhouette(int i) const { return game->_silhouettes[size_t(i)].Get(); }
    // Positions are read at the moment of the call, so it works wherever the shelf has moved the
    // picture by then. The 1.2 s lets the pull-in and the new shelf layout finish before the next
    // check or carry.
    void Place(int i)
    {
        Carry(Item(i), At(Silhouette(i)));
        Step(Frames(1.2f));
    }

    GameControllerForGeography* game = nullptr;
    engine::SceneObject* stage1 = nullptr;
    engine::SceneObject* stage2 = nullptr;
};

TEST_F(GeographyGameTest, TheShelfStandsThreeThenTwoThenOneAndTheFourthWaits)
{
    EXPECT_FALSE(game->isIntroPlaying);
    for (int i = 0; i < 3; ++i) EXPECT_LT(Near(At(Item(i)), game->_shelfPositions[size_t(i)]->Position()), 1e-3f) << i;
    EXPECT_LT(Near(At(Item(3)), game->_shelfPositions[3]->Position()), 1e-3f) << "the fourth waits";
    Place(0);
    // Each remaining picture moves one slot down: picture 3 leaves the waiting place at x = 6 for
    // slot 2 at x = 1.
    for (int i = 1; i < 4; ++i) EXPECT_LT(Near(At(Item(i)), game->_shelfPositions[size_t(i - 1)]->Position()), 1e-3f) << i;
    Place(1);
    EXPECT_LT(Near(At(Item(2)), game->_shelfPositions2[0]->Position()), 1e-3f);
    EXPECT_LT(Near(At(Item(3)), game->_shelfPositions2[1]->Position()), 1e-3f);
    Place(2);
    // The single layout takes only x from the first slot, so the picture stands at (-5, 0) and not
    // at the slot's own height of 3.
    EXPECT_LT(Near(At(Item(3)), {game->_shelfPositions[0]->Position().x, 0, 0}), 1e-3f) << "the last one at the centre line";
    EXPECT_FALSE(game->isBlocked());
}

TEST_F(GeographyGameTest, EveryReleaseBlocksUntilThePicturesSettleOrThreeSecondsPass)
{
    // Held after the pull-in until the shelf has settled: the release blocks with nothing to
    // free it but the per-frame check.
    Carry(Item(0), At(Silhouette(0)), 8, false);
    // The finger is still down here, yet the round has gone from -1 to 0: the placement happens
    // during the drag, not on release.
    EXPECT_EQ(game->_round, 0);
    Step(Frames(1.5f));
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(game->isBlocked());
    // Counting starts on the frame where the block is first seen. At 60 frames a second, the 0.05
    // s tolerance is three frames.
    const int blocked = engine::Time::FrameCount();
    StepUntil([&] { return !game->isBlocked(); }, Frames(5));
    EXPECT_NEAR(float(engine::Time::FrameCount() - blocked) / 60.0f, 3.0f, 0.05f);
    // The logged line shows that the timeout freed the input, and not a settling shelf.
    EXPECT_EQ(log->Count("Blocked for too long - unblock!"), 1);

    // Then a missed drop blocks; the slide back frees input, back where it was picked up.
    Carry(Item(1), {0, 0, 0});
    EXPECT_TRUE(game->isBlocked());
    EXPECT_EQ(log->Count("Move Back"), 1);
    // Picture 2 is carried while picture 1 still slides back. It must stay in slot 1, where it
    // moved after picture 0 was placed.
    Carry(Item(2), {1, 0, 0});
    EXPECT_LT(Near(At(Item(2)), game->_shelfPositions[1]->Position()), 1e-3f) << "input is blocked meanwhile";
    StepUntil([&] { return !game->isBlocked(); }, Frames(2));
    EXPECT_LT(Near(At(Item(1)), game->_shelfPositions[0]->Position()), 1e-3f) << "where it was picked up";
}

TEST_F(GeographyGameTest, AWrongSilhouetteWigglesTheItemBackWhereItWasPickedUp)
{
    // Picture 1 is dropped on a silhouette with another name, so the drop counts as wrong and not
    // as a miss.
    Carry(Item(1), At(Silhouette(2)));
    EXPECT_EQ(log->Count("Wrong"), 1);
    EXPECT_TRUE(game->isWrongPlaying);
    StepUntil([&] { return !game->isBlocked(); }, Frames(3));
    EXPECT_LT(Near(At(Item(1)), game->_shelfPositions[1]->Position()), 1e-3f);
    // The round is still at its starting value of -1: a wrong drop does not advance it.
    EXPECT_EQ(game->_round, -1);
}

TEST_F(GeographyGameTest, TheFourthPlacementChangesTheStageAndTheSeventhFinishesOnce)
{
    for (int i = 0; i < 3; ++i) Place(i);
    // Clearing the hub entries leaves out the opening's own calls, so the megaphone count below
    // covers the stage change alone.
    hub->entries.clear();
    Place(3);
    Step(Frames(1.5f));
    EXPECT_FALSE(stage1->ActiveSelf());
    EXPECT_LT(Near(At(stage1), {14, 14, 0}), 1e-3f);
    EXPECT_TRUE(stage2->ActiveSelf());
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the task voice once with the megaphone";
    // The second stage starts again with the three-slot layout: pictures 4, 5 and 6 stand in slots
    // 0, 1 and 2.
    for (int i = 4; i < 7; ++i)
        EXPECT_LT(Near(At(Item(i)), game->_shelfPositions[size_t(i - 4)]->Position()), 1e-3f) << i;
    Place(4);
    Place(5);
    EXPECT_EQ(finishes, 0);
    Carry(Item(6), At(Silhouette(6)));
    StepUntil([&] { return finishes > 0; }, Frames(3));
    // Three more seconds after the first finish would let a second one show up in the count.
    Step(Frames(3));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(GeographyGameTest, TheIdleHandPointsFromTheShelfToTheSilhouetteOfTheSameName)
{
    // The count is compared with its earlier value, so just the hint that falls due after 8 idle
    // seconds is measured.
    const int before = log->Count("ShowHint");
    Step(Frames(8.2f));
    EXPECT_EQ(log->Count("ShowHint"), before + 1);
    EXPECT_TRUE(log->Contains("Alps Alps"));
    EXPECT_TRUE(cursor->ActiveSelf());
    // A one-step carry to the picture's own position is a press without a move, and that alone
    // hides the hand.
    Carry(Item(1), At(Item(1)), 1);
    EXPECT_FALSE(cursor->ActiveSelf());
}

// The hint looks at every picture of the game in its order, the waiting one too: with no
// silhouette for the shelf's three, it points from the fourth.
TEST_F(GeographyGameTest, TheIdleHandLooksAtEveryPickablePictureNotOnlyTheShelf)
{
    // Alps, Andes and Atlas lose their partners, which leaves Urals, in the waiting place, as the
    // first picture with a silhouette in this stage.
    for (int i = 0; i < 3; ++i) Silhouette(i)->SetName("Elsewhere");
    Step(Frames(8.2f));
    EXPECT_EQ(log->Count("ShowHint"), 1);
    EXPECT_TRUE(log->Contains("Urals Urals"));
    EXPECT_TRUE(cursor->ActiveSelf());
}

// A look at pictures restarts the count even when no silhouette fits them; with nothing left to
// pick up nothing restarts it, and the hint looks again every frame.
TEST_F(GeographyGameTest, TheIdleCountRestartsOnlyWhenAPictureCanBePickedUp)
{
    for (int i = 0; i < 7; ++i) Silhouette(i)->SetName("Elsewhere");
    Step(Frames(8.2f));
    EXPECT_EQ(log->Count("cursor"), 1);
    // This brings the idle time to 12.2 s in all, short of the second look at about 16 s.
    Step(Frames(4));
    EXPECT_EQ(log->Count("cursor"), 1) << "looked at pictures without a fit: 8 s to the next look";
    EXPECT_FALSE(log->Contains("ShowHint"));

    // Without an enabled collider a picture cannot be picked up. Pictures that have no collider at
    // the moment are skipped.
    for (int i = 0; i < 7; ++i)
        if (auto* box = Item(i)->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    // The next look is due about 4 s from here. The wait is asserted because the frame-by-frame
    // count below has to start from that look.
    ASSERT_TRUE(StepUntil([&] { return log->Count("cursor") == 2; }, Frames(5)));
    const int looks = log->Count("cursor");
    // This steps ten frames, not seconds, and so expects exactly ten more looks.
    Step(10);
    EXPECT_EQ(log->Count("cursor"), looks + 10) << "nothing to pick up: a look every frame";
    EXPECT_FALSE(cursor->ActiveSelf());
}

} // namespace
} // namespace GameContents::SilhouetteShelf
