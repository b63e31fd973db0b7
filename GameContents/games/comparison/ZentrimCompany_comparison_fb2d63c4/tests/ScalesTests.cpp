// The scales game in the frame loop: a scene made in code (a 10-unit-high view), weights
// dragged by the input simulator, the hub's events recorded; and where the counted things lie.
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/CountedLayout.h"
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

// Builds the whole scene in code, then plays it with simulated input. A test calls MakeScene,
// Start and ReachRound in that order: the controller's fields have to be filled before it starts,
// and weights can be dragged once touch is on.
class ScalesTest : public FillTheRowBase::testing::RowGameTest {
protected:


    // `amounts` holds one count per round, three in all, to match the three things, labels and
    // clips made below.
    void MakeScene(std::vector<int> amounts = {2, 4, 3})
    {
        MakeView();
        auto* sounds = engine::SceneObject::Create("Sounds");
        // The manager gets its form and its clips while its object is inactive, and is switched on
        // once the table is complete.
        sounds->SetActive(false);
        audio = sounds->AddComponent<AudioManagerInGame>();
        audio->SetForm(SoundTableForm::FourSources);
        for (const char* name : {"bgMusic", "getSound", "appearSound", "disappearSound", "installSound", "uninstallSound",
                                 "scalesMoveSound"})
            audio->sounds.push_back(Sound{name, Clip(name, 0.2f), {}, false});
        for (int k = 0; k < 6; ++k)
            audio->sounds.push_back(Sound{"numbers[" + std::to_string(k) + "]", Clip("n", 0.3f), {}, false});
        sounds->SetActive(true);

        controller = MakeRoot<GameController>("Scales");
        // The things and number pictures are patterns: their parent is inactive, so they stay
        // hidden, and what appears in play is a copy whose name ends in "(Clone)".
        auto* templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        for (int r = 0; r < 3; ++r) {
            controller->_roundItems.emplace_back(Sprite("thing", templates->GetTransform(), {1, 1}));
            controller->_boxStickers.emplace_back(Sprite("sticker" + std::to_string(r), nullptr, {1, 0.5f}));
            controller->intros.push_back(Clip("intro", 1.5f));
            controller->tasks.push_back(Clip("task", 1.0f));
            controller->outros.push_back(Clip("outro", 1.0f));
        }
        // Pictures run from 0 to 15 because all five weights together make 1 + 2 + 3 + 4 + 5 = 15,
        // the largest sum the right box can hold.
        for (int v = 0; v <= 15; ++v) controller->_numbers.emplace_back(Sprite(std::to_string(v), templates->GetTransform(), {1, 1}));
        for (int v = 1; v <= 5; ++v) {
            // A weight's name is its value, and as a child of the controller's root it passes its
            // presses and drags up to the controller.
            auto* weight = Sprite(std::to_string(v), root->GetTransform(), {1.2f, 1.2f});
            // Far below the 10-unit-high view, so a weight found on its shelf later was brought
            // there by the game.
            weight->GetTransform()->SetPosition({0, -20, 0});
            controller->_weights.emplace_back(weight);
            // Shelf places lie three units apart, at x = -6, -3, 0, 3 and 6.
            controller->_shelfPositions.emplace_back(Place("Shelf" + std::to_string(v), {-6.0f + 3.0f * float(v - 1), -3.0f, 0}));
        }
        controller->_rightBox = engine::SceneObject::Create("RightBox", root->GetTransform());
        controller->_rightBox->GetTransform()->SetPosition({4, 0, 0});
        controller->_leftBox = Sprite("LeftBox", nullptr, {3.4f, 3.4f});
        controller->_leftBox->GetTransform()->SetPosition({-4, 0, 0});
        controller->_barLeft = engine::SceneObject::Create("BarLeft")->GetTransform();
        controller->_barLeft->SetPosition({-4, 3.5f, 0});
        controller->_barRight = engine::SceneObject::Create("BarRight")->GetTransform();
        controller->_barRight->SetPosition({4, 3.5f, 0});
        auto* beam = engine::SceneObject::Create("Beam");
        engine::SceneObject::Create("right", beam->GetTransform());
        engine::SceneObject::Create("left", beam->GetTransform());
        controller->_handle = beam;
        controller->_amountInEachRound = amounts;
        controller->_cursor = MakeCursor();
    }
    // Looks the weight up by its place in the list, not by its name, so it still finds one that a
    // test has renamed. Valid for 1 to 5.
    engine::SceneObject* Weight(int value) { return controller->_weights[size_t(value - 1)].Get(); }
    // Slow enough that the press pop has settled when the finger lifts.
    void Carry(engine::SceneObject* weight, engine::Vector3 to)
    {
        RowGameTest::Carry(weight, to, 16);
        // Gives the moves and sounds that the release sets off time to run before the test looks
        // at them.
        Step(Frames(0.4f));
    }
    engine::Vector3 Box() const { return controller->_rightBox->GetTransform()->Position(); }
    // Until the round's objects are counted and touch is on.
    bool ReachRound(int round)
    {
        // The round number alone does not tell that the child may play: touch has to be on as
        // well. The result is kept before the extra second, so nothing that happens during it can
        // change the answer.
        const bool ok = StepUntil([&] { return controller->_round == round && events->ActiveSelf(); }, Frames(12));
        Step(Frames(1.0f));
        return ok;
    }
    // The beam's tilt with a sign: Euler angles come as 0 to 360, so a lean of 345 degrees is
    // returned as -15. Positive leans left, negative leans right.
    float Beam() const
    {
        float z = controller->_handle->GetTransform()->EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Name of the picture now shown for the right side, such as "14(Clone)", or an empty string
    // when none is shown.
    std::string RightShown() const
    {
        return controller->_garbageCollectorForRight.empty() ? "" : controller->_garbageCollectorForRight[0]->Name();
    }

    GameController* controller = nullptr;
};

// Plays the default amounts 2, 4 and 3. Weight 3 is used in the second round and again in the
// third, so the test also needs the box to be emptied between rounds.
TEST_F(ScalesTest, ThreeBalancedRoundsEndTheGameOnce)
{
    MakeScene();
    Start();
    const std::vector<std::vector<int>> answers = {{2}, {1, 3}, {3}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachRound(round));
        // `_leftNum` refers to the pattern and not to its copy, so its name is the bare number.
        EXPECT_EQ(controller->_leftNum->Name(), std::to_string(controller->_amountInEachRound[size_t(round)]));
        EXPECT_NEAR(Beam(), 15.0f, 0.5f) << "the beam leans to the counted side";
        for (int value : answers[size_t(round)]) Carry(Weight(value), Box());
        EXPECT_TRUE(StepUntil([&] { return !events->ActiveSelf(); }, Frames(1))) << "balanced: touch off";
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(5)));
    EXPECT_TRUE(log->Contains("The End!"));
    EXPECT_TRUE(controller->_isFinish);
    // Long enough for a second finish event or the idle hint to show up if either were still
    // pending.
    Step(Frames(9));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(cursor->ActiveSelf()) << "no hint after the end";
    EXPECT_FALSE(controller->RepeatSubscribed());
}

