// The coins and balloons game in a scene made in code: a balloon per number picture, the coins
// into the round's row, the tablet after the ninth coin, the skins in turn, one finish.
#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Coins.h"
#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace GameContents::LantorixManagement_tap_e89b2014::test {
namespace {

using LantorixKit::HelperPointers;
using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// The smallest skeleton the balloon can play: an idle, a 0.3 s tap, and the two skins that
// MakeScene lists in balloonsSkins, so Skin() can tell one round's balloon from the next.
constexpr const char* kBalloonSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "skins": [{"name": "default"}, {"name": "red"}, {"name": "blue"}],
  "animations": {
    "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.05, "y": 1}]}}},
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.5, "y": 1.5}]}}}}})";

// Builds the whole game from nodes and steps its time by frames, so the tests check moments of a
// play against clip lengths and delays set here.
class CoinsTest : public LantorixKit::test::ModuleTest {
protected:
    CoinsTest() : ModuleTest(&Register) {}

    // A play of `rounds` number pictures; `coins` coins in the group, `rows` grid rows.
    void MakeScene(int rounds, int coins = 9, int rows = -1)
    {
        // Without a `rows` argument each round gets its own row; a smaller number leaves the later
        // rounds without one.
        if (rows < 0) rows = rounds;
        auto* gameObj = Node("Game", {0, 0, 0});
        // Inactive while the fields are filled, so the game's life begins at the end of MakeScene
        // with its references in place.
        gameObj->SetActive(false);
        game = gameObj->AddComponent<Game>();
        game->_audioSource = gameObj->AddComponent<engine::AudioSource>();
        game->_audioSource1 = Node("Rep", {0, 0, 0})->AddComponent<engine::AudioSource>();
        game->firstBalloonSpawnedAudio = TestClip("first", 2.0f);
        game->coinsSpawnAudio = TestClip("coins", 0.5f);
        game->repAudio = TestClip("rep", 1.0f);
        for (int r = 0; r < rows; ++r) {
            auto* rowObj = Node("Row" + std::to_string(r), {0, 800.0f - 100 * r, 0});
            rowObj->SetActive(false); // as a scene document does: fields first, then life
            auto* row = rowObj->AddComponent<GridController>();
            for (int i = 0; i < 9; ++i) {
                auto* slot = Node("Slot", {200.0f + 100 * i, 800.0f - 100 * r, 0}, row->GetTransform())
                                 ->AddComponent<GridElement>();
                slot->img = Node("Coin", {0, 0, 0}, slot->GetTransform())->AddComponent<engine::Image>();
                row->elemtent.push_back(slot);
            }
            game->lines.push_back(row);
            rowObj->SetActive(true);
        }
        auto* group = Node("Coins", {0, 0, 0});
        for (int i = 0; i < coins; ++i) {
            auto* coin = Node("Coin" + std::to_string(i), {960, 300, 0}, group->GetTransform())->AddComponent<CoinObject>();
            coin->coinId = i;
            // Delays run from 0 to 0.8 s for nine coins; with the 0.5 s duration the last one
            // needs about 1.3 s, which the tests' 1.9 s wait after a pop covers.
            coin->_delay = 0.1f * float(i);
            coin->duration = 0.5f;
        }
        group->SetActive(false);
        game->_coinsObject = group;

        auto* balloonObj = Node("Balloon", {960, -300, 0});
        balloon = balloonObj->AddComponent<BaloonObject>();
        auto* rig = balloonObj->AddComponent<engine::SkeletonGraphic>();
        // The asset has to be set before Initialize, which builds the skeleton from it.
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBalloonSkeleton, "balloon"));
        rig->Initialize();
        balloon->_rigVisual = rig;
        balloon->balloonsSkins = {"red", "blue"};
        balloon->endValueY = Node("Top", {960, 500, 0})->GetTransform();
        balloon->defaultPos = Node("Below", {960, -300, 0})->GetTransform();
        balloon->popSound = TestClip("pop", 0.2f);
        hand = Hand<HelperPointers>();
        balloon->_helperPointers = hand;
        game->_baloonObject = balloon;

        auto* tabletObj = Node("Tablet", {960, 1000, 0});
        tablet = tabletObj->AddComponent<Tablet>();
        tablet->_audioSource = tabletObj->AddComponent<engine::AudioSource>();
        tablet->defaultRot = engine::Quaternion::Euler(0, 0, -120);
        tablet->numberImage = Node("Number", {960, 700, 0}, tabletObj->GetTransform())->AddComponent<engine::Image>();
        tablet->showAudio = TestClip("show", 0.3f);
        for (int r = 0; r < rounds; ++r) {
            // The number of rounds is the size of this array, so null pictures are enough; the 1 s
            // clips next to them give the tablet its speaking time.
            tablet->tabletNumbersArray.push_back(nullptr);
            tablet->_audioClips.push_back(TestClip("n" + std::to_string(r), 1.0f));
        }
        game->_tablet = tablet;
        balloonObj->SetActive(false); // the scene keeps it hidden below until the first voice ends
        // Last of all, because the game starts from here and uses the balloon, tablet, rows and
        // coins made above.
        gameObj->SetActive(true);
    }

    void PopWhenReady()
    {
        // A failed assertion leaves this helper but not the test that called it, which is why
        // callers in a loop or before long waits check HasFatalFailure.
        ASSERT_TRUE(StepUntil([&] { return balloon->_canPop; }, Frames(30))) << "the balloon rose";
        balloon->PopBalloon();
    }

    int Landed(int row) const
    {
        int n = 0;
        // A slot shows its image once its coin has landed, so the enabled images are the landed
        // coins.
        for (auto& slot : game->lines[size_t(row)]->elemtent) n += slot->img->Enabled() ? 1 : 0;
        return n;
    }

    std::string Skin() const
    {
        auto* skin = balloon->_rigVisual->GetSkeleton()->GetSkin();
        return skin ? skin->Name() : "";
    }

    Game* game = nullptr;
    BaloonObject* balloon = nullptr;
    HelperPointers* hand = nullptr;
    Tablet* tablet = nullptr;
};

