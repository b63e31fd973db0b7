// The star-catch game in the frame loop: the cart dragged by a touch under falling stars, the
// strict catch area, caught stars gathering, the wheels, the hand's sweep, and the one finish.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h" // the module's Helper
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Stars.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/tests/GameTest.h"

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {
namespace {

// Assembles by hand the objects a scene would supply, at round coordinates that the tests then
// quote as expected values. The node pointers stay null until Build has run, so each test calls it
// before touching game, cart or input.
class StarTest : public GameTest {
protected:
    void Build()
    {
        // A fixed seed keeps the random choices, and with them the course of each test, the same
        // from run to run.
        engine::Random::InitState(9);
        auto* gameObj = Node("Game", {0, 0, 0});
        game = Make<StarSpawner>("StarSpawner", gameObj);
        GiveVoices(*game, gameObj);
        // Three columns, each with a point above, in the middle and below: x is 500, 950 and 1400
        // (500 + 450 * 2), y goes 1100, 500, -100.
        for (int i = 0; i < 3; ++i) {
            const float x = 500.0f + 450.0f * float(i);
            game->spawnPoses.emplace_back(Node("Sky" + std::to_string(i), {x, 1100, 0})->GetTransform());
            game->middlePoses.emplace_back(Node("Middle" + std::to_string(i), {x, 500, 0})->GetTransform());
            game->dawnPoses.emplace_back(Node("Ground" + std::to_string(i), {x, -100, 0})->GetTransform());
        }
        bar = EmptyBar();
        game->_slider = bar;
        game->sliderPoses = {Node("BarIn", {960, 1000, 0})->GetTransform(), Node("BarOut", {960, 1200, 0})->GetTransform()};
        auto* starObj = Node("Star", {0, 0, 0});
        auto* star = Make<StarElmnt>("StarElmnt", starObj);
        star->img = Picture(starObj);
        // Sprites and clips are added in pairs, so an index from 0 to 4 is valid in both lists.
        for (int c = 0; c < 5; ++c) {
            star->_sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8)));
            star->_audioClips.push_back(TestClip("colour" + std::to_string(c), 0.3f));
        }
        star->duration = 1;
        // The blueprint is switched off and lies outside trialParent, so Lowest, which searches
        // under that parent, doesn't take it for a falling star.
        starObj->SetActive(false);
        game->starBlueprint = star;
        game->trialParent = Node("Falling", {0, 0, 0})->GetTransform();
        game->starParent = Node("Caught", {0, 0, 0})->GetTransform();
        game->upperTarget = Node("High", {960, 700, 0})->GetTransform();
        game->targets = {Node("Gather0", {100, 900, 0})->GetTransform(), Node("Gather1", {200, 900, 0})->GetTransform()};
        auto* topObj = Node("Top", {960, 1300, 0});
        game->top = topObj->AddComponent<engine::CanvasGroup>();
        // Starts transparent and at y 1300, away from TopIn at 950, so that the fade and the slide
        // can each be told from the starting state.
        game->top->SetAlpha(0);
        game->topTransform = Node("TopIn", {960, 950, 0})->GetTransform();
        // The cart with its catch area and two wheels; the touch area covers the screen's foot.
        auto* cartObj = Node("Cart", {960, 250, 0});
        cart = Make<CarretMove>("CarretMove", cartObj);
        // The area points are children of the cart and travel with it. With the cart at x 960 they
        // bound 810 to 1110 across and 150 to 350 in height. leftSide receives the larger x and
        // rightSide the smaller, an order InCatchArea has to cope with.
        game->leftSide = Node("AreaRight", {1110, 250, 0}, cartObj->GetTransform())->GetTransform();
        game->rightSide = Node("AreaLeft", {810, 250, 0}, cartObj->GetTransform())->GetTransform();
        game->up = Node("AreaTop", {960, 350, 0}, cartObj->GetTransform())->GetTransform();
        game->down = Node("AreaBottom", {960, 150, 0}, cartObj->GetTransform())->GetTransform();
        for (int w = 0; w < 2; ++w) {
            auto* wheel = Make<WheelController>("WheelController", Node("Wheel" + std::to_string(w), {900.0f + 120.0f * float(w), 200, 0}, cartObj->GetTransform()));
            wheel->_carretMove = cart;
            // Switched off and on again once _carretMove is set, so the wheel goes through being
            // enabled with its cart already known.
            wheel->SetEnabled(false);
            wheel->SetEnabled(true);
            wheels.push_back(wheel);
        }
        auto* pad = Node("Pad", {960, 250, 0});
        // Centred at y 250 and 500 high, the pad reaches from 0 to 500, so the touches the tests
        // make at y 250 and 251 fall on it.
        static_cast<engine::RectTransform*>(pad->GetTransform())->SetSizeDelta({1920, 500});
        pad->AddComponent<engine::Image>();
        input = Make<CarretInput>("CarretInput", pad);
        input->_carretMove = cart;
        input->center = Node("Centre", {960, 250, 0})->GetTransform();
        game->_carretInput = input;
        auto* home = Node("HandHome", {960, 540, 0});
        hand = Hand<Helper>(home->GetTransform());
        // Puts the visual at local zero, the baseline from which the sweep test measures its
        // movement to the right.
        hand->_helpRigVisual->GetTransform()->SetLocalPosition({0, 0, 0});
        input->_helper = hand;
        game->_helper = hand;
    }

    // The falling star lowest on the screen, or null.
    StarElmnt* Lowest() const
    {
        // Stars with isBusy set are passed over, since those are already caught. With nothing
        // falling the result is null, so callers have to check it before reading a position.
        StarElmnt* best = nullptr;
        for (auto* s : game->trialParent->GetSceneObject()->GetComponentsInChildren<StarElmnt>(false))
            if (!s->isBusy && (!best || s->GetTransform()->Position().y < best->GetTransform()->Position().y)) best = s;
        return best;
    }

    StarSpawner* game = nullptr;
    engine::Slider* bar = nullptr;
    CarretMove* cart = nullptr;
    CarretInput* input = nullptr;
    Helper* hand = nullptr;
    std::vector<WheelController*> wheels;
};

