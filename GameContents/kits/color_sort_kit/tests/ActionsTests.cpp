// The timed action helpers: the timed routines' first step and exact end, duration 0, the
// speed moves' ends, the wobble, the move-duration rule, the screen conversions, the clip
// length by name, the picture loader's refusals and the shuffles.
#include "GameContents/kits/color_sort_kit/Actions.h"
#include "GameContents/kits/color_sort_kit/RandomItem.h"
#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/image/ImageEncoder.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <numeric>
#include <set>

namespace GameContents::ColorSortKit::test {
namespace {

class ActionsTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        MakeStage();
        runner = engine::SceneObject::Create("Runner")->AddComponent<engine::Behaviour>();
        thing = engine::SceneObject::Create("Thing")->GetTransform();
    }
    engine::Behaviour* runner = nullptr;
    engine::Transform* thing = nullptr;
};

// The first step shows the start; the end lands exactly; 0 s sets the target at once.
TEST_F(ActionsTest, TimedRoutines)
{
    runner->StartRoutine(Actions::MoveOverSeconds(thing, {100, 50, 3}, 1.0f));
    EXPECT_EQ(thing->Position(), engine::Vector3(0, 0, 0));
    Seconds(0.5f);
    EXPECT_NEAR(thing->Position().x, 50.0f, 2.0f);
    Seconds(0.6f);
    EXPECT_EQ(thing->Position(), engine::Vector3(100, 50, 3));
    runner->StartRoutine(Actions::ScaleOverSeconds(thing, {2, 2, 2}, 0.0f));
    EXPECT_EQ(thing->LocalScale(), engine::Vector3(2, 2, 2));
    runner->StartRoutine(Actions::RotateOverSeconds(thing, 90.0f, 0.5f));
    Seconds(0.6f);
    EXPECT_NEAR(thing->LocalEulerAngles().z, 90.0f, 0.01f);
    auto* image = Rect("Image", canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
    runner->StartRoutine(Actions::FadeOverTime(image, 0.25f, 0.5f));
    runner->StartRoutine(Actions::ChangeColorOverTime(image, engine::Color(1, 0, 0, 0.25f), 0.5f));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.25f);
    EXPECT_FLOAT_EQ(image->Color().g, 0.0f);
    // Away from the origin the interpolation at its end misses by a rounding step ((1 - 1) + 1e-8
    // is 1e-8, 1 + (1e-8 - 1) is 0): the end is the target itself.
    const engine::Vector3 from{1, 1, 1}, to{0.1f, 1e-8f, 0};
    thing->SetPosition(from);
    thing->SetLocalScale(from);
    runner->StartRoutine(Actions::MoveOverSeconds(thing, to, 0.5f));
    runner->StartRoutine(Actions::ScaleOverSeconds(thing, to, 0.5f));
    auto* rect = Rect("Slid", canvas, {1, 1});
    runner->StartRoutine(Actions::MoveOverSecondsByRectTransform(rect, to, 0.5f));
    auto* faded = Rect("Faded", canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
    runner->StartRoutine(Actions::FadeOverTime(faded, 1e-8f, 0.5f));
    auto* tinted = Rect("Tinted", canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
    runner->StartRoutine(Actions::ChangeColorOverTime(tinted, engine::Color(1e-8f, 1, 1, 1), 0.5f));
    Seconds(0.6f);
    // Compared exactly, component by component (the vectors' own equality allows a tolerance).
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(thing->Position()[i], to[i]) << i;
        EXPECT_EQ(thing->LocalScale()[i], to[i]) << i;
    }
    EXPECT_EQ(rect->AnchoredPosition().x, to.x);
    EXPECT_EQ(rect->AnchoredPosition().y, to.y);
    EXPECT_EQ(faded->Color().a, 1e-8f);
    EXPECT_EQ(tinted->Color().r, 1e-8f);
    // An object that goes ends the routine quietly, at the next step and not at its time's end.
    auto* gone = engine::SceneObject::Create("Gone")->GetTransform();
    auto handle = runner->StartRoutine(Actions::MoveOverSeconds(gone, {10, 0, 0}, 1.0f));
    Seconds(0.1f);
    ASSERT_TRUE(handle.IsRunning());
    engine::Object::Destroy(gone->GetSceneObject());
    Seconds(0.1f);
    EXPECT_FALSE(handle.IsRunning()) << "it ended with its object";
}

// The speed moves: to z 0, and by x until x is reached even while z still moves.
TEST_F(ActionsTest, SpeedMoves)
{
    runner->StartRoutine(Actions::MoveOverSpeed(thing, {10, 0, 5}, 20.0f));
    Seconds(0.3f);
    EXPECT_NEAR(thing->Position().x, 6.0f, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(thing->Position(), engine::Vector3(10, 0, 0));
    auto* other = engine::SceneObject::Create("Other")->GetTransform();
    other->SetPosition({0, 0, 4});
    runner->StartRoutine(Actions::MoveByXOverSpeed(other, 3.0f, 20.0f));
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(other->Position().x, 3.0f);
    EXPECT_NEAR(other->Position().z, 0.0f, 1e-3) << "towards z 0 on the way";
    // At x already: it ends at once, z left where it is.
    other->SetPosition({3, 0, 4});
    runner->StartRoutine(Actions::MoveByXOverSpeed(other, 3.0f, 20.0f));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(other->Position().z, 4.0f);
}

// The wobble: 15, -15, 15, 0 degrees, 0.6 s in all.
TEST_F(ActionsTest, Wobble)
{
    runner->StartRoutine(Actions::ActionWrong(runner, thing));
    Seconds(0.05f);
    EXPECT_GT(thing->LocalEulerAngles().z, 3.0f) << "up towards 15";
    Seconds(0.2f);
    EXPECT_GT(thing->LocalEulerAngles().z, 340.0f) << "down past 0 towards -15";
    Seconds(0.4f);
    EXPECT_NEAR(thing->LocalEulerAngles().z, 0.0f, 0.01f);
}

// Durations and the screen: distance ÷ the corner's y (5.4) ÷ speed, z ignored; only x doubled.
TEST_F(ActionsTest, DurationsAndScreen)
{
    EXPECT_FLOAT_EQ(Actions::GetAnimationBetweenObjects({0, 0, 0}, {3, 4, 99}, camera, 2.0f), 5.0f / 5.4f / 2.0f);
    const auto corner = Actions::GetScreenSizeInWorld(camera);
    EXPECT_NEAR(corner.y, 5.4f, 1e-4);
    EXPECT_NEAR(corner.x, 5.4f * 1.6f, 1e-4);
    const auto p = Actions::GetScreenSizeInWorldPoint(1, 1, camera);
    EXPECT_NEAR(p.x, 2 * corner.x, 1e-4);
    EXPECT_NEAR(p.y, corner.y, 1e-4);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_NEAR(Actions::getScreenSizeInPoints(camera, 0.5f).y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(Actions::AnimationTime(nullptr, "none"), 0.0f);
    // The last clip of the name counts; a name no clip has gives 0.
    auto* animator = engine::SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->layers.emplace_back();
    for (auto [name, length] : {std::pair{"Jump", 1.0f}, {"Spin", 2.0f}, {"Jump", 3.0f}, {"Wave", 4.0f}}) {
        engine::AnimatorState state;
        state.name = name;
        state.clip = std::make_shared<engine::AnimationClip>(name, length);
        controller->layers.back().states.push_back(state);
    }
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_FLOAT_EQ(Actions::AnimationTime(animator, "Spin"), 2.0f);
    EXPECT_FLOAT_EQ(Actions::AnimationTime(animator, "Jump"), 3.0f);
    EXPECT_FLOAT_EQ(Actions::AnimationTime(animator, "Run"), 0.0f);
    EXPECT_EQ(Actions::ConvertV3ToV2({1, 2, 3}), engine::Vector2(1, 2));
    auto* parent = engine::SceneObject::Create("Parent");
    engine::SceneObject::Create("C0", parent->GetTransform());
    engine::SceneObject::Create("C1", parent->GetTransform());
    auto children = Actions::GetChildrenOfSceneobject(parent);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->Name(), "C1");
}

// The picture loader: none for a missing file, none (said) for bytes that are no picture, the
// picture's size for a PNG.
TEST_F(ActionsTest, LoadPNG)
{
    EXPECT_EQ(Actions::LoadPNG(dataDir / "missing.png"), nullptr);
    {
        std::ofstream(dataDir / "broken.png", std::ios::binary) << "not a picture";
    }
    EXPECT_EQ(Actions::LoadPNG(dataDir / "broken.png"), nullptr);
    EXPECT_TRUE(log->Contains("is no picture"));
    engine::Texture2D source(3, 2);
    const auto bytes = source.EncodeToPNG();
    {
        std::ofstream out(dataDir / "good.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    auto loaded = Actions::LoadPNG(dataDir / "good.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    // Larger than any picture the app keeps (sparse: it costs no disk): refused by its size
    // before a byte is read, and kept aside.
    std::filesystem::copy_file(dataDir / "good.png", dataDir / "oversized.png");
    ASSERT_EQ(::truncate((dataDir / "oversized.png").c_str(), off_t(engine::Files::StoredPictureCap) + 1), 0);
    EXPECT_EQ(Actions::LoadPNG(dataDir / "oversized.png"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "damaged file " + (dataDir / "oversized.png").string() + " (larger than " +
                                                           std::to_string(engine::Files::StoredPictureCap) + " bytes)"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "oversized.png.damaged-1"));
}

// The shuffles: one element stays; every order of three turns up; the random item stays in the
// list and an empty list gives the default, said.
TEST_F(ActionsTest, Shuffles)
{
    std::vector<int> one{7};
    EXPECT_EQ(Actions::ShuffleList(one), std::vector<int>{7});
    std::set<std::vector<int>> orders;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> list{1, 2, 3};
        orders.insert(Actions::ShuffleList(list));
    }
    EXPECT_EQ(orders.size(), 6u);
    for (int i = 0; i < 20; ++i) {
        const int v = RandomItem(std::vector<int>{4, 5});
        EXPECT_TRUE(v == 4 || v == 5);
    }
    EXPECT_EQ(RandomItem(std::vector<int>{}), 0);
    EXPECT_TRUE(log->Contains("the list is empty"));
}

} // namespace
} // namespace GameContents::ColorSortKit::test
