#pragma once
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::Toolkit {

struct ShuffleParam {
    bool useSwapPositions = false;
    bool useSwapHolders = false;
    bool useShuffle = false;
    bool useCrop = false;
    int elementsAfterCrop = 0;

    template <class V>
    void Fields(V& v)
    {
        v("useSwapPositions", useSwapPositions)("useSwapHolders", useSwapHolders)("useShuffle", useShuffle)(
            "useCrop", useCrop)("elementsAfterCrop", elementsAfterCrop);
    }
};

// A part of a pair: its root and the root's direct children in order.
struct PairPart {
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<engine::Transform>> children;

    template <class V>
    void Fields(V& v)
    {
        v("parent", parent)("children", children);
    }
};
using DragablePart = PairPart;
using StaticPart = PairPart;

// One screen of a pair game: child 0 of `parent` holds the holders of the pieces, child 1 the
// targets.
struct GamePair {
    engine::Ref<engine::Transform> parent;
    int elementsCount = 0;
    DragablePart dragablePart;
    StaticPart staticPart;

    template <class V>
    void Fields(V& v)
    {
        v("parent", parent)("elementsCount", elementsCount)("dragablePart", dragablePart)("staticPart", staticPart);
    }
};

struct Group {
    ShuffleParam shuffleParams;
    std::vector<GamePair> gamePairs;

    template <class V>
    void Fields(V& v)
    {
        v("shuffleParams", shuffleParams)("gamePairs", gamePairs);
    }
};

// Drives a drag game as a series of pairs in groups: lays out a pair, slides its pieces in,
// counts the right drops and moves on; a module derives it and supplies the two stage hooks.
class MiniGamePairController : public ToolkitBehaviour {
public:
    std::vector<Group> groups;

    template <class V>
    void Fields(V& v)
    {
        v("groups", groups);
    }

    void Init(engine::Transform* parentForHolders, engine::Transform* parentForDragables, Callback onComplete);
    // Fills a pair's parts and count from its root's children.
    static void SetChildToGamePair(GamePair& pair);

    int CurrentGroup() const { return curGroup; }
    int CurrentPair() const { return curPair; }
    int RightDrops() const { return curElem; }
    bool InInteraction() const { return inInteraction; }

    // Where the module clears its drag layer: every enabled drag layer hands what it holds to
    // ClearAnimation and removes it at the end of the frame. Nothing without a drag layer.
    void ClearZOrder();

protected:
    // Fades each cleared piece's image out over 0.3 s.
    virtual void ClearAnimation(const std::vector<engine::Transform*>& values);
    virtual void Init() {}
    virtual engine::Routine TakeNewGamePair();
    virtual engine::Routine ActionBeforeEndStageAsync() = 0;
    virtual engine::Routine ActionBeforeStartStageAsync() = 0;

    // The pieces of Init for a driver that starts in its own way: keeps the holders and the
    // completion, hears the drop events; skips empty groups; takes the first pair (or completes
    // at once without any).
    void Listen(engine::Transform* parentForHolders, engine::Transform* parentForDragables, Callback onComplete);
    void DropEmptyGroups();
    void StartFirstPair();

    GamePair& SetPairsToStartPositions();
    void Next();
    void ForceNext();
    void OnDisable() override;

    engine::Ref<engine::Transform> _parentForHolders;
    engine::Ref<engine::Transform> _parentForDragables;
    int curGroup = 0;
    int curPair = 0;
    int curElem = 0;
    Callback _onComplete;
    bool inInteraction = false;
    std::unique_ptr<AnimationUtility> animationUtility;

private:
    void ApplyParameters();
    engine::Routine NextRoutine();
    engine::Routine ForceNextRoutine();
    void Advance();
};

} // namespace GameContents::Toolkit
