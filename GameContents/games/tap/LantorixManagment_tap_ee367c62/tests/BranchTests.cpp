// The branches: the pools, the first dressing of the tree, the repeat limit and the safe side,
// the order of the parts, their recycling, the clearing, and the breaking branch.
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/tests/BirdTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::LantorixManagment_tap_ee367c62::test {
namespace {

using T = BranchType;

class BranchTest : public BirdTest {};

TEST_F(BranchTest, AfterInitEveryPartHasEmptyOrPlainBranchesAndAnEmptyLeftFacesAPlainRight)
{
    // Init draws from the real random source here, so the rule is tried on several seeds; each is
    // repeatable and named in a failure.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        auto* spawner = MakeSpawner(8);
        spawner->Init();
        ASSERT_EQ(spawner->leftPools.size(), 2u);
        ASSERT_EQ(spawner->rightPools.size(), 2u);
        EXPECT_EQ(spawner->leftEmptyPool->PoolList().size() >= 4u, true) << "four made ahead in every pool";
        EXPECT_EQ(spawner->currentPart.Get(), spawner->treeParts[0].Get());
        for (auto& part : spawner->treeParts) {
            auto* left = part->LeftBranch.Get();
            auto* right = part->RightBranch.Get();
            ASSERT_TRUE(left && right);
            EXPECT_TRUE(left->Type == T::Empty || left->Type == T::Default);
            EXPECT_TRUE(right->Type == T::Empty || right->Type == T::Default);
            // The rule is checked one way only: a plain left may face either kind, but an empty
            // left must face a plain right.
            if (left->Type == T::Empty) { EXPECT_EQ(right->Type, T::Default) << "a safe side on every part"; }
            EXPECT_EQ(left->GetTransform()->Parent(), part->leftPlaceholder.Get());
            EXPECT_NEAR(right->GetTransform()->Position().x, part->rightPlaceholder->Position().x, 0.01f);
            EXPECT_TRUE(left->GetSceneObject()->ActiveInHierarchy());
        }
        // Each seed's copies, spawner and parts are removed before the next tree is built, so
        // trees do not pile up in the scene.
        spawner->ClearAll();
        engine::Object::Destroy(spawner->GetSceneObject());
        for (auto& part : spawner->treeParts) engine::Object::Destroy(part->GetSceneObject());
        Step();
    }
}

// One draw: which choice, the index drawn, the kind it must give.
struct Draw {
    char choice; // 'L' left, 'R' free right, 'F' forced right
    // An index into the unlocked pools: 0 empty, 1 plain, 2 breakable, 3 spiked.
    int drawn;
    T gives;
};

struct DrawCase {
    const char* name;
    int unlocked; // 0: empty and plain; 1: breakable too; 2: spiked too
    std::vector<Draw> draws;
};

class BranchDrawTest : public BirdTest, public ::testing::WithParamInterface<DrawCase> {};

// Feeds one scripted index per call and checks both the range the spawner asked for and the kind
// it gave. The kind may differ from the index drawn, because the repeat limit can replace it after
// the draw.
TEST_P(BranchDrawTest, GivesTheKindsOfItsTable)
{
    // Without parts Init dresses nothing, so the first draw of the table is also the first one
    // counted.
    auto* spawner = MakeSpawner(0);
    Script(spawner);
    spawner->Init();
    // The order matters: the breakable pool has to be added before the spiked one for index 2 to
    // mean breakable and 3 spiked.
    if (GetParam().unlocked >= 1) spawner->AddBreakableBranch();
    if (GetParam().unlocked >= 2) spawner->AddSpikeBranch();
    int n = 0;
    for (const auto& draw : GetParam().draws) {
        script = {draw.drawn};
        // Emptied for each draw, so the size check below proves that a replaced kind comes from a
        // single draw and not from drawing again.
        ranges.clear();
        BranchState* branch = draw.choice == 'L'   ? spawner->GetRandomLeftBranch()
                              : draw.choice == 'R' ? spawner->GetRandomRightBranch()
                                                   : spawner->GetRandomRightBranch(1);
        ASSERT_EQ(ranges.size(), 1u);
        const int pools = int(spawner->rightPools.size());
        // The upper end is exclusive. With two pools the forced range is 1 to 2, which can only
        // give plain; with three or four pools it is 1 to 3, which gives plain or breakable.
        if (draw.choice == 'F') EXPECT_EQ(ranges[0], std::make_pair(1, std::min(pools, 3))) << "never empty, never spiked";
        else EXPECT_EQ(ranges[0], std::make_pair(0, pools)) << "every unlocked kind";
        EXPECT_EQ(TypeOf(branch), draw.gives) << GetParam().name << ", draw " << n;
        ++n;
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// A side may give the same kind four times in a row; the fifth becomes the next index, and the
// count starts again with that kind. For a free draw the next index wraps to 0: with two pools, 1
// becomes 2, which is past the end, so empty. For a forced draw it wraps to 1: with three pools a
// fifth plain becomes breakable, but with two pools plain is the only choice and stays.
INSTANTIATE_TEST_SUITE_P(
    Draws, BranchDrawTest,
    ::testing::Values(
        DrawCase{"FiveSameLeftDrawsGiveFourThenTheNextKind",
                 0,
                 {{'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 1, T::Default},
                  {'L', 1, T::Empty}, {'L', 1, T::Default}}},
        DrawCase{"TheNextKindWrapsToEmptyPastTheLastUnlocked",
                 2,
                 {{'L', 3, T::Spike}, {'L', 3, T::Spike}, {'L', 3, T::Spike}, {'L', 3, T::Spike}, {'L', 3, T::Empty}}},
        DrawCase{"AnotherKindInBetweenStartsTheCountAgain",
                 0,
                 {{'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 0, T::Empty},
                  {'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 1, T::Default}, {'L', 1, T::Default},
                  {'L', 1, T::Empty}}},
        DrawCase{"TheFreeRightCountsOnItsOwn",
                 1,
                 {{'R', 2, T::Breakable}, {'L', 2, T::Breakable}, {'R', 2, T::Breakable}, {'R', 2, T::Breakable},
                  {'R', 2, T::Breakable}, {'R', 2, T::Empty}}},
        DrawCase{"ForcedToPlainTheFifthPlainRightStaysAndTheNextLeftMustChange",
                 0,
                 {{'L', 0, T::Empty}, {'F', 1, T::Default}, {'F', 1, T::Default}, {'F', 1, T::Default},
                  {'F', 1, T::Default}, {'F', 1, T::Default}, {'L', 0, T::Default}}},
        DrawCase{"WithBreakableTheFifthForcedPlainGivesBreakable",
                 1,
                 {{'F', 1, T::Default}, {'F', 1, T::Default}, {'F', 1, T::Default}, {'F', 1, T::Default},
                  {'F', 1, T::Breakable}}},
        DrawCase{"WithBreakableTheFifthForcedBreakableGivesPlain",
                 2,
                 {{'F', 2, T::Breakable}, {'F', 2, T::Breakable}, {'F', 2, T::Breakable}, {'F', 2, T::Breakable},
                  {'F', 2, T::Default}}},
        DrawCase{"TheForcedAndTheFreeRightShareTheirCount",
                 1,
                 {{'R', 1, T::Default}, {'F', 1, T::Default}, {'R', 1, T::Default}, {'F', 1, T::Default},
                  {'F', 1, T::Breakable}}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(BranchTest, BeforeBreakableAFifthPlainRightOppositeAnEmptyLeftMakesTheNextPartsLeftPlain)
{
    // Plain on the right five parts in a row, the third and the fifth forced by an empty left.
    auto* spawner = MakeSpawner(6);
    Script(spawner);
    // Read in pairs, left then right, one pair for each part: 1 1, 1 1, 0 1, 1 1, 0 1, 0 0. The
    // fifth part's right is the fifth plain and has no other kind to change to. Another empty left
    // would force plain once more, so the sixth part's left becomes plain, which leaves its right
    // free to take the drawn 0.
    script = {1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0};
    spawner->Init();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(spawner->treeParts[std::size_t(i)]->RightBranch->Type, T::Default) << i;
    EXPECT_EQ(spawner->treeParts[4]->LeftBranch->Type, T::Empty);
    EXPECT_EQ(spawner->currentRightCount, 1) << "the sixth right draw counts again from an empty";
    EXPECT_EQ(spawner->treeParts[5]->LeftBranch->Type, T::Default) << "the empty drawn for it is turned to plain";
    EXPECT_EQ(spawner->treeParts[5]->RightBranch->Type, T::Empty);
}

TEST_F(BranchTest, TheCurrentPartRunsOnceThroughTheRingThenFromItsSecondPart)
{
    // The number of parts, then the index expected from each call in turn. Part 0 comes up once
    // because the ring closes from the last part to part 1; a single part has nowhere to go and
    // keeps coming back.
    const std::pair<int, std::vector<int>> rings[] = {
        {4, {0, 1, 2, 3, 1, 2, 3, 1}},
        {2, {0, 1, 1, 1}},
        {1, {0, 0, 0}},
    };
    for (const auto& [parts, order] : rings) {
        SCOPED_TRACE(parts);
        // Cleared for each ring, so the warning looked for below can only come from this spawner.
        log->Clear();
        auto* spawner = MakeSpawner(parts);
        spawner->Init();
        // GetCurrentPart moves the ring on as well as returning a part, so each call here uses up
        // one entry of the order.
        for (int expected : order) EXPECT_EQ(spawner->GetCurrentPart(), spawner->treeParts[std::size_t(expected)].Get());
        EXPECT_EQ(log->Contains("[BranchSpawner] treeParts holds 1 parts; the tree needs at least 2"), parts == 1);
    }
    auto* none = MakeSpawner(0);
    none->Init();
    EXPECT_EQ(none->GetCurrentPart(), nullptr) << "no part: nothing to land on, nothing indexed";
    // With no current part this must return without touching a part; getting past the call is the
    // check.
    none->SpawnTreePart();
}

TEST_F(BranchTest, TheRecycledPartGetsNewBranchesAtTheTopAndAPartWithoutPreviousIsNeverRecycled)
{
    auto* spawner = MakeSpawner(4);
    Script(spawner);
    // The script is still empty, so all four parts draw the low ends: left 0, empty, and forced
    // right 1, plain. Both counts stand at four afterwards, but the later draws of 3 and 2 change
    // the kind on both sides, so the repeat limit does not step in.
    spawner->Init();
    // Unlocked after Init, so the first dressing has only empty and plain branches, and the new
    // kinds can only arrive through recycling.
    spawner->AddBreakableBranch();
    spawner->AddSpikeBranch();
    // SpawnTreePart works from the part that GetCurrentPart returned last, so the two are called
    // in turn: first for part 0, then for part 1.
    auto* first = spawner->GetCurrentPart();
    spawner->SpawnTreePart();
    EXPECT_EQ(spawner->previousPart.Get(), nullptr) << "the first part recycles none";
    auto* second = spawner->GetCurrentPart();
    ASSERT_EQ(second, spawner->treeParts[1].Get());
    auto* last = spawner->treeParts[3].Get();
    // Kept before the recycling, which puts other branches in these two fields.
    BranchState* oldLeft = last->LeftBranch.Get();
    BranchState* oldRight = last->RightBranch.Get();
    // A spiked left forces a safe right: the right draw runs from plain to below spiked.
    script = {3, 2};
    // Init's draws were recorded as well. After this only the recycling's two remain: the left at
    // index 0 and the right at index 1.
    ranges.clear();
    spawner->SpawnTreePart();
    EXPECT_EQ(spawner->previousPart.Get(), last);
    EXPECT_EQ(last->LeftBranch->Type, T::Spike);
    EXPECT_EQ(last->RightBranch->Type, T::Breakable);
    ASSERT_EQ(ranges.size(), 2u);
    // All four pools are unlocked, yet the range ends below 3, which keeps a spiked right from
    // facing the spiked left.
    EXPECT_EQ(ranges[1], std::make_pair(1, 3));
    EXPECT_NEAR(last->GetTransform()->Position().y, spawner->treePartSpawn->Position().y, 0.01f) << "at the top";
    EXPECT_FALSE(oldLeft->GetSceneObject()->ActiveSelf()) << "the old branches are free again";
    EXPECT_FALSE(oldRight->GetSceneObject()->ActiveSelf());
    (void)first;
}

TEST_F(BranchTest, TheRepeatCountersSurviveClearAllAndInit)
{
    auto* spawner = MakeSpawner(2);
    Script(spawner);
    // The first play's two parts: plain left and plain right, twice.
    script = {1, 1, 1, 1};
    spawner->Init();
    EXPECT_EQ(spawner->currentLeftId, 1);
    EXPECT_EQ(spawner->currentLeftCount, 2);
    EXPECT_EQ(spawner->currentRightCount, 2);
    // Collected before ClearAll, which empties the pool lists. A Ref turns false once its object
    // is destroyed, so these can still be tested afterwards.
    std::vector<engine::Ref<BranchState>> made;
    for (auto* pool : spawner->leftPools)
        for (auto& copy : pool->PoolList()) made.push_back(copy);
    spawner->ClearAll();
    EXPECT_TRUE(spawner->leftPools.empty());
    EXPECT_TRUE(spawner->rightPools.empty());
    EXPECT_EQ(spawner->leftDefaultPool, nullptr);
    // The destruction is checked after a frame has passed.
    Step();
    for (auto& copy : made) EXPECT_FALSE(copy) << "every branch object is destroyed, also those on the parts";
    EXPECT_EQ(spawner->currentLeftCount, 2) << "kept through the restart";
    // The restart's draws continue the count: the third and fourth plain pass, the fifth changes.
    script = {1, 1, 1, 1, 1};
    // Four of the five values dress the two parts and take the left count from 2 to 4. The last is
    // left for the extra draw below, where plain, index 1, moves on to 2, past the two pools, and
    // wraps to empty.
    spawner->Init();
    EXPECT_EQ(spawner->treeParts[0]->LeftBranch->Type, T::Default);
    EXPECT_EQ(spawner->treeParts[1]->LeftBranch->Type, T::Default);
    EXPECT_EQ(spawner->currentLeftCount, 4);
    EXPECT_EQ(spawner->GetRandomLeftBranch()->Type, T::Empty) << "the fifth plain in a row, across the restart";
}

TEST_F(BranchTest, OnlyABreakableBranchWithASkeletonBreaks)
{
    auto* breakable = Blueprint("Breakable", T::Breakable);
    auto* plain = Blueprint("Plain", T::Default);
    breakable->GetSceneObject()->SetActive(true);
    plain->GetSceneObject()->SetActive(true);
    // The plain branch borrows the skeleton, so its kind is the only thing left that can stop it
    // from breaking.
    plain->animator = breakable->animator;
    breakable->OnBreak();
    EXPECT_TRUE(breakable->audioSource->IsPlaying()) << "the crack";
    plain->SetBreak();
    // Both branches share this animator, so the empty track also shows that OnBreak made its sound
    // without starting the animation.
    EXPECT_EQ(breakable->animator->GetAnimationState()->GetCurrent(0), nullptr) << "a plain branch never breaks";
    breakable->SetBreak();
    auto entry = breakable->animator->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry && entry->Animation());
    EXPECT_EQ(entry->Animation()->Name(), "break");
    EXPECT_FALSE(entry->Loop());
    breakable->animator = nullptr;
    breakable->SetBreak(); // no skeleton: nothing happens
}

} // namespace
} // namespace GameContents::LantorixManagment_tap_ee367c62::test
