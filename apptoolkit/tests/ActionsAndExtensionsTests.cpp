/*
 * Runs the toolkit's routines, tweens and scene-object helpers against a live test engine and
 * checks the transforms, colours, layers and logs they leave. Routines are started on the
 * fixture's host component, so a test builds its objects, starts a routine and then drives time
 * with Step or StepUntil before reading the result. Tests that ask for screen geometry first place
 * a main camera of known size, because the expected numbers follow from it. The random seed and
 * the sorting layers are shared engine state, so the tests that depend on them set them before
 * use.
 */
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "engine/testing/MainCamera.h"
#include "apptoolkit/uikit/ActionsUtils.h"
#include "apptoolkit/uikit/extensions/AnimationDuration.h"
#include "apptoolkit/uikit/extensions/Collections.h"
#include "apptoolkit/uikit/extensions/GlidexExtension.h"
#include "apptoolkit/uikit/extensions/ListExtension.h"
#include "apptoolkit/uikit/extensions/SceneObjectExtension.h"
#include "apptoolkit/uikit/extensions/TransformExtension.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SortingLayer.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <unistd.h>
#include <map>

namespace uikit_test {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using PelloMi::ActionsUtils;
using PelloMi::SceneObjectExtension;

// Adds a host component to the base fixture, because a routine needs a component to run on. The
// host sits on its own object, so a test can destroy the object being animated and still watch the
// routine.
class HelpersTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    // A main camera at the origin whose top-right corner lies at (halfWidth, halfHeight).
    void Camera(float halfWidth, float halfHeight)
    {
        // A world unit is 100 pixels here: half sizes of 4 and 3 give an 800 x 600 screen. The
        // resolution must keep the ratio of the two half sizes, since the camera is given its half
        // height and its width follows from the aspect.
        engine::Screen::SetResolution(int(halfWidth * 200), int(halfHeight * 200));
        engine::test::MakeMainCamera({0, 0, -10}, halfHeight);
    }
    // Allows for rounding in the conversions between screen and world; exact comparison of vectors
    // is kept for values that should be assigned, not calculated.
    static bool Near(Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-4f; }
    Host* host = nullptr;
};

