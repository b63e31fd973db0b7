/*
 * Keeps the tree's parts supplied with branches: Init builds one pool per side and kind and
 * dresses the parts, then GetCurrentPart picks the part of a landing and SpawnTreePart redresses
 * and lifts the part linked behind it. SpawnTreePart works from the currentPart that
 * GetCurrentPart stored, so it has to be called after it. Draws go through the lists leftPools and
 * rightPools, where the position in the list is the id used for counting repeats. The left branch
 * is drawn first, because it decides whether the right one must be safe.
 */
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Branches.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagment_tap_ee367c62 {

// BranchState ---------------------------------------------------------------------------------

void BranchState::OnBreak()
{
    if (auto* source = audioSource.Get(); source && onBreakAudio) source->PlayOneShot(onBreakAudio);
}

void BranchState::SetBreak()
{
    // A branch of another kind, or one without a skeleton, leaves here before the sound, so it
    // stays silent too.
    auto* graphic = animator.Get();
    if (Type != BranchType::Breakable || !graphic) return;
    if (auto* source = audioSource.Get(); source && breakAudio) source->PlayOneShot(breakAudio);
    if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    graphic->Initialize(true);
    // The state is asked for again because Initialize rebuilds the skeleton; a pointer taken
    // before it could be stale.
    if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, breakAnimName, false);
}

// TreePart ------------------------------------------------------------------------------------

namespace {
void Seat(BranchState* branch, engine::Transform* at)
{
    // A null branch (nothing drawn) or a missing placeholder leaves that side as it is.
    if (!branch || !at) return;
    branch->GetTransform()->SetParent(at);
    branch->GetTransform()->SetPosition(at->Position());
}
} // namespace

void TreePart::SetBranches(BranchState* left, BranchState* right)
{
    LeftBranch = left;
    RightBranch = right;
    Seat(left, leftPlaceholder.Get());
    Seat(right, rightPlaceholder.Get());
}

// The references stay set until SetBranches replaces them, so this must run before the new
// branches are seated; run afterwards, it would switch the new ones off.
void TreePart::RemoveBranches()
{
    if (auto* left = LeftBranch.Get()) left->GetSceneObject()->SetActive(false);
    if (auto* right = RightBranch.Get()) right->GetSceneObject()->SetActive(false);
}

// BranchSpawner -------------------------------------------------------------------------------

BranchSpawner::BranchSpawner()
    : randomRange([](int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); })
{
}

void BranchSpawner::Init()
{
    auto* parent = GetTransform();
    const std::pair<std::unique_ptr<Pool>*, engine::Ref<BranchState>*> pools[] = {
        {&leftEmptyPool, &leftEmptyBlueprint},         {&leftDefaultPool, &leftDefaultBlueprint},
        {&leftBreakablePool, &leftBreakableBlueprint}, {&leftSpikePool, &leftSpikeBlueprint},
        {&rightEmptyPool, &rightEmptyBlueprint},       {&rightDefaultPool, &rightDefaultBlueprint},
        {&rightBreakablePool, &rightBreakableBlueprint}, {&rightSpikePool, &rightSpikeBlueprint},
    };
    for (auto [pool, blueprint] : pools) *pool = std::make_unique<Pool>(blueprint->Get(), poolCount, parent);
    // Id 0 is empty and id 1 is plain. Assigning the lists afresh also drops the breakable and
    // spike entries of an earlier play, whose pools were just replaced.
    leftPools = {leftEmptyPool.get(), leftDefaultPool.get()};
    rightPools = {rightEmptyPool.get(), rightDefaultPool.get()};
    if (maxId() < 2 && !_warned) {
        // The ring starts again at its second part; with fewer the first part serves again.
        _warned = true;
        engine::Log::Warning("[BranchSpawner] treeParts holds " + std::to_string(maxId()) +
                             " parts; the tree needs at least 2");
    }
    currentPartId = 0;
    currentPart = treeParts.empty() ? nullptr : treeParts[0].Get();
    SetAllBranches();
}

void BranchSpawner::SetAllBranches()
{
    for (auto& ref : treeParts) DressPart(ref.Get(), false);
}

void BranchSpawner::DressPart(TreePart* part, bool forcedWhenUnsafe)
{
    // A null left branch counts as empty, so the right side is then drawn from id 1 up and cannot
    // be empty. A left spike forces the same only when the caller asks for it.
    if (!part) return;
    auto* left = GetRandomLeftBranch();
    const BranchType type = left ? left->Type : BranchType::Empty;
    const bool unsafe = type == BranchType::Empty || (forcedWhenUnsafe && type == BranchType::Spike);
    auto* right = unsafe ? GetRandomRightBranch(1) : GetRandomRightBranch();
    part->SetBranches(left, right);
}

