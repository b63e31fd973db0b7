/*
 * Checks the toolkit's small helpers: unit conversion, array indexing, null handling, parenting,
 * clip playback and shared routines. The pure helpers use plain tests without a fixture, while
 * those that need a scene, a context or running frames go through the KitTest fixture and advance
 * time with Step. The later tests also cover lifetimes, namely what remains of a clip after its
 * release and of a routine after a scene change.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/utilities/ArrayExtension.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/ObjectExtension.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace GameContents::Toolkit::test {
namespace {

using ::testing::ElementsAre;

TEST(TimeUnits, MillisecondsAndSeconds)
{
    EXPECT_FLOAT_EQ(VectorExtension::ToSeconds(1500), 1.5f);
    // The fraction is cut toward zero: 1.9 ms gives 1 and -1.9 ms gives -1, where rounding down
    // would give -2.
    EXPECT_EQ(VectorExtension::ToMilliseconds(0.0019f), 1);
    EXPECT_EQ(VectorExtension::ToMilliseconds(-0.0019f), -1);
}

TEST(Arrays, IndexHelpers)
{
    std::vector<int> three{10, 11, 12};
    // The index wraps around the length: 7 modulo 3 is 1, which holds 11.
    EXPECT_EQ(ArrayExtension::GetLooped(three, 7), 11);
    std::vector<int> grid(12);
    for (int i = 0; i < 12; ++i) grid[size_t(i)] = i;
    // A flat array read as rows of four: row 2, column 1 is 2 * 4 + 1 = 9, and each cell holds its
    // own index.
    EXPECT_EQ(ArrayExtension::GetLined(grid, 2, 1, 4), 9);
    EXPECT_THAT(ArrayExtension::Add(std::vector<int>{}, 5), ElementsAre(5));
    // The arguments are a start and a length, not a start and an end: two items from index 3.
    EXPECT_THAT(ArrayExtension::SubArray(grid, 3, 2), ElementsAre(3, 4));
    EXPECT_THAT(ArrayExtension::AddRange(three, {1}), ElementsAre(10, 11, 12, 1));
}

TEST(Arrays, ShuffledIndicesHoldEachIndexOnce)
{
    // A fixed seed makes the shuffles repeatable from run to run.
    engine::Random::InitState(3);
    EXPECT_THAT(GameUtility::CreatingArrayWithShuffledIndices(1), ElementsAre(0));
    for (int length : {0, 2, 5, 17}) {
        auto shuffled = GameUtility::CreatingArrayWithShuffledIndices(length);
        // Sorting removes the order, so the comparison fails on a lost or doubled index but
        // accepts any permutation, including the empty one for length 0.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, GameUtility::CreatingArrayWithIndices(length)) << length;
    }
}

TEST(Objects, IfNotNullCallsOnlyOnAnObject)
{
    int value = 4;
    int* some = &value;
    int* none = nullptr;
    int calls = 0;
    ObjectExtension::IfNotNull(none, [&](int*) { ++calls; });
    ObjectExtension::IfNotNull(some, [&](int*) { ++calls; });
    EXPECT_EQ(calls, 1);
    // Without a fallback the result comes back as an optional, which compares directly with a
    // plain value and is empty for a null pointer.
    EXPECT_EQ(ObjectExtension::IfNotNull(some, [](int* p) { return *p * 2; }), 8);
    EXPECT_FALSE(ObjectExtension::IfNotNull(none, [](int* p) { return *p; }).has_value());
    // The fallback may be a value or a callable. The main lambda dereferences its pointer, so it
    // must not run for null.
    EXPECT_EQ(ObjectExtension::IfNotNull(none, [](int* p) { return *p; }, 7), 7);
    EXPECT_EQ(ObjectExtension::IfNotNull(none, [](int* p) { return *p; }, [] { return 9; }), 9);
}

class UtilityTest : public KitTest {
protected:
    // What the routines count lives as long as the fixture: a routine still held when the test
    // body ends runs once more in the tear-down's frame.
    int frames = 0, again = 0;
};

TEST_F(UtilityTest, SetParentTransformPutsTheObjectAtTheOriginWithUnitScale)
{
    auto* where = engine::SceneObject::Create("Where");
    where->GetTransform()->SetPosition({5, 5, 0});
    auto* whom = engine::SceneObject::Create("Whom");
    // The scale of 3 and the parent's place away from the origin make both resets visible in the
    // local values.
    whom->GetTransform()->SetLocalScale({3, 3, 3});
    TransformExtension::SetParentTransform(whom->GetTransform(), where->GetTransform());
    EXPECT_EQ(whom->GetTransform()->Parent(), where->GetTransform());
    EXPECT_EQ(whom->GetTransform()->LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(whom->GetTransform()->LocalScale(), engine::Vector3::One());
}

TEST_F(UtilityTest, SoundHelpersSkipMissingClipsAndForgetReleasedOnes)
{
    EXPECT_EQ(GameUtility::PlayAudioClip2D(*context, nullptr), -1);
    EXPECT_EQ(GameUtility::ReplayLastAudioClip2D(*context), -1);
    {
        // The clip pointer lives in this inner block so that the test holds no reference once the
        // resources are cleared below.
        auto clip = Clip("tap", 0.2f);
        const int id = GameUtility::PlayAudioClip2D(*context, clip);
        EXPECT_NE(id, -1);
        EXPECT_TRUE(GameUtility::IsAudioClipCodePlaying(*context, id));
        EXPECT_EQ(GameUtility::PlayAudioClip2D(*context, nullptr), -1);
        EXPECT_EQ(context->lastPlayedClip.lock(), clip) << "a missing clip leaves the last one";
        GameUtility::StopAudioClip2D(*context, id);
        EXPECT_FALSE(GameUtility::IsAudioClipCodePlaying(*context, id));
    }
    // The context keeps the last clip through a weak pointer, so after this release there is
    // nothing left to replay and the result is -1, as before the first play.
    engine::AudioResources::Clear(true);
    Step(1);
    EXPECT_EQ(GameUtility::ReplayLastAudioClip2D(*context), -1);
    EXPECT_FALSE(GameUtility::IsAudioClipCodePlaying(*context, 12345));
}

// Never finishes by itself: it counts once per frame until its holder stops it. The coroutine
// keeps just the pointer, so the counter must outlive the routine.
engine::Routine Count(int* frames)
{
    for (;;) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(UtilityTest, SharedRoutinesOutliveTheirStarterButNotTheScene)
{
    engine->GetRegistry().RegisterScene("Next", [](engine::Scene&) {});
    auto* starter = engine::SceneObject::Create("Starter");
    (void)starter;
    // The routine is begun through the context and not on the starter object, so destroying the
    // starter leaves the count running.
    context->Begin(Count(&frames));
    engine::Object::Destroy(starter);
    Step(5);
    EXPECT_GE(frames, 5);
    engine::SceneManager::LoadScene("Next");
    Step(2);
    // Read two frames after the load request, so counts made while the scene is changing do not
    // matter. From here the number must stand still.
    const int atUnload = frames;
    Step(5);
    EXPECT_EQ(frames, atUnload);
    context->Begin(Count(&again));
    Step(2);
    EXPECT_GE(again, 2) << "the next routine gets a new holder";
}

} // namespace
} // namespace GameContents::Toolkit::test
