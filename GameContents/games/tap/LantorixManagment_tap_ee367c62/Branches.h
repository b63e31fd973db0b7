#pragma once
// The tree of the bird game: a ring of parts, each with a branch on the left and one on the
// right, drawn at random with a limit on repeats and a safe side on every part.
#include "GameContents/kits/lantorix_kit/Pool.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagment_tap_ee367c62 {

// The branches' pool: the kit's pool in its one-template form.
template <class T>
using BirdPoolSystem = LantorixKit::Pool<T>;

enum class BranchType { Empty = 0, Default = 1, Breakable = 2, Spike = 3 };

class BranchState : public engine::Behaviour {
public:
    BranchType Type = BranchType::Empty;
    engine::Ref<engine::SkeletonGraphic> animator; // may be absent
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr breakAudio, onBreakAudio;
    std::string breakAnimName;

    template <class V>
    void Fields(V& v)
    {
        v("Type", Type)("animator", animator)("audioSource", audioSource)("breakAudio", breakAudio)("onBreakAudio", onBreakAudio)(
            "breakAnimName", breakAnimName);
    }

    // The crack as the bird lands.
    void OnBreak();
    // The break itself: only a breakable branch with a skeleton breaks.
    void SetBreak();
};

class TreePart : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftPlaceholder, rightPlaceholder;
    // The part recycled when the bird lands on this one; may be absent.
    engine::Ref<TreePart> PreviousPart;
    engine::Ref<BranchState> LeftBranch, RightBranch;

    template <class V>
    void Fields(V& v)
    {
        v("leftPlaceholder", leftPlaceholder)("rightPlaceholder", rightPlaceholder)("PreviousPart", PreviousPart);
    }

    void SetBranches(BranchState* left, BranchState* right);
    // Frees both branches in their pools.
    void RemoveBranches();
};

class BranchSpawner : public engine::Behaviour {
public:
    using Pool = BirdPoolSystem<BranchState>;

    engine::Ref<BranchState> leftEmptyBlueprint, leftDefaultBlueprint, leftBreakableBlueprint, leftSpikeBlueprint;
    engine::Ref<BranchState> rightEmptyBlueprint, rightDefaultBlueprint, rightBreakableBlueprint, rightSpikeBlueprint;
    engine::Ref<engine::Transform> treePartSpawn;
    std::vector<engine::Ref<TreePart>> treeParts;
    std::unique_ptr<Pool> leftEmptyPool, leftDefaultPool, leftBreakablePool, leftSpikePool;
    std::unique_ptr<Pool> rightEmptyPool, rightDefaultPool, rightBreakablePool, rightSpikePool;
    std::vector<Pool*> leftPools, rightPools;
    engine::Ref<TreePart> previousPart, currentPart;
    int currentLeftCount = 0, currentRightCount = 0;
    int currentLeftId = 0, currentRightId = 0;
    int currentPartId = 0;
    int poolCount = 4;
    int MaxSameId = 4;
    // Where the draws come from: the engine's random source (tests script it).
    std::function<int(int minInclusive, int maxExclusive)> randomRange;

    BranchSpawner();

    template <class V>
    void Fields(V& v)
    {
        v("leftEmptyBlueprint", leftEmptyBlueprint)("leftDefaultBlueprint", leftDefaultBlueprint)(
            "leftBreakableBlueprint", leftBreakableBlueprint)("leftSpikeBlueprint", leftSpikeBlueprint)(
            "rightEmptyBlueprint", rightEmptyBlueprint)("rightDefaultBlueprint", rightDefaultBlueprint)(
            "rightBreakableBlueprint", rightBreakableBlueprint)("rightSpikeBlueprint", rightSpikeBlueprint)(
            "treePartSpawn", treePartSpawn)("treeParts", treeParts)("poolCount", poolCount)("MaxSameId", MaxSameId);
    }

    int maxId() const { return int(treeParts.size()); }

    void Init();
    // The part of this landing; advances to the next one.
    TreePart* GetCurrentPart();
    // Gives the part passed just before new branches and puts it at the top.
    void SpawnTreePart();
    void AddBreakableBranch();
    void AddSpikeBranch();
    void ClearAll();
    void SetAllBranches();
    BranchState* GetRandomLeftBranch();
    BranchState* GetRandomRightBranch();
    // A safe right side: plain or, once unlocked, breakable.
    BranchState* GetRandomRightBranch(int begin);

private:
    static BranchState* Take(const std::vector<Pool*>& pools, int i);
    // Counts draw `i` against a side's last id and its run; true once the run is over MaxSameId.
    bool RunTooLong(int i, int& lastId, int& runCount) const;
    // A side's branch drawn from `pools`, moved on to the next kind when its run is too long.
    BranchState* DrawSide(const std::vector<Pool*>& pools, int& lastId, int& runCount);
    void DressPart(TreePart* part, bool forcedWhenUnsafe);
    bool _warned = false;
};

} // namespace GameContents::LantorixManagment_tap_ee367c62