// Covers a duration of zero and then an even move over four frames.
TEST_F(HelpersTest, MoveOverSecondsStepsLinearlyAndLandsOnTheEnd)
{
    auto* box = SceneObject::Create("Box");
    // With a duration of 0 the object is at its goal as soon as StartRoutine returns, which is why
    // no Step stands between this call and the check.
    host->StartRoutine(ActionsUtils::MoveOverSeconds(box, {4, 8, 0}, 0));
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(4, 8, 0)); // at its first step

    box->GetTransform()->SetPosition({0, 0, 0});
    // A quarter-second frame passes before the start. The expected first entry of 0 shows that its
    // time is not counted towards the move.
    Step(1, 0.25f);
    auto run = host->StartRoutine(ActionsUtils::MoveOverSeconds(box, {4, 8, 0}, 1));
    // The position right after the start is recorded first. Four frames of 0.25 s then fill the 1
    // s duration, so x grows by 4 x 0.25 = 1 a frame. Quarters are exact in binary, which lets the
    // list be compared without a tolerance.
    std::vector<float> xs{box->GetTransform()->Position().x};
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.25f);
        xs.push_back(box->GetTransform()->Position().x);
    }
    EXPECT_THAT(xs, ::testing::ElementsAre(0, 1, 2, 3, 4));
    // The routine must end in the frame that reaches the goal, not one frame later.
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(HelpersTest, TimedRoutinesEndQuietlyWhenTheirObjectGoes)
{
    auto* box = SceneObject::Create("Box");
    auto run = host->StartRoutine(ActionsUtils::ScaleOverSeconds(box, {3, 3, 3}, 1));
    Step(20);
    // The object goes while the scaling is still under way. The routine has to notice this itself,
    // since its host lives on and would keep running it.
    engine::Object::Destroy(box);
    Step(60);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(HelpersTest, SpeedRoutines)
{
    auto* still = SceneObject::Create("Still");
    // At speed 0 the goal is not reached, so the routine goes on running without moving the
    // object. In this test it is the loss of the object that ends it.
    auto never = host->StartRoutine(ActionsUtils::MoveOverSpeed(still, {1, 0, 0}, 0));
    Step(30);
    EXPECT_TRUE(never.IsRunning());
    EXPECT_EQ(still->GetTransform()->Position(), Vector3(0, 0, 0));
    engine::Object::Destroy(still);
    Step(2);
    EXPECT_FALSE(never.IsRunning());

    auto* diver = SceneObject::Create("Diver");
    diver->GetTransform()->SetPosition({0, 2, 5});
    // The goal is built from the start: x becomes 3, y stays 2 and z goes to 0. The depth
    // therefore changes along with x, although the caller names just x.
    auto dive = host->StartRoutine(ActionsUtils::MoveByXOverSpeed(diver, 3, 2));
    Step(10);
    Vector3 mid = diver->GetTransform()->Position();
    EXPECT_GT(mid.x, 0);
    EXPECT_LT(mid.z, 5);
    // Checks that both axes advance in the same proportion: at x = 1.5, half way, z should be 5 -
    // 2.5 = 2.5.
    EXPECT_NEAR(mid.z, 5 - mid.x * 5.0f / 3.0f, 1e-3); // on the line to (3, 2, 0)
    // The frame limit bounds the wait, so that a routine that does not arrive fails the test
    // instead of hanging it. The goal is then compared exactly, so the last step must land on it
    // without overshoot.
    EXPECT_TRUE(StepUntil([&] { return !dive.IsRunning(); }, 600));
    EXPECT_EQ(diver->GetTransform()->Position(), Vector3(3, 2, 0));

    auto* walker = SceneObject::Create("Walker");
    auto walk = host->StartRoutine(ActionsUtils::MoveOverSpeed(walker, {0, 3, 0}, 6));
    EXPECT_TRUE(StepUntil([&] { return !walk.IsRunning(); }, 120));
    EXPECT_EQ(walker->GetTransform()->Position(), Vector3(0, 3, 0));
}

TEST_F(HelpersTest, FadeKeepsTheColourOfTheFirstStepAndColourRoutinesFinishExactly)
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Picture");
    auto* image = obj->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // The call passes a target alpha of 0 and no colour, so red, green and blue have to be taken
    // from the image itself. They must come through the whole fade unchanged.
    host->StartRoutine(ActionsUtils::FadeOverTime(engine::Ref<engine::Image>(image), 0, 0.5f));
    Step(10);
    EXPECT_GT(image->Color().a, 0);
    EXPECT_LT(image->Color().a, 1);
    Step(30);
    EXPECT_EQ(image->Color(), Color(0.2f, 0.4f, 0.6f, 0));

    auto* sprite = SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    // The routine gets the scene object and finds the sprite renderer on it. Unlike the fade, it
    // changes alpha together with the other channels.
    host->StartRoutine(ActionsUtils::ChangeColorOverTime(sprite->GetSceneObject(), Color(1, 0, 0, 0.5f), 0.3f));
    Step(30);
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 0.5f));
}

TEST_F(HelpersTest, WrongAnswerWiggleEndsUpright)
{
    auto* obj = SceneObject::Create("Answer");
    // The start is tilted by 30 degrees to show that the wiggle ends at 0 and not at the angle it
    // found. The first frames turn from 30 downwards, hence the range from 15 to 30.
    obj->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    host->StartRoutine(ActionsUtils::ActionWrong(host, obj));
    Step(3);
    const float turning = obj->GetTransform()->LocalEulerAngles().z;
    EXPECT_GT(turning, 15);
    EXPECT_LT(turning, 30);
    Step(40);
    // Euler angles may come back just below 360. The shift maps them around zero, so 359.999
    // becomes -0.001 and passes, where a plain comparison with 0 would fail.
    EXPECT_NEAR(std::fmod(obj->GetTransform()->LocalEulerAngles().z + 180.0f, 360.0f) - 180.0f, 0, 1e-3);

    // A null object must end the routine, not crash it.
    auto gone = host->StartRoutine(ActionsUtils::ActionWrong(host, nullptr));
    Step(1);
    EXPECT_FALSE(gone.IsRunning());
}