// The tilt depends on which side is heavier, not on by how much: 5 against 4 gives -15, while 1
// against 4 gives 15 although the gap is three times as wide.
TEST_F(ScalesTest, TheBeamFollowsTheHeavierSide)
{
    struct Case {
        const char* name;
        std::vector<int> weights;
        float beam;
        bool won;
    };
    const Case cases[] = {
        {"four against four: level and won", {4}, 0, true},
        {"five against four: leans right", {5}, -15, false},
        {"one against four: still leans left", {1}, 15, false},
        {"one and three against four: level and won", {1, 3}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene({4, 4, 4});
        Start();
        ASSERT_TRUE(ReachRound(0));
        // Counted before the weights move, because the beam already stands at 15. In the case of
        // one against four the angle alone could not tell a fresh weighing from none at all.
        const int moves = log->Count("Calculate!");
        for (int value : c.weights) Carry(Weight(value), Box());
        Step(Frames(0.6f));
        EXPECT_GT(log->Count("Calculate!"), moves);
        EXPECT_NEAR(Beam(), c.beam, 0.5f);
        EXPECT_EQ(!events->ActiveSelf(), c.won);
        // Each case builds its own scene, so the old roots are destroyed and given a frame to go
        // before the next MakeScene.
        for (auto* object : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::Destroy(object);
        Step();
    }
}

// Twelve is an amount the box never balances here: adding 1 to 5 in turn gives 1, 3, 6, 10 and 15,
// and taking the 1 out leaves 14. The round therefore stays open and touch stays on throughout.
TEST_F(ScalesTest, WeightsInAndOutOfTheBox)
{
    MakeScene({12, 12, 12});
    Start();
    ASSERT_TRUE(ReachRound(0));
    // Just outside 0.15 of the view's height: back to the shelf, no put sound.
    auto* one = Weight(1);
    // Read after the round is reached, when the weight has left its starting place below the view
    // for its shelf.
    const engine::Vector3 home = one->GetTransform()->Position();
    // The view is 10 units high, so the limit is 0.15 x 10 = 1.5 units, and 1.6 falls just short
    // of the box.
    Carry(one, Box() + engine::Vector3{0, -1.6f, 0});
    Step(Frames(1));
    EXPECT_TRUE(controller->_onScale.empty());
    EXPECT_LT(FillTheRowBase::PlanarDistance(one->GetTransform()->Position(), home), 0.02f);
    EXPECT_NE(audio->soundSource->Clip(), audio->ClipNamed("installSound"));
    // Two to five weights take the layout's places.
    const float W = 1.2f;
    // The order of the drops matters: `_onScale` keeps it, and the places below are given out by
    // it.
    for (int v = 1; v <= 5; ++v) Carry(Weight(v), Box());
    Step(Frames(0.3f));
    ASSERT_EQ(controller->_onScale.size(), 5u);
    const engine::Vector3 b = Box();
    // Three weights side by side, one width apart with the second on the box's centre, then the
    // fourth and fifth in a row 0.934 x 1.2 = 1.12 units higher, starting again from the left.
    const engine::Vector3 expected[5] = {{b.x - W, b.y, 0}, b, {b.x + W, b.y, 0}, {b.x - W, b.y + 0.934f * W, 0},
                                         {b.x, b.y + 0.934f * W, 0}};
    for (size_t k = 0; k < 5; ++k)
        EXPECT_LT(FillTheRowBase::PlanarDistance(controller->_onScale[k]->GetTransform()->Position(), expected[k]), 1e-3f) << k;
    EXPECT_EQ(RightShown(), "15(Clone)");
    EXPECT_NEAR(controller->_garbageCollectorForRight[0]->GetTransform()->LocalScale().x, 0.8f, 1e-4f)
        << "two digits are shown smaller";
    EXPECT_EQ(controller->RightSum(), 15);
    // Taking the first out: back with the take-out sound at 0.8, the others close up.
    Carry(Weight(1), {0, 3, 0});
    Step(Frames(1));
    EXPECT_EQ(audio->soundSource->Clip(), audio->ClipNamed("uninstallSound"));
    EXPECT_NEAR(Weight(1)->GetTransform()->LocalScale().x, 0.8f, 1e-3f);
    ASSERT_EQ(controller->_onScale.size(), 4u);
    // Weight 2 is now first in the list and has moved into the left place that weight 1 gave up.
    EXPECT_LT(FillTheRowBase::PlanarDistance(controller->_onScale[0]->GetTransform()->Position(), {b.x - W, b.y, 0}), 1e-3f);
    EXPECT_EQ(RightShown(), "14(Clone)");
}

// One against three leaves the round open, so the idle time can run out. With weight 1 in the box,
// weight 2 is the first one still on the shelf.
TEST_F(ScalesTest, TheIdleHandShowsTheFirstShelfWeightTheWayToTheBox)
{
    MakeScene({3, 3, 3});
    Start();
    ASSERT_TRUE(ReachRound(0));
    Carry(Weight(1), Box());
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(9)));
    EXPECT_EQ(cursor->GetTransform()->Position(), Weight(2)->GetTransform()->Position()) << "the first weight on the shelf";
    // By now the hand has to be at the box, and 0.3 seconds later it has to be hidden again.
    Step(Frames(2.6f));
    EXPECT_LT(FillTheRowBase::PlanarDistance(cursor->GetTransform()->Position(), Box()), 1e-3f);
    Step(Frames(0.3f));
    EXPECT_FALSE(cursor->ActiveSelf());
    // A single entry shows that the hint ran once in this time.
    EXPECT_EQ(log->Count("cursor"), 1);
}

