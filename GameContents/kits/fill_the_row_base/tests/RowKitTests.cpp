// The row games' shared pieces in the frame loop: view extents, still-object steps and their
// cancel, travel time, the any-index shuffle's draws, wobble, press pop, drawing orders, the
// input switch and the idle hand.
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace GameContents::FillTheRowBase::test {
namespace {

// Registers the anim module on the test engine's registry and turns seconds into whole frames at
// 60 a second. Frames rounds to the nearest frame, so 0.45 s gives int(27.0 + 0.5) = 27 and a
// product just below a whole number does not lose a frame.
class RowKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the next line reads the registry through the `engine`
        // member. Before `::` the same name is looked up as the namespace, so the two do not
        // clash.
        EngineTest::SetUp();
        engine::RegisterAnim(engine->GetRegistry());
    }
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }
};

TEST_F(RowKitTest, TheViewsExtentsComeFromItsTopRightCorner)
{
    // The aspect is 1600 / 1000 = 1.6. An orthographic size of 5 is half the view's height, so the
    // expected height is 10 and the width 10 * 1.6 = 16.
    engine::Screen::SetResolution(1600, 1000);
    auto* obj = engine::SceneObject::Create("Main Camera");
    obj->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The second pass hands in no camera and must give the same extents, so the function has to
    // find the scene's camera by itself.
    for (engine::Camera* given : {cam, static_cast<engine::Camera*>(nullptr)}) {
        const ViewExtents view = GetScreenToWorldCoordinates(given);
        EXPECT_NEAR(view.height, 10.0f, 1e-4f);
        EXPECT_NEAR(view.width, 16.0f, 1e-4f);
    }
    engine::Object::Destroy(obj);
    Step();
    // With the only camera destroyed there is nothing to fall back on: the height comes back as
    // zero and the log says why, instead of a crash.
    const ViewExtents none = GetScreenToWorldCoordinates(nullptr);
    EXPECT_EQ(none.height, 0.0f);
    EXPECT_TRUE(log->Contains("no camera"));
}

TEST_F(RowKitTest, TravelTimeIsThePlanarDistanceAtTenUnitsASecond)
{
    // A 3-4-5 triangle: 5 units at 10 units a second take 0.5 s.
    EXPECT_FLOAT_EQ(GetAnimationTime({0, 0, 0}, {3, 4, 0}), 0.5f);
    EXPECT_FLOAT_EQ(GetAnimationTime({1, 1, -7}, {1, 1, 30}), 0.0f) << "depth is left out";
    // The offsets are 4 and 3, hence 5; the 9 in depth would change the result if it were counted.
    EXPECT_FLOAT_EQ(PlanarDistance({-2, 0, 0}, {2, 3, 9}), 5.0f);
}

TEST_F(RowKitTest, DelayedStepsEndOnTimeAndDieByCancelOrWithTheirObject)
{
    auto* still = engine::SceneObject::Create("Controller");
    still->GetTransform()->SetPosition({1, 2, 3});
    int early = 0, late = 0;
    DelayedStep(still->GetTransform(), 0.5f, [&] { ++early; });
    DelayedStep(still->GetTransform(), 2.0f, [&] { ++late; });
    // 27 frames are short of the 30 that 0.5 s needs; the 6 frames of the next step bring the
    // total to 33, past the early step but far from the late one at 120.
    Step(Frames(0.45f));
    EXPECT_EQ(early, 0);
    Step(Frames(0.1f));
    EXPECT_EQ(early, 1);
    // The cancel comes at frame 33. Another 120 frames run the clock past the late step's due
    // time, so a count of zero means it was killed and is not merely still waiting.
    CancelSteps(still->GetTransform());
    Step(Frames(2.0f));
    EXPECT_EQ(late, 0) << "a cancel kills every pending step";
    EXPECT_FLOAT_EQ(still->GetTransform()->Position().x, 1.0f) << "the still object does not move in the plane";

    // Scheduling on the same transform again, then destroying the object before any frame runs:
    // the 60 frames that follow are twice what the step would need.
    DelayedStep(still->GetTransform(), 0.5f, [&] { ++late; });
    engine::Object::Destroy(still);
    Step(Frames(1.0f));
    EXPECT_EQ(late, 0) << "a step dies with its object";

    auto* atOrigin = engine::SceneObject::Create("Helper");
    int done = 0;
    DelayedStepToOrigin(atOrigin->GetTransform(), 0.2f, [&] { ++done; });
    Step(Frames(0.25f));
    EXPECT_EQ(done, 1);
}