TEST_F(HelpersTest, ScreenGeometryFollowsTheMainCamera)
{
    Camera(4, 3);
    EXPECT_TRUE(Near(ActionsUtils::GetScreenSizeInWorldPoint(1, 1), {8, 3, 0}));
    Vector2 corner = ActionsUtils::GetScreenSizeInWorld();
    EXPECT_NEAR(corner.x, 4, 1e-4);
    EXPECT_NEAR(corner.y, 3, 1e-4);
    // Positions here are fractions of the screen: (0.5, 0.5) is its middle, which this camera has
    // at the world origin.
    Vector2 centre = ActionsUtils::GetScreenPosInWorldPoint(0.5f, 0.5f);
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(ActionsUtils::getScreenSizeInPoints(1).y, 3, 1e-4);
    // 6 world units apart over a corner height of 3 at speed 2.
    EXPECT_NEAR(ActionsUtils::GetAnimationBetweenObjects(Vector3(0, 0, 0), Vector3(0, 6, 9), 2), 1.0f, 1e-4);
}

TEST_F(HelpersTest, ChildrenColliderHitAndAnimationTime)
{
    auto* parent = SceneObject::Create("Parent");
    SceneObject::Create("A", parent->GetTransform());
    SceneObject::Create("B", parent->GetTransform());
    // The children must come in sibling order, here the order of creation, because the next checks
    // index into the list.
    auto children = ActionsUtils::ChildrenOfSceneobject(parent);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->Name(), "B");
    // Both helpers must give the same objects in the same order, so callers can use either one.
    EXPECT_EQ(ActionsUtils::GetChildrenOfSceneobject(parent), children);

    auto* area = SceneObject::Create("Area");
    // The box is centred on its object and covers -1 to 1 on both axes. The object at the origin
    // lies inside it and the one at x = 5 well outside.
    area->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    auto* inside = SceneObject::Create("Inside");
    auto* outside = SceneObject::Create("Outside");
    outside->GetTransform()->SetPosition({5, 0, 0});
    Step(1);
    EXPECT_TRUE(ActionsUtils::IsObjectInCollider(inside, area));
    EXPECT_FALSE(ActionsUtils::IsObjectInCollider(outside, area));

    auto* animator = SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    // Two clips share one name but differ in length, so the result tells which of them the lookup
    // settles on.
    animator->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
        R"({"name": "c", "clips": [{"name": "jump", "length": 1.5}, {"name": "jump", "length": 2.5}],
            "layers": [{"name": "Base", "states": [{"name": "s", "clip": "jump"}]}]})"));
    EXPECT_FLOAT_EQ(ActionsUtils::AnimationTime(animator, "jump"), 2.5f); // the last of that name
    // An unknown clip gives 0 and not an error, so a caller that waits for this time does not wait
    // at all.
    EXPECT_EQ(ActionsUtils::AnimationTime(animator, "fly"), 0.0f);
}