TEST_F(ScalesTest, TheRepeatButtonReplaysTheTaskAndComesBackOnce)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(2)));
    GameEventManager::TriggerButtonRepetitionClick();
    // The click takes the subscription away at once, so a second click during the replay finds
    // nobody listening.
    EXPECT_FALSE(controller->RepeatSubscribed());
    EXPECT_EQ(audio->voiceSource->Clip(), controller->tasks[0]);
    // The task clip lasts 1.0 second, so this ends just after the replay, when the button has to
    // work again.
    Step(Frames(1.1f));
    EXPECT_TRUE(controller->RepeatSubscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    engine::Object::Destroy(root);
    Step(Frames(2));
    const int shown = hub->Count("showRepeat");
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showRepeat"), shown) << "the replay's timer died with the controller";
}

// Values are read from the weights' names. A name that does not parse adds 0 to the sum, so the
// box holds a weight and still weighs 0 against 2.
TEST_F(ScalesTest, ANameThatIsNoNumberIsLoggedAndCountsNothing)
{
    MakeScene({2, 2, 2});
    Weight(3)->SetName("three");
    Start();
    ASSERT_TRUE(ReachRound(0));
    Carry(Weight(3), Box());
    Step(Frames(0.3f));
    EXPECT_TRUE(log->Contains("\"three\" is no number"));
    EXPECT_EQ(controller->RightSum(), 0);
    EXPECT_TRUE(events->ActiveSelf()) << "nothing balanced";
}