// Plays a whole game with one touch that is held until stopGame is set, then follows the ending by
// time: the panel is opaque about 0.6 s after the stop, in place by 1.7 s, and the finish has been
// counted by 2.9 s.
TEST_F(StarTest, TheCartDraggedUnderTheStarsCatchesTwentyThenThePanelComesAndThePlayEndsOnce)
{
    // Made before Build, so it is already counting when the game raises its first events.
    HubCounter hub;
    Build();
    Step(Frames(0.5f));
    EXPECT_EQ(hub.megaphoneShown, 1);
    EXPECT_TRUE(hand->playHelp) << "armed from the start";
    EXPECT_TRUE(hand->sideSweep);
    engine::InputSimulator::TouchDown(0, {960, 250});
    Step();
    engine::Vector2 finger{960, 250};
    // The limit of 40 seconds' worth of frames turns a game that never stops into a failed
    // assertion below instead of an endless loop.
    for (int i = 0; i < Frames(40) && !game->stopGame; ++i) {
        // The finger goes for a star only once it is below 700. While the lowest star is higher,
        // or there is none, it keeps its last x and the cart waits there.
        if (auto* star = Lowest(); star && star->GetTransform()->Position().y < 700) finger.x = star->GetTransform()->Position().x;
        finger.y = finger.y == 250 ? 251 : 250; // keeps the drag alive
        engine::InputSimulator::TouchMove(0, finger);
        Step();
        EXPECT_FALSE(hand->IsShowing()) << "never while the child keeps dragging";
    }
    engine::InputSimulator::TouchUp(0);
    Step();
    ASSERT_TRUE(game->stopGame);
    EXPECT_EQ(game->Caught(), 20);
    EXPECT_FALSE(game->trialParent->GetSceneObject()->ActiveSelf()) << "the falling stars vanish";
    EXPECT_TRUE(input->cantMove);
    // The stop and the finish are separate moments: the panel still has to come in before the hub
    // may hear of the end.
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(0.6f));
    EXPECT_NEAR(game->top->Alpha(), 1.0f, 0.01f);
    EXPECT_FALSE(raycaster->Enabled());
    Step(Frames(1.1f));
    EXPECT_NEAR(game->top->GetTransform()->Position().y, 950, 0.5f);
    Step(Frames(1.2f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(game->Listening());
    const auto caught = game->starParent->GetSceneObject()->GetComponentsInChildren<StarElmnt>(false);
    // One fewer than the twenty counted is accepted. A star counts at the moment it is caught but
    // changes its parent later, and the stop switches trialParent off, so the last one may not be
    // among the gathered.
    EXPECT_GE(caught.size(), 19u) << "the caught stars stay among the gathered";
    for (auto* s : caught) EXPECT_LT(s->GetTransform()->Position().x, 250) << "gathered at the top left";
    // Five more seconds would expose a finish that is raised repeatedly.
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1);
}

struct AreaCase {
    float x, y;
    bool inside;
};