TEST_F(HelpersTest, LoadPngNamesTheTextureAndRefusesWhatIsNoPicture)
{
    engine::Texture2D picture(3, 2);
    picture.Fill(Color(1, 0, 0, 1));
    const auto png = picture.EncodeToPNG();
    // The two dots matter: the texture's name ends at the first one, giving "icon" and not
    // "icon.small".
    const auto path = (dataDir / "icon.small.png").string();
    // The bytes are copied by iterator range, which keeps zero bytes that a C string would end at.
    ASSERT_TRUE(engine::Files::WriteAtomic(path, std::string(png.begin(), png.end())));
    auto texture = ActionsUtils::LoadPNG(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "icon");
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);

    // A missing file and an unreadable one both give null, so callers have one failure to check.
    // The unreadable one leaves a warning as well.
    EXPECT_EQ(ActionsUtils::LoadPNG((dataDir / "missing.png").string()), nullptr);
    const auto broken = (dataDir / "broken.png").string();
    ASSERT_TRUE(engine::Files::WriteAtomic(broken, "this is not a picture"));
    EXPECT_EQ(ActionsUtils::LoadPNG(broken), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "broken.png holds no picture"));

    // Larger than any picture the app keeps (sparse: it costs no disk): refused by its size
    // before a byte is read, and kept aside.
    const auto oversized = (dataDir / "oversized.png").string();
    ASSERT_TRUE(engine::Files::WriteAtomic(oversized, std::string(png.begin(), png.end())));
    // Growing the file keeps the valid picture at its start, so its content cannot be the reason
    // for the refusal. One byte over the cap tests the limit itself.
    ASSERT_EQ(::truncate(oversized.c_str(), off_t(engine::Files::StoredPictureCap) + 1), 0);
    EXPECT_EQ(ActionsUtils::LoadPNG(oversized), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "damaged file " + oversized + " (larger than " +
                                                           std::to_string(engine::Files::StoredPictureCap) + " bytes)"));
    EXPECT_TRUE(std::filesystem::exists(oversized + ".damaged-1"));
}

// The permutations of (0, 1, 2) a shuffle gives over many runs, each about a sixth.
template <class Shuffle>
void ExpectUniform(Shuffle shuffle)
{
    // The arrangement itself is the key, so equal results of different runs are counted together.
    std::map<std::array<int, 3>, int> seen;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{0, 1, 2};
        shuffle(v);
        seen[{v[0], v[1], v[2]}]++;
    }
    // Three items have 3! = 6 arrangements, and a shuffle that cannot reach one of them fails
    // here.
    EXPECT_EQ(seen.size(), 6u);
    // The expected count is 6000 / 6 = 1000, with 200 allowed either way. Chance alone spreads the
    // counts by about 29, so a uniform shuffle stays far inside, while a clear bias does not.
    for (auto& [perm, count] : seen) EXPECT_NEAR(count, runs / 6, runs / 30);
}

TEST_F(HelpersTest, ShufflesKeepTheItemsAndAreUniform)
{
    // A fixed seed makes the counts the same in each run of the test.
    engine::Random::InitState(7);
    // The returned list is dropped here, so ShuffleList has to reorder its argument in place as
    // well.
    ExpectUniform([](std::vector<int>& v) { ActionsUtils::ShuffleList(v); });
    ExpectUniform([](std::vector<int>& v) { PelloMi::ListExtension::Shuffle(v); });
    ExpectUniform([](std::vector<int>& v) { PelloMi::Collections::Shuffle(v); });

    // Lists of 0 or 1 item draw nothing from the shared source.
    for (int size : {0, 1}) {
        std::vector<int> v(size_t(size), 5);
        // Both draws start from the same seed. If a shuffle took even one number in between, the
        // first draw would be a later number of the sequence and the two would differ.
        engine::Random::InitState(11);
        PelloMi::ListExtension::Shuffle(v);
        PelloMi::Collections::Shuffle(v);
        const float after = engine::Random::Value();
        engine::Random::InitState(11);
        EXPECT_EQ(after, engine::Random::Value());
        EXPECT_EQ(v, std::vector<int>(size_t(size), 5));
        // This call comes after both draws have been compared, so for ShuffleList just the
        // unchanged content is checked, not its use of the random source.
        EXPECT_EQ(ActionsUtils::ShuffleList(v), std::vector<int>(size_t(size), 5));
    }
    std::vector<int> original{1, 2, 3};
    auto copy = PelloMi::ListExtension::Copy(original);
    EXPECT_EQ(copy, original);
}