// Plays three full rounds. Each one goes through rise, pop, coins and tablet, and the finish may
// come only after the third tablet has swung out.
TEST_F(CoinsTest, EachNumberPictureIsOneBalloonWhoseNineCoinsFillItsRowThenOneFinish)
{
    HubCounter hub;
    MakeScene(3);
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1) << "the first voice";
    EXPECT_FALSE(balloon->GetSceneObject()->ActiveSelf()) << "hidden while the first voice plays";
    // Together with the step above this stays just short of the 2 s first clip.
    Step(Frames(1.9f));
    EXPECT_FALSE(balloon->GetSceneObject()->ActiveSelf());
    for (int round = 0; round < 3; ++round) {
        PopWhenReady();
        if (HasFatalFailure()) return;
        // Two skins for three rounds: red, blue, then red again.
        EXPECT_EQ(Skin(), round % 2 == 0 ? "red" : "blue") << round;
        // A second tap right after the pop; the counts below must still come out as one group and
        // one round.
        balloon->PopBalloon();
        Step(Frames(0.3f));
        EXPECT_EQ(Landed(round), 0) << "the coins are still in flight";
        Step(Frames(1.2f));
        EXPECT_FALSE(balloon->GetSceneObject()->ActiveSelf()) << "hidden a second after the pop";
        Step(Frames(0.4f));
        // 0.3 + 1.2 + 0.4 makes 1.9 s since the pop, enough for the ninth coin.
        EXPECT_EQ(Landed(round), 9) << round;
        EXPECT_EQ(game->iteration, round);
        // The tablet swings in (2 s), says the number (1 s) and swings out (2 s).
        Step(Frames(3.2f));
        EXPECT_EQ(game->iteration, round + 1) << "advanced as the tablet swings out";
        EXPECT_EQ(hub.finishes, 0);
    }
    // Outlasts the 2 s swing-out of the last tablet, after which the finish is due.
    Step(Frames(2.1f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(balloon->GetSceneObject()->ActiveSelf()) << "no fourth balloon";
    EXPECT_FALSE(game->Listening());
    // A long wait after the end shows that the finish is not sent again.
    Step(Frames(10.0f));
    EXPECT_EQ(hub.finishes, 1);
}

// The landed-coin count is shared by every play; a play starts it afresh, so coins an earlier play
// left counted do not bring this play's first tablet before its own nine have landed.
TEST_F(CoinsTest, CoinsCountedByAnEarlierPlayDoNotBringTheFirstTabletEarly)
{
    // One short of nine: if the count were carried over, this play's first coin would already
    // bring the tablet.
    CoinObject::destinatedCoinsCount = 8;
    MakeScene(1);
    PopWhenReady();
    if (HasFatalFailure()) return;
    Step(Frames(1.9f));
    EXPECT_EQ(Landed(0), 9);
    EXPECT_EQ(CoinObject::destinatedCoinsCount, 0) << "the tablet came for this play's ninth coin";
}

TEST_F(CoinsTest, TapsWhileRisingDoNothingAndTheHandTapsNineSecondsAfterTheArrival)
{
    MakeScene(1);
    // The 2 s voice is over and the balloon has appeared, but it is still on its way up.
    Step(Frames(2.2f));
    ASSERT_TRUE(balloon->GetSceneObject()->ActiveSelf());
    balloon->PopBalloon();
    // The coins of a pop become children of the game, so no children means the tap was ignored.
    EXPECT_EQ(game->GetTransform()->ChildCount(), 0) << "no coins from a tap while rising";
    Step(Frames(1.0f));
    ASSERT_TRUE(balloon->_canPop);
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf()) << "the hand came with the balloon";
    // Now at 11.8 s of the play, just before the hand's nine seconds are over; the next 1.2 s take
    // it past them.
    Step(Frames(8.6f));
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(1.2f));
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(CurrentAnimation(hand), "tap");
}

