// The falling-sort game in the frame loop with touches: two spawners, taps that send each
// picture into its kind's container, the bar, the hand riding a picture, and the one finish.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Sort.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/tests/GameTest.h"

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {
namespace {

// Plays the falling-sort game with simulated touches. After the intro the bar comes down, and two
// spawners drop copies of one shared template. A tap sends a picture up and into the bag or the
// box by its kind, and once counted it adds a twentieth to the bar, until the full bar blocks taps
// and leads to the one finish. The helping hand rides on falling pictures as their child, so
// several tests follow its parent. Lists may be altered between `Build` and the first `Step`.
class SortTest : public GameTest {
protected:
    void Build()
    {
        engine::Random::InitState(5);
        auto* gameObj = Node("Game", {0, 0, 0});
        game = Make<SortGameScenario>("SortGameScenario", gameObj);
        GiveVoices(*game, gameObj);
        game->fruitSource = Node("Names", {0, 0, 0})->AddComponent<engine::AudioSource>();
        bar = EmptyBar();
        game->_slider = bar;
        game->sliderUp = Node("BarUp", {960, 1200, 0})->GetTransform();
        game->sliderDown = Node("BarDown", {960, 1000, 0})->GetTransform();
        falling = Node("Falling", {0, 0, 0});
        // The group lets all the falling pictures fade out together at the end.
        falling->AddComponent<engine::CanvasGroup>();
        behind = Node("Behind", {0, 0, 0});
        // The picture template: inactive, its button bound to its tap.
        auto* templateObj = Node("Fruit", {0, 0, 0});
        auto* picture = Make<SortElmnt>("SortElmnt", templateObj);
        picture->img = Picture(templateObj);
        picture->_canvasGroup = templateObj->AddComponent<engine::CanvasGroup>();
        auto* button = templateObj->AddComponent<engine::Button>();
        // The button finds its method by name at run time, so renaming `PressObject` would break
        // the taps without any compile error.
        engine::PersistentCall press;
        press.target = picture;
        press.method = "PressObject";
        button->OnClick().PersistentCalls().push_back(press);
        for (int i = 0; i < 2; ++i)
            picture->groupSprites.push_back(
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(100, 100), engine::Rect(0, 0, 100, 100)));
        // With two sprites and the divide at 1, each kind has one: one goes to the bag, the other
        // to the box.
        picture->determinate = 1;
        // One name per sprite, in the same order.
        picture->audioclips = {TestClip("apple", 0.4f), TestClip("car", 0.4f)};
        picture->duration = 4;
        // Switched off once it is wired, so the template itself neither falls nor takes taps.
        templateObj->SetActive(false);
        auto* home = Node("HandHome", {960, 540, 0});
        hand = Hand<HelperTap6>(home->GetTransform());
        // Where the hand returns after riding a picture. It is kept apart from the transform's
        // parent, which changes during the ride.
        hand->parent = home->GetTransform();
        game->_helper = hand;
        for (int s = 0; s < 2; ++s) {
            auto* obj = Node("Spawner" + std::to_string(s), {0, 0, 0});
            auto* spawner = Make<SortSpawner>("SortSpawner", obj);
            spawner->spawnPoints = {Node("Top" + std::to_string(s), {500.0f + 900.0f * float(s), 1000, 0})->GetTransform()};
            // Both spawners share the one template, so a change made through either of them shows
            // in the pictures of both.
            spawner->spawnerElmnt = picture;
            spawner->elmntsParent = falling->GetTransform();
            spawner->elmntsParentBehind = behind->GetTransform();
            spawner->delay = 1.0f;
            spawner->targetPos = Node("Bottom" + std::to_string(s), {0, 100, 0})->GetTransform();
            // Each container has two points at the same x: one above it at y 600 and one inside it
            // at y 300.
            spawner->bagTransformUp = Node("BagUp" + std::to_string(s), {300, 600, 0})->GetTransform();
            spawner->boxTransformUp = Node("BoxUp" + std::to_string(s), {1600, 600, 0})->GetTransform();
            spawner->bagTransformDown = Node("BagIn" + std::to_string(s), {300, 300, 0})->GetTransform();
            spawner->boxTransformDown = Node("BoxIn" + std::to_string(s), {1600, 300, 0})->GetTransform();
            (s == 0 ? game->_sortSpawner : game->_sortSpawner1) = spawner;
            spawners.push_back(spawner);
        }
        // The hand needs both spawners, as it picks its picture from what they have dropped.
        hand->_sortSpawner = spawners[0];
        hand->_sortSpawner1 = spawners[1];
    }

    // The falling pictures not yet tapped.
    std::vector<SortElmnt*> Falling() const
    {
        // Lists active pictures only. The pointers hold just until the next `Step`, since a
        // picture that falls out is removed.
        std::vector<SortElmnt*> out;
        for (auto* p : falling->GetComponentsInChildren<SortElmnt>(false))
            if (!p->Tapped()) out.push_back(p);
        return out;
    }

    SortGameScenario* game = nullptr;
    engine::Slider* bar = nullptr;
    engine::SceneObject *falling = nullptr, *behind = nullptr;
    HelperTap6* hand = nullptr;
    std::vector<SortSpawner*> spawners;
};

TEST_F(SortTest, TappedPicturesGoIntoTheirKindsContainerUntilTheTwentiethFillsTheBarToOneFinish)
{
    HubCounter hub;
    Build();
    // Halfway through the 1 s intro.
    Step(Frames(0.5f));
    EXPECT_EQ(hub.megaphoneShown, 1);
    EXPECT_TRUE(Falling().empty()) << "nothing falls during the intro";
    Step(Frames(1.0f));
    EXPECT_EQ(hub.repeatShown, 1) << "the button once the intro has ended";
    Step(Frames(1.2f));
    EXPECT_NEAR(bar->GetTransform()->Position().y, 1000, 0.5f) << "the bar came down";
    EXPECT_TRUE(hand->playHelp) << "armed when the bar arrived";
    // `since` counts frames from the last tap and starts high, so the first picture needn't wait.
    int bags = 0, boxes = 0, since = 100;
    // The 40 s are only a limit; the loop ends as soon as the bar is full.
    for (int i = 0; i < Frames(40) && !game->isFinish; ++i) {
        Step();
        // One tap at a time, each bar step over before the next picture is counted.
        if (++since < Frames(0.3f)) continue;
        // Pictures start at y 1000, so one below 800 is well into its fall. The `break` keeps it
        // to one tap a frame and leaves the list before it can go stale.
        for (auto* p : Falling())
            if (p->GetTransform()->Position().y < 800) {
                (p->isFirstGroupElmnt ? bags : boxes) += 1;
                Tap(p->GetTransform()->Position());
                since = 0;
                break;
            }
    }
    ASSERT_TRUE(game->isFinish);
    // 20 steps of 0.05 make 1.
    EXPECT_EQ(game->Counted(), 20) << "the twentieth counted picture fills the bar";
    EXPECT_GT(bags, 0);
    EXPECT_GT(boxes, 0);
    // Tapped pictures move under this parent. The wait lets a flight that is still under way reach
    // its container before x is read.
    for (auto* p : behind->GetComponentsInChildren<SortElmnt>(false)) {
        Step(Frames(0.6f));
        const float x = p->GetTransform()->Position().x;
        if (p->isFirstGroupElmnt) EXPECT_NEAR(x, 300, 10) << "in the bag";
        else EXPECT_NEAR(x, 1600, 10) << "in the box";
    }
    EXPECT_FALSE(raycaster->Enabled()) << "taps blocked from the full bar on";
    Step(Frames(0.4f));
    EXPECT_FALSE(falling->ActiveSelf()) << "the falling pictures faded away";
    // Leaves time for the 1 s outro, after which the finish is signalled.
    Step(Frames(2.5f));
    EXPECT_EQ(hub.finishes, 1);
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(SortTest, APictureThatFallsOutWithTheHandGivesItBackAndItCountsAgainFromEight)
{
    Build();
    Step(Frames(2.7f));
    ASSERT_TRUE(hand->playHelp);
    // Runs the count down at once instead of waiting the full time for the hand.
    hand->timeLeft = 0.01f;
    Step(Frames(0.6f));
    // Gives null if the hand has no parent or is still at home, and the check below then stops the
    // test before the pointer is used.
    auto* rider = dynamic_cast<SortElmnt*>(hand->GetTransform()->Parent()
                                               ? hand->GetTransform()->Parent()->GetSceneObject()->GetComponent<SortElmnt>()
                                               : nullptr);
    ASSERT_NE(rider, nullptr) << "the hand rides the last picture of a spawner";
    ASSERT_TRUE(hand->IsShowing());
    // Left untapped, the picture falls out; the hand goes home first.
    engine::Ref<SortElmnt> held = rider;
    // The `Ref` turns empty when the picture is removed, which a raw pointer could not show. 5 s
    // outlasts the 4 s fall.
    for (int i = 0; i < Frames(5) && held; ++i) Step();
    EXPECT_FALSE(held) << "the fallen picture is gone";
    // As a child of the picture the hand would be removed along with it, so it has to be moved
    // home beforehand.
    ASSERT_TRUE(hand->GetSceneObject());
    EXPECT_EQ(hand->GetTransform()->Parent(), hand->parent.Get());
    EXPECT_TRUE(hand->playHelp);
}

TEST_F(SortTest, ATapOnThePictureWithTheHandCarriesItAndTheCountBringsItHome)
{
    Build();
    Step(Frames(3.3f));
    hand->timeLeft = 0.01f;
    Step(Frames(0.2f));
    auto* ridden = hand->GetTransform()->Parent();
    // Makes sure the hand is out on a picture, or the tap would land on its home.
    ASSERT_NE(ridden, hand->parent.Get());
    Tap(ridden->Position());
    Step(Frames(0.4f));
    EXPECT_EQ(hand->GetTransform()->Parent(), ridden) << "carried while the picture flies up";
    // 0.6 s after the tap the picture has been counted.
    Step(Frames(0.2f));
    EXPECT_EQ(hand->GetTransform()->Parent(), hand->parent.Get()) << "home once the picture is counted";
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(0.3f));
    EXPECT_TRUE(hand->playHelp) << "armed again when the bar's step ended";
}

TEST_F(SortTest, PicturesWithoutANameAreLoggedAtTheStartAndTappedSilently)
{
    Build();
    // One name for two sprites. The template is shared, so both spawners' pictures are affected.
    game->_sortSpawner->spawnerElmnt->audioclips.resize(1);
    Step(Frames(3.3f));
    EXPECT_TRUE(log->Contains("[SortGameScenario] 1 names for 2 pictures"));
    int tapped = 0;
    // Four taps, as which kind falls is random and a single one might meet only the picture that
    // has a name.
    for (int i = 0; i < Frames(4) && tapped < 4; ++i) {
        Step();
        for (auto* p : Falling())
            if (p->GetTransform()->Position().y < 800) {
                Tap(p->GetTransform()->Position());
                ++tapped;
            }
    }
    Step(Frames(0.6f));
    EXPECT_GE(game->Counted(), 1) << "a picture without a name is still sorted";
}

TEST_F(SortTest, ThePressPlaysTheRepeatVoiceOnItsOwnSourceAndIsOffFromTheEnd)
{
    HubCounter hub;
    Build();
    Step(Frames(2.0f));
    // 1.1 s outlasts the 1 s repeat clip.
    ExpectRepeatPress(game, game->_audioSource1.Get(), 1.1f);
    // 0.96 + 0.05 passes 1, so no rounding can leave the bar short. Raising `onPut` directly
    // counts a picture without waiting for one to fall.
    bar->SetValue(0.96f);
    game->onPut.Raise();
    Step(Frames(1.4f));
    EXPECT_TRUE(game->isFinish);
    EXPECT_FALSE(game->Listening()) << "the bar has left";
    // Taken just before the press, so the intro and the earlier replay don't affect the
    // comparison.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.megaphoneShown, shown);
    // Time for the 1 s outro to end; the press that was ignored hasn't disturbed the finish.
    Step(Frames(1.2f));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_baa046fe::test