TEST_F(HelpersTest, SceneObjectSetters)
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("Panel");
    SceneObjectExtension::SetScale2D(obj, 2);
    // The 2D scale sets z to 0 and does not keep the 1 it had.
    EXPECT_EQ(obj->GetTransform()->LocalScale(), Vector3(2, 2, 0));
    // Setting one axis must leave the others alone: y keeps its 2 and z its 0.
    SceneObjectExtension::SetScaleX2D(obj, 3);
    EXPECT_EQ(obj->GetTransform()->LocalScale(), Vector3(3, 2, 0));
    SceneObjectExtension::SetRotation2D(obj, 45);
    EXPECT_NEAR(SceneObjectExtension::GetRotation2D(obj), 45, 1e-3);
    SceneObjectExtension::SetSize2D(obj, 30, 40);
    SceneObjectExtension::SetWidth2D(obj, 50);
    EXPECT_EQ(SceneObjectExtension::GetSize2D(obj), Vector2(50, 40));
    auto* plain = SceneObject::Create("Plain");
    // Size belongs to a RectTransform. On an object with a plain transform the setter does nothing
    // and the getter gives (0, 0), so neither needs a check by the caller.
    SceneObjectExtension::SetSize2D(plain, 30, 40);
    EXPECT_EQ(SceneObjectExtension::GetSize2D(plain), Vector2(0, 0));
    EXPECT_EQ(SceneObjectExtension::GetSpriteRenderer(plain), nullptr);
}