// Joins the fixture with the parameters, so that every case builds its own game and cart.
class StarAreaTest : public StarTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(StarAreaTest, TheCatchAreaIsStrict)
{
    Build();
    Step();
    EXPECT_EQ(game->InCatchArea({GetParam().x, GetParam().y, 0}), GetParam().inside);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The cart stands at 960, 250. Points exactly on an edge, such as x 810 or y 350, are outside,
// while 811, 151 and 1109, 349, one unit in from two opposite corners, are inside.
INSTANTIATE_TEST_SUITE_P(Bounds, StarAreaTest,
                         ::testing::Values(AreaCase{960, 250, true}, AreaCase{810, 250, false}, AreaCase{1110, 250, false},
                                           AreaCase{811, 151, true}, AreaCase{960, 350, false}, AreaCase{960, 150, false},
                                           AreaCase{1109, 349, true}, AreaCase{700, 250, false}), engine::testing::NamedByValue());

// Follows a single star from the catch to its resting place, checking the count at the catch and
// again during the flight.
TEST_F(StarTest, ACaughtStarJumpsUpSaysItsColourAndIsCountedOnce)
{
    Build();
    Step(Frames(1.2f));
    auto* star = Lowest();
    ASSERT_NE(star, nullptr) << "the first star as soon as the intro has ended";
    // Switched off only after the first star has appeared. A second star falling into the cart
    // would raise the count and hide whether the first was counted twice.
    game->canSpawn = false; // the only star
    const float x = star->GetTransform()->Position().x;
    cart->GetTransform()->SetPosition({x, 250, 0});
    input->x = x;
    // Waits at most five seconds for the star to fall into the area; the assertion after the loop
    // tells a catch from a timeout.
    for (int i = 0; i < Frames(5) && !star->isBusy; ++i) Step();
    ASSERT_TRUE(star->isBusy);
    EXPECT_EQ(game->Caught(), 1);
    Step(Frames(0.55f));
    EXPECT_EQ(star->GetTransform()->Parent(), game->starParent.Get());
    EXPECT_TRUE(star->canJump);
    // Its flight may cross the area again: it is not counted twice.
    cart->GetTransform()->SetPosition(star->GetTransform()->Position());
    Step(Frames(0.3f));
    EXPECT_EQ(game->Caught(), 1);
    Step(Frames(1.0f));
    EXPECT_LT(star->GetTransform()->Position().x, 250) << "at its place among the caught stars";
}

// The direction is judged against the centre at 960: a finger at 600 gives left, one at 1500 gives
// right. One wheel is checked for each direction, as both follow the same cart.
TEST_F(StarTest, TheWheelsTurnTowardTheFingerAndStopWhenTheCartStandsUnderIt)
{
    Build();
    Step(Frames(1.2f));
    const float start = wheels[0]->GetTransform()->LocalRotation().EulerAngles().z;
    engine::InputSimulator::TouchDown(0, {960, 250});
    Step();
    engine::InputSimulator::TouchMove(0, {600, 250});
    Step();
    EXPECT_TRUE(wheels[0]->canRotate);
    EXPECT_TRUE(wheels[0]->isLeft) << "left of the centre";
    Step(Frames(0.05f));
    engine::InputSimulator::TouchMove(0, {1500, 250});
    Step();
    EXPECT_FALSE(wheels[1]->isLeft);
    Step(Frames(0.5f));
    EXPECT_FLOAT_EQ(cart->GetTransform()->Position().x, 1500) << "under the finger";
    EXPECT_TRUE(input->isStoped);
    EXPECT_FALSE(wheels[0]->canRotate) << "stopped when it stands under the finger";
    const float stopped = wheels[0]->GetTransform()->LocalRotation().EulerAngles().z;
    EXPECT_NE(stopped, start) << "they turned meanwhile";
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.5f));
    // Half a second after the release the angle must be the one read at the stop, so the wheel
    // neither coasts on nor springs back.
    EXPECT_FLOAT_EQ(wheels[0]->GetTransform()->LocalRotation().EulerAngles().z, stopped);
    EXPECT_EQ(log->Count("x = 1500  xx = 1500"), 1) << "told as it reaches the finger, not in every frame it stands there";
}

TEST_F(StarTest, TheHandSweepsDuringTheIntroAndTheRepeatVoiceUsesItsOwnSource)
{
    HubCounter hub;
    Build();
    Step();
    // Cuts the hand's waiting time to almost nothing, so that it shows within the next second,
    // while the intro is still on.
    hand->timeLeft = 0.01f;
    Step(Frames(1.0f));
    ASSERT_TRUE(hand->IsShowing()) << "armed at the start, so it may show during the intro";
    EXPECT_TRUE(hand->sideSweep);
    EXPECT_GT(hand->_helpRigVisual->GetTransform()->LocalPosition().x, 100) << "sweeping right";
    ExpectRepeatPress(game, game->_audioSource1.Get(), 1.1f);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_baa046fe::test