TEST_F(RowKitTest, TheAnyIndexShuffleDrawsOverTheWholeRestAndKeepsThePrefix)
{
    struct Case {
        const char* name;
        size_t from;
    };
    // The second case leaves indices 0 to 2 alone and shuffles only the last three places.
    for (const Case& c : {Case{"whole list", 0}, Case{"from index 3", 3}}) {
        SCOPED_TRACE(c.name);
        // A set seed makes the 3000 draws repeatable, so the count limits below cannot fail by
        // chance from one run to the next.
        engine::Random::InitState(11);
        std::map<std::vector<int>, int> orders;
        std::vector<std::map<int, int>> at(6);
        for (int run = 0; run < 3000; ++run) {
            std::vector<int> list(6);
            std::iota(list.begin(), list.end(), 0);
            ShuffleAnyIndex(list, c.from);
            for (size_t i = 0; i < c.from; ++i) ASSERT_EQ(list[i], int(i)) << "the prefix stays";
            std::vector<int> sorted = list;
            // Sorting a copy shows that the list is still a permutation, with no element lost or
            // doubled, while `list` keeps its order for the counts.
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, std::vector<int>({0, 1, 2, 3, 4, 5}));
            ++orders[list];
            for (size_t i = 0; i < 6; ++i) ++at[i][list[i]];
        }
        // An even draw would put each element in each place about 3000 / 6 = 500 times for the
        // whole list and 3000 / 3 = 1000 times from index 3. The limit of 200 leaves room for an
        // uneven draw but catches a place that an element cannot reach.
        for (size_t i = c.from; i < 6; ++i)
            for (size_t v = c.from; v < 6; ++v) EXPECT_GT(at[i][int(v)], 200) << "every place gets every element";
        // Three free places have 3! = 6 orders, so more than 5 means every one of them turned up.
        // The whole list has 720, of which more than 300 must appear.
        EXPECT_GT(orders.size(), c.from == 0 ? 300u : 5u);
    }
    std::vector<int> empty;
    ShuffleAnyIndex(empty);
    std::vector<int> shortOne{1, 2};
    // The prefix is longer than the list here; in size_t, 2 - 3 would wrap to a huge count, so the
    // length has to be compared before any subtraction.
    ShuffleAnyIndex(shortOne, 3);
    EXPECT_EQ(shortOne, std::vector<int>({1, 2})) << "a list shorter than its prefix is left alone";
}

TEST_F(RowKitTest, TheWobbleTurnsBackToItsStartThenCallsOn)
{
    auto* piece = engine::SceneObject::Create("Piece");
    piece->GetTransform()->SetEulerAngles({0, 0, 30});
    bool then = false;
    Wobble(piece->GetTransform(), [&] { then = true; });
    // The checkpoints lie at 0.15, 0.45 and 0.65 s: from 30 degrees the piece goes to 20, across
    // to 40 and back to 30. The callback must still be silent at the second one, although the turn
    // passes through the start angle on its way.
    Step(Frames(0.15f));
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 20.0f, 1.0f);
    Step(Frames(0.3f));
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 40.0f, 1.0f);
    EXPECT_FALSE(then);
    Step(Frames(0.2f));
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 30.0f, 1.0f);
    EXPECT_TRUE(then);
}

TEST_F(RowKitTest, TheShakeGoesOutTwiceAsFarBackAndRestsWithTheColliderOffMeanwhile)
{
    struct Case {
        const char* form;
        bool turns;
        float rest, by;
    };
    // The turn goes 30, 35, 20, 30 and the slide 2, 2.5, 1, 2: out by `by`, back by twice that on
    // the other side, then to rest.
    for (const Case& c : {Case{"turn", true, 30, 5}, Case{"slide", false, 2, 0.5f}}) {
        SCOPED_TRACE(c.form);
        auto* piece = engine::SceneObject::Create("Piece");
        auto* collider = piece->AddComponent<engine::BoxCollider2D>();
        auto* t = piece->GetTransform();
        if (c.turns) t->SetLocalEulerAngles({0, 0, c.rest});
        else t->SetPosition({c.rest, 1, 3});
        // Reads whichever value the form moves, the z angle or the x position, so both forms share
        // the same checks.
        auto value = [&] { return c.turns ? t->LocalEulerAngles().z : t->Position().x; };
        ShakeWithColliderOff(piece, c.turns ? ShakeTurn(piece, c.rest, c.by) : ShakeSlide(piece, c.by));
        // Checked before any frame has run: the collider must go off in the call itself, not with
        // the first tween update.
        EXPECT_FALSE(collider->Enabled());
        Step(Frames(0.15f));
        EXPECT_NEAR(value(), c.rest + c.by, 0.05f);
        Step(Frames(0.3f));
        EXPECT_NEAR(value(), c.rest - 2 * c.by, 0.05f);
        EXPECT_FALSE(collider->Enabled());
        Step(Frames(0.2f));
        EXPECT_NEAR(value(), c.rest, 1e-3f);
        EXPECT_TRUE(collider->Enabled()) << "the collider is back once the shake has ended";
        if (!c.turns) {
            EXPECT_FLOAT_EQ(t->Position().y, 1.0f);
            EXPECT_FLOAT_EQ(t->Position().z, 0.0f) << "the slide keeps its height and goes to depth 0";
        }
        engine::Object::Destroy(piece);
        Step();
    }
}