TreePart* BranchSpawner::GetCurrentPart()
{
    // With 5 parts the landings go 0, 1, 2, 3, 4, 1, 2 and so on: part 0 serves once after Init
    // and is then left out of the ring.
    if (currentPartId >= maxId()) currentPartId = maxId() >= 2 ? 1 : 0;
    currentPart = currentPartId < maxId() ? treeParts[std::size_t(currentPartId)].Get() : nullptr;
    ++currentPartId;
    return currentPart.Get();
}

void BranchSpawner::SpawnTreePart()
{
    auto* current = currentPart.Get();
    previousPart = current ? current->PreviousPart.Get() : nullptr;
    auto* part = previousPart.Get();
    // A part without a PreviousPart, such as one at the start of the tree, recycles nothing.
    if (!part) return;
    part->RemoveBranches();
    DressPart(part, true);
    if (auto* spawn = treePartSpawn.Get()) part->GetTransform()->SetPosition(spawn->Position());
}

void BranchSpawner::AddBreakableBranch()
{
    // Breakable has to be added before spike: it then gets id 2, the highest id the safe right
    // draw accepts.
    leftPools.push_back(leftBreakablePool.get());
    rightPools.push_back(rightBreakablePool.get());
}

void BranchSpawner::AddSpikeBranch()
{
    leftPools.push_back(leftSpikePool.get());
    rightPools.push_back(rightSpikePool.get());
}

void BranchSpawner::ClearAll()
{
    // The lists hold raw pointers into the pools, so they are emptied before the pools are
    // destroyed.
    leftPools.clear();
    rightPools.clear();
    for (auto* pool : {&leftEmptyPool, &leftDefaultPool, &leftBreakablePool, &leftSpikePool, &rightEmptyPool,
                       &rightDefaultPool, &rightBreakablePool, &rightSpikePool}) {
        if (*pool) (*pool)->Clear();
        pool->reset();
    }
}

BranchState* BranchSpawner::Take(const std::vector<Pool*>& pools, int i)
{
    if (i < 0 || std::size_t(i) >= pools.size() || !pools[std::size_t(i)]) return nullptr;
    return pools[std::size_t(i)]->GetFreeElement();
}

// Updates the run as well as testing it, so it must be called once per draw. With MaxSameId 4, the
// fifth equal id in a row makes the count 5 and returns true.
bool BranchSpawner::RunTooLong(int i, int& lastId, int& runCount) const
{
    runCount = i == lastId ? runCount + 1 : 1;
    lastId = i;
    return runCount > MaxSameId;
}

BranchState* BranchSpawner::DrawSide(const std::vector<Pool*>& pools, int& lastId, int& runCount)
{
    const int count = int(pools.size());
    int i = randomRange(0, count);
    if (RunTooLong(i, lastId, runCount)) {
        runCount = 1;
        // The next id replaces the repeated one and wraps at the end: with two pools, a fifth 1
        // becomes 0. The moved id starts a run of its own at 1.
        i = i + 1 >= count ? 0 : i + 1;
        lastId = i;
    }
    return Take(pools, i);
}

BranchState* BranchSpawner::GetRandomLeftBranch() { return DrawSide(leftPools, currentLeftId, currentLeftCount); }

BranchState* BranchSpawner::GetRandomRightBranch() { return DrawSide(rightPools, currentRightId, currentRightCount); }

BranchState* BranchSpawner::GetRandomRightBranch(int begin)
{
    // The upper bound is exclusive, so capping it at 3 keeps id 3, the spike, out. With begin 1,
    // two pools give only id 1, and three or four give 1 or 2.
    const int top = std::min(int(rightPools.size()), 3);
    int i = randomRange(begin, top);
    if (RunTooLong(i, currentRightId, currentRightCount)) {
        // The count of 5 set here makes the next left draw too long if it repeats the left side's
        // last id, so that draw moves on; a different id simply starts a new run.
        if (rightPools.size() == 2) {
            // Only plain is safe on the right: the next left branch must change instead.
            currentLeftCount = MaxSameId + 1;
        } else {
            currentRightCount = 1;
            i = i + 1 >= top ? begin : i + 1;
            currentRightId = i;
        }
    }
    return Take(rightPools, i);
}

} // namespace GameContents::LantorixManagment_tap_ee367c62