TEST_F(HelpersTest, RecursiveColourSkipsInactiveChildren)
{
    auto* root = SceneObject::CreateWith<engine::RectTransform>("Root");
    auto* own = root->AddComponent<engine::Image>();
    auto* active = SceneObject::CreateWith<engine::RectTransform>("Active", root->GetTransform())->AddComponent<engine::Image>();
    auto* hidden = SceneObject::CreateWith<engine::RectTransform>("Hidden", root->GetTransform());
    auto* hiddenImage = hidden->AddComponent<engine::Image>();
    // Has to happen before the recursive call, which passes over children that are inactive at
    // that moment. A child activated later keeps its old colour.
    hidden->SetActive(false);
    SceneObjectExtension::SetImageColor(root, Color::Red(), true);
    EXPECT_EQ(own->Color(), Color::Red());
    EXPECT_EQ(active->Color(), Color::Red());
    EXPECT_EQ(hiddenImage->Color(), Color::White());

    // Opacity replaces alpha and keeps the red set above. With the last argument false the change
    // stays on the root's own image.
    SceneObjectExtension::SetImageOpacity(root, 0.5f, false);
    EXPECT_EQ(own->Color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(active->Color(), Color::Red());
}

TEST_F(HelpersTest, SortingLayerOnlyForKnownNames)
{
    // Layer names are shared by the whole engine. They are reset before and after, so that neither
    // an earlier test's layers nor "Front" can affect another test.
    engine::SortingLayer::Reset();
    engine::SortingLayer::Add("Front");
    auto* obj = SceneObject::Create("Sprite");
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    auto* child = SceneObject::Create("Child", obj->GetTransform())->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(3);
    // An unknown name must leave both layer and order as they were, so a misspelt name does not
    // send the sprite back to order 0.
    SceneObjectExtension::SetSortingLayer(obj, "Nowhere", true);
    EXPECT_EQ(sprite->SortingLayerName(), "Default");
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_FALSE(SceneObjectExtension::IsSortingLayerValid("Nowhere"));
    auto* skeleton = SceneObject::Create("Skeleton", obj->GetTransform())->AddComponent<engine::SkeletonAnimation>();
    auto* particles = SceneObject::Create("Sparks", obj->GetTransform())->AddComponent<engine::ParticleSystem>();
    // The recursive call has to cover three kinds of renderer. Sprites and skeletons hold the
    // layer themselves, while a particle system keeps it in its renderer module.
    SceneObjectExtension::SetSortingLayerAndOrderInLayer(obj, "Front", 7, true);
    EXPECT_EQ(sprite->SortingLayerName(), "Front");
    EXPECT_EQ(child->SortingLayerName(), "Front");
    EXPECT_EQ(child->SortingOrder(), 7);
    EXPECT_EQ(skeleton->SortingLayerName(), "Front");
    EXPECT_EQ(skeleton->SortingOrder(), 7);
    EXPECT_EQ(particles->RendererModule().sortingLayerName, "Front");
    EXPECT_EQ(particles->RendererModule().sortingOrder, 7);
    engine::SortingLayer::Reset();
}

TEST_F(HelpersTest, WorldPositionFromTheLowerLeftCorner)
{
    Camera(5, 3); // 10 x 6 world units
    auto* obj = SceneObject::Create("Placed");
    // Coordinates count from the lower-left corner, which this camera has at (-5, -3), so (0, 0)
    // lands there. The z value is taken as a plain world depth.
    SceneObjectExtension::SetToWorldPosition(obj, Vector3(0, 0, 7));
    EXPECT_TRUE(Near(obj->GetTransform()->Position(), {-5, -3, 7}));
    // The form without z keeps the depth of 7 set above. (10, 6) is the full view size and so
    // lands on the top-right corner.
    SceneObjectExtension::SetToWorldPosition(obj, 10.0f, 6.0f);
    EXPECT_TRUE(Near(obj->GetTransform()->Position(), {5, 3, 7}));
}

TEST_F(HelpersTest, DefaultDurationClamps)
{
    Camera(5, 3); // r = 0.8 x 6 = 4.8
    // The duration is the distance in x and y divided by r, held between 0.3 and 1.8. The two
    // points here differ just in z, so the distance is 0 and the lower limit applies.
    EXPECT_FLOAT_EQ(PelloMi::AnimationDuration::GetDefault(Vector3(1, 1, 0), Vector3(1, 1, 9)), 0.3f);
    EXPECT_FLOAT_EQ(PelloMi::AnimationDuration::GetDefault(Vector3(0, 0, 0), Vector3(0, 4.8f, 0)), 1.0f);
    // 9 / 4.8 = 1.875, which the upper limit cuts to 1.8.
    EXPECT_FLOAT_EQ(PelloMi::AnimationDuration::GetDefault(Vector3(0, 0, 0), Vector3(9, 0, 0)), 1.8f);
}

TEST_F(HelpersTest, ShakeRotatesThereAndBackThenCallsBackOnce)
{
    auto* obj = SceneObject::Create("Shaken");
    int calls = 0;
    auto shake = PelloMi::TransformExtension::DoShake(obj->GetTransform(), [&](engine::Transform*) { ++calls; }, 10, 0.1f);
    // Brings angles near 360 to just below zero, so that a turn to the negative side reads as -10
    // and not 350.
    auto angle = [&] { return std::fmod(obj->GetTransform()->EulerAngles().z + 180.0f, 360.0f) - 180.0f; };
    // The duration of 0.1 s is that of one swing out from the middle, about 6 frames. The way from
    // -10 to 10 is twice as long and takes 12, and the last steps leave some frames to spare after
    // the return to 0.
    Step(6);
    EXPECT_NEAR(angle(), -10, 0.5f);
    Step(12);
    EXPECT_NEAR(angle(), 10, 0.5f);
    Step(10);
    EXPECT_NEAR(angle(), 0, 1e-3);
    EXPECT_TRUE(shake.IsCompleted());
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, ReflectionScalesUpAndBack)
{
    auto* obj = SceneObject::Create("Reflected");
    auto task = PelloMi::TransformExtension::DoReflection(obj->GetTransform(), 1, 0.5f, 20, 0.2f);
    float largest = 0;
    int frames = 0;
    // The frame limit lets a task that does not complete fail the check below instead of looping
    // for ever.
    while (!task.IsCompleted() && frames < 60) {
        Step(1);
        ++frames;
        largest = std::max(largest, obj->GetTransform()->LocalScale().x);
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NEAR(frames * kFrame, 0.2f, 2 * kFrame); // completes after the way up only
    EXPECT_NEAR(largest, 1.5f, 1e-4);
    EXPECT_NEAR(obj->GetTransform()->EulerAngles().z, 20, 1e-3);
    // The scale shrinks back after the task has completed, so code that waits for the task must
    // not expect the original size yet.
    Step(15);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 1.0f, 1e-4);
}

TEST_F(HelpersTest, DragArithmeticKeepsTheOffset)
{
    auto* obj = SceneObject::Create("Dragged");
    obj->GetTransform()->SetPosition({10, 20, 0});
    // Without a camera, screen points are world points.
    Vector2 delta = PelloMi::TransformExtension::GetTouchDeltaPosition(obj->GetTransform(), {12, 18});
    // The offset is object minus touch: (10 - 12, 20 - 18). Adding it to later touches keeps the
    // grabbed point under the finger, where moving straight to the touch would make the object
    // jump.
    EXPECT_EQ(delta, Vector2(-2, 2));
    PelloMi::TransformExtension::MoveToPosition(obj->GetTransform(), {30, 30}, delta);
    // (30, 30) plus (-2, 2) gives (28, 32).
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(28, 32, 0));
    auto* collider = obj->AddComponent<engine::BoxCollider2D>();
    PelloMi::TransformExtension::SetItemsColliderEnabled({obj->GetTransform()}, false);
    EXPECT_FALSE(collider->Enabled());
    // The list leaves out the object itself, so an object without children gives an empty one.
    EXPECT_EQ(PelloMi::TransformExtension::GetAllChildren(obj->GetTransform()).size(), 0u);
}