TEST_F(RowKitTest, ThePressPopKillsTheMoveGrowsAndSettles)
{
    auto* piece = engine::SceneObject::Create("Piece");
    piece->GetTransform()->SetEulerAngles({0, 0, 15});
    engine::DOMove(piece->GetTransform(), {5, 0, 0}, 1.0f);
    Step(Frames(0.2f));
    // Taken while the one-second move is under way. The pop's checks end 0.5 s into that move, so
    // an unkilled move would still be carrying the piece towards 5 and x would differ.
    const float x = piece->GetTransform()->Position().x;
    PressPop(piece->GetTransform(), 0.934f, 0);
    Step(Frames(0.1f));
    // The pop peaks about 0.05 above the resting scale it was given, 0.934 + 0.05 = 0.984, and by
    // then the 15 degree tilt is gone too.
    EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 0.984f, 0.01f);
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 0.0f, 0.5f);
    Step(Frames(0.2f));
    EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 0.934f, 1e-3f);
    EXPECT_FLOAT_EQ(piece->GetTransform()->Position().x, x) << "the move it was on is killed";
}

TEST_F(RowKitTest, LayersSetTheOwnAndThePictureSprite)
{
    auto* piece = engine::SceneObject::Create("Piece");
    auto* own = piece->AddComponent<engine::SpriteRenderer>();
    auto* child = engine::SceneObject::Create("Picture", piece->GetTransform());
    auto* picture = child->AddComponent<engine::SpriteRenderer>();
    // The first number goes to the child's picture and the second to the piece's own sprite. The
    // readers run the other way round: FirstLayer gives the own sprite's order, SecondLayer the
    // picture's.
    SetLayers(piece, 99, 98);
    EXPECT_EQ(own->SortingOrder(), 98);
    EXPECT_EQ(picture->SortingOrder(), 99);
    EXPECT_EQ(FirstLayer(piece), 98);
    EXPECT_EQ(SecondLayer(piece), 99);
    ShowOwnSprite(piece, false);
    EXPECT_FALSE(own->Enabled());
    EXPECT_TRUE(picture->Enabled());

    auto* bare = engine::SceneObject::Create("Bare");
    SetLayers(bare, 1, 2); // nothing to set, nothing breaks
    // With no sprite to read, the second argument comes back as the answer.
    EXPECT_EQ(FirstLayer(bare, -1), -1);
    SetLayers(nullptr, 1, 2);
}

TEST_F(RowKitTest, PartsOfAPieceAreFoundByPathAndNoneForWhatIsNotThere)
{
    auto* piece = engine::SceneObject::Create("Piece");
    piece->GetTransform()->SetPosition({3, -2, 0});
    auto* own = piece->AddComponent<engine::SpriteRenderer>();
    auto* top = engine::SceneObject::Create("top", piece->GetTransform());
    auto* cover = engine::SceneObject::Create("cover", top->GetTransform());
    EXPECT_EQ(ChildAt(piece, "top"), top);
    EXPECT_EQ(ChildAt(piece, "top/cover"), cover) << "a path reaches below the first level";
    EXPECT_EQ(ChildAt(piece, "cover"), nullptr) << "only direct children by a bare name";
    EXPECT_EQ(ChildAt(nullptr, "top"), nullptr);
    EXPECT_EQ(OwnSpriteOf(piece), own);
    EXPECT_EQ(OwnSpriteOf(top), nullptr);
    EXPECT_EQ(OwnSpriteOf(nullptr), nullptr);
    // The children are never moved, so `cover` shares the piece's world position while its local
    // one is zero; that tells the two readings apart.
    EXPECT_EQ(WorldPositionOf(piece), engine::Vector3(3, -2, 0));
    EXPECT_EQ(WorldPositionOf(cover), engine::Vector3(3, -2, 0)) << "the world position, not the local one";
    EXPECT_EQ(WorldPositionOf(nullptr), engine::Vector3{});
}

TEST_F(RowKitTest, InputSwitchAndIdleHand)
{
    auto* events = engine::SceneObject::Create("EventSystem");
    EnableTouch(events, false);
    EXPECT_FALSE(events->ActiveSelf());
    EnableTouch(events, true);
    EXPECT_TRUE(events->ActiveSelf());
    EnableTouch(nullptr, true);

    auto* cursor = engine::SceneObject::Create("Cursor");
    // The hand starts on an inactive cursor, so ShowAt has to activate the object as well as place
    // it.
    cursor->SetActive(false);
    IdleHand hand(cursor);
    EXPECT_FALSE(hand.Shown());
    hand.ShowAt({2, 3, 0});
    EXPECT_TRUE(hand.Shown());
    EXPECT_EQ(cursor->GetTransform()->Position(), engine::Vector3(2, 3, 0));
    EXPECT_FALSE(hand.Play("tap")) << "no skeleton, nothing played";
    hand.Hide();
    EXPECT_FALSE(hand.Shown());
    // A hand without a cursor must take Show quietly and go on reporting that nothing is shown.
    IdleHand none;
    none.Show();
    EXPECT_FALSE(none.Shown());
}

} // namespace
} // namespace GameContents::FillTheRowBase::test