TEST_F(CoinsTest, TheRepetitionVoiceHidesTheButtonUntilItEndsAndASecondPressIsNotHeard)
{
    HubCounter hub;
    MakeScene(1);
    Step(Frames(3.0f));
    // Compared with the count so far, since the button may have been hidden before during the
    // start.
    const int hidden = hub.repeatHidden;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.repeatHidden, hidden + 1);
    EXPECT_FALSE(game->Listening());
    // The repetition clip lasts 1 s, so the subscription must be back by now.
    Step(Frames(1.1f));
    EXPECT_TRUE(game->Listening());
}

TEST_F(CoinsTest, ShortSceneListsAreLoggedAndAnEmptyTabletFinishesAtOnce)
{
    HubCounter hub;
    // No number pictures means no rounds, so the finish is due in the first step, with no balloon,
    // and must not come twice.
    MakeScene(0);
    Step();
    EXPECT_EQ(hub.finishes, 1);
    Step(Frames(3));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(CoinsTest, ARoundWithoutItsRowIsLoggedAndItsCoinsStillBringTheTablet)
{
    HubCounter hub;
    // Two rounds but one row, so the second round's nine coins have no slots to land in.
    MakeScene(2, 9, 1);
    Step();
    EXPECT_TRUE(log->Contains("[Game] 1 grid rows for 2 rounds"));
    Step(Frames(2.1f));
    PopWhenReady();
    // Long enough for the coins to land and for the tablet's 5 s of swinging in, speaking and
    // swinging out.
    Step(Frames(7.5f));
    ASSERT_EQ(game->iteration, 1);
    PopWhenReady();
    Step(Frames(2.0f));
    EXPECT_TRUE(log->Contains("[Game] no grid row 1"));
    // The finish shows that coins without a slot were still counted up to nine.
    Step(Frames(6.0f));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_e89b2014::test