// Turns a centre and a size into the corner form of a rect: centre (0, 0) with size (2, 1) starts
// at (-1, -0.5).
engine::Rect RectAt(engine::Vector2 centre, engine::Vector2 size) { return {centre - size * 0.5f, size}; }

::testing::AssertionResult Within(const engine::Rect& inner, const engine::Rect& outer)
{
    // Allows for float rounding where a thing exactly touches the edge of its area.
    constexpr float e = 1e-4f;
    if (inner.XMin() >= outer.XMin() - e && inner.XMax() <= outer.XMax() + e && inner.YMin() >= outer.YMin() - e &&
        inner.YMax() <= outer.YMax() + e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << inner.x << ", " << inner.y << ") " << inner.width << " x " << inner.height
                                         << " is not inside (" << outer.x << ", " << outer.y << ") " << outer.width
                                         << " x " << outer.height;
}

TEST(CountedLayoutTest, EveryThingLiesWholeApartAndInsideItsArea)
{
    struct Case {
        const char* name;
        int count;
        engine::Rect area;
        engine::Vector2 size;
        float scale;
    };
    // The upper part of a box 3.4 units square centred on the origin: from y = 0.2 up to its top
    // edge at 1.7.
    const engine::Rect aboveLabel{-1.7f, 0.2f, 3.4f, 1.5f};
    // The expected scales allow each thing a tenth more than its width. Two of 1.3 need 2.86 and
    // fit into 3.4, but four need 5.72 and shrink to 0.594. Six of 0.6 would need 3.96 in one row,
    // so they go three to a row, which takes 1.98.
    const Case cases[] = {
        {"one at its own size", 1, aboveLabel, {1.3f, 1.3f}, 1},
        {"two side by side at their own size", 2, aboveLabel, {1.3f, 1.3f}, 1},
        {"four in a row, shrunk to the width", 4, aboveLabel, {1.3f, 1.3f}, 3.4f / (4 * 1.43f)},
        {"six small ones in two rows of three", 6, aboveLabel, {0.6f, 0.6f}, 1},
        {"no bounds: a row at their own size", 5, {2, 1, 0, 0}, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CountedSpots spots = LayCounted(c.count, c.area, c.size);
        ASSERT_EQ(spots.centres.size(), size_t(c.count));
        EXPECT_NEAR(spots.scale, c.scale, 1e-4f);
        std::vector<engine::Rect> laid;
        for (engine::Vector2 centre : spots.centres) laid.push_back(RectAt(centre, c.size * spots.scale));
        for (size_t i = 0; i < laid.size(); ++i) {
            // An area without a size cannot contain anything, so that case is checked just for its
            // floor, its scale and the gaps between things.
            if (c.area.width > 0) {
                EXPECT_TRUE(Within(laid[i], c.area)) << i;
            }
            EXPECT_GE(laid[i].YMin(), c.area.y - 1e-4f) << i << " stands above the area's floor";
            // The first centre belongs to the bottom row, so things at the same height have to
            // touch the floor, while a second row is merely above it.
            if (spots.centres[i].y == spots.centres[0].y) {
                EXPECT_NEAR(laid[i].YMin(), c.area.y, 1e-4f) << i << " of the bottom row rests on the area's floor";
            }
            for (size_t j = i + 1; j < laid.size(); ++j) EXPECT_FALSE(laid[i].Overlaps(laid[j])) << i << " and " << j;
        }
    }
    EXPECT_TRUE(LayCounted(0, aboveLabel, {1, 1}).centres.empty());
}

// Four things drop into the box: each lands on a place of its own, apart from the others, on the
// pan the box paints, resting on its floor and clear of the round's label, so a child sees each
// one and can count them.
class CountedOnThePanTest : public ScalesTest {
protected:
    // `pan`: the box's picture paints its pan in rows 4 to 34 and columns 3 to 61 of 64 (the rope
    // comes down into the clear half above), framed by a rim two texels wide, and the things rest
    // on the floor inside the rim, under the label; else the box has no picture, and they rest on
    // the label in its drawn rect.
    void ExpectCountedOnThePan(bool pan)
    {
        MakeScene({4, 4, 4});
        if (pan) {
            auto texture = std::make_shared<engine::Texture2D>(64, 64);
            for (int y = 4; y < 34; ++y)
                for (int x = 3; x < 61; ++x) {
                    // The rim takes rows 4, 5, 32 and 33 and columns 3, 4, 59 and 60. Its red
                    // differs from the pan's by about 53 of 255, more than the 24 that
                    // PaintedShare still takes for one colour, so the rim is found and cut away.
                    const bool rim = y < 6 || y >= 32 || x < 5 || x >= 59;
                    texture->SetPixel(x, y, rim ? engine::Color(0.63f, 0.53f, 0.5f, 1) : engine::Color(0.84f, 0.8f, 0.78f, 1));
                }
            texture->Apply();
            // Set before Start, so the controller finds the painted pan when it lays out the first
            // round.
            controller->_leftBox->GetComponent<engine::SpriteRenderer>()->SetSprite(
                engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 64));
        }
        Start();
        ASSERT_TRUE(ReachRound(0));
        // Treats an object's position as the centre of its picture, which holds for sprites with a
        // middle pivot.
        auto rectOf = [](const engine::SceneObject* o) {
            return RectAt(engine::Vector2(o->GetTransform()->Position()), FillTheRowBase::SpriteSize(o));
        };
        const engine::Vector2 centre(controller->_leftBox->GetTransform()->Position());
        // What is left inside the rim is columns 5 to 58 and rows 6 to 31, so 54 by 26 texels of
        // 64, scaled to the 3.4-unit box. That puts the pan's floor at -1.7 + 0.319 = -1.381 below
        // the box's centre line.
        const engine::Rect box = pan ? engine::Rect{centre.x - 1.7f + 3.4f * 5 / 64, centre.y - 1.7f + 3.4f * 6 / 64, 3.4f * 54 / 64,
                                                    3.4f * 26 / 64}
                                     : rectOf(controller->_leftBox.Get());
        const engine::Rect label = rectOf(controller->_boxStickers[0].Get());
        std::vector<engine::Rect> things;
        // The list can hold other objects and emptied references, so the things are picked out by
        // the name of their copies.
        for (auto& item : controller->_garbageCollectorForItems)
            if (item && item->Name() == "thing(Clone)") things.push_back(rectOf(item.Get()));
        // Stops the test here if things are missing, since the loop below would pass without
        // checking anything on an empty list.
        ASSERT_EQ(things.size(), 4u);
        // On a painted pan the things stand on the inner edge of the rim; without a picture, the
        // label's top edge carries them.
        const float floor = pan ? box.YMin() : label.YMax();
        for (size_t i = 0; i < things.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Within(things[i], box)) << (pan ? "on the pan" : "in the box");
            // Resting on the label, a thing may touch it.
            const engine::Rect inner{things[i].x + 1e-4f, things[i].y + 1e-4f, things[i].width - 2e-4f, things[i].height - 2e-4f};
            EXPECT_FALSE(inner.Overlaps(label)) << "clear of the label";
            EXPECT_NEAR(things[i].YMin(), floor, 1e-3f) << "resting on its floor";
            for (size_t j = i + 1; j < things.size(); ++j) EXPECT_FALSE(things[i].Overlaps(things[j])) << "apart from " << j;
        }
    }
};

TEST_F(CountedOnThePanTest, APanPaintedInTheLowerHalfOfItsPictureHoldsThemUnderTheLabel) { ExpectCountedOnThePan(true); }

// PaintedRect returns an empty rect when there is no sprite, so the things have to be laid out by
// the box's drawn 3.4-unit square instead.
TEST_F(CountedOnThePanTest, ABoxWithoutAPictureHoldsThemInItsDrawnRect) { ExpectCountedOnThePan(false); }

} // namespace
} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4::test