TEST_F(HelpersTest, GlidexTweensMoveRotateAndScaleIn2D)
{
    auto* obj = SceneObject::Create("Glider");
    auto* goal = SceneObject::Create("Goal");
    // The goal differs in z to show that the 2D move leaves depth alone: the object ends at z = 0.
    // Scale, in contrast, is taken over on all three axes.
    goal->GetTransform()->SetPosition({3, 4, 9});
    goal->GetTransform()->SetLocalScale({2, 2, 2});
    goal->GetTransform()->SetEulerAngles({0, 0, 30});
    auto move = PelloMi::GlidexExtension::DoTransform2D(obj, goal->GetTransform(), 0.5f, false, false,
                                                        engine::Ease::Linear, 0.25f);
    // Ten frames are less than the 0.25 s delay. The 40 after them cover the rest of the delay and
    // the 0.5 s of movement.
    Step(10);
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(0, 0, 0)); // still in its delay
    Step(40);
    EXPECT_TRUE(Near(obj->GetTransform()->Position(), {3, 4, 0}));
    EXPECT_TRUE(Near(obj->GetTransform()->LocalScale(), {2, 2, 2}));
    EXPECT_NEAR(obj->GetTransform()->EulerAngles().z, 30, 1e-3);
    EXPECT_FALSE(move.IsActive());

    PelloMi::GlidexExtension::DoMove2D(obj, {0, 0}, true, 1);
    Step(5);
    // Takes the object, not a tween handle, so it also stops tweens whose handle was dropped, as
    // the one above.
    PelloMi::GlidexExtension::DoKill(obj);
    // Read after the kill, so the check is that no later frame moves the object.
    const Vector3 stopped = obj->GetTransform()->Position();
    Step(10);
    EXPECT_EQ(obj->GetTransform()->Position(), stopped);
}

} // namespace
} // namespace uikit_test
