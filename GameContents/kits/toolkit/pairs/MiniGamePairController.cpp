/*
 * Plays a drag game pair by pair. Init prepares the groups and lays out the first pair; after
 * that, drop events drive everything: NextRoutine counts right drops, and the last one runs the
 * end hook and Advance, which lays out the next pair or reports completion. curGroup and curPair
 * index the groups without a check, so empty groups must be gone before play starts. inInteraction
 * is the lock that keeps a pair from being finished twice.
 */
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/utilities/ArrayExtension.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::Toolkit {

namespace {
const engine::Vector3 kSlideStart{0, 400, 0};

// Reparents first, because local position and scale are measured against the new parent. Local
// rotation is not reset here.
void PlaceUnder(engine::Transform* part, engine::Transform* parent)
{
    if (!part || !parent) return;
    part->SetParent(parent, true);
    part->SetLocalPosition(engine::Vector3::Zero());
    part->SetLocalScale(engine::Vector3::One());
}

// The piece is the holder's first child; a holder that is gone or empty gives null, which callers
// skip.
engine::Transform* PieceOf(const engine::Ref<engine::Transform>& holder)
{
    return holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
}
} // namespace

// A missing child leaves its part with no parent and no children. The count is the number of
// holders, so three holders ask for three right drops.
void MiniGamePairController::SetChildToGamePair(GamePair& pair)
{
    if (!pair.parent) return;
    auto fill = [&](PairPart& part, int index) {
        part.parent = index < pair.parent->ChildCount() ? pair.parent->GetChild(index) : nullptr;
        part.children.clear();
        if (part.parent)
            for (auto* child : part.parent->Children()) part.children.emplace_back(child);
    };
    fill(pair.dragablePart, 0);
    fill(pair.staticPart, 1);
    pair.elementsCount = int(pair.dragablePart.children.size());
}

void MiniGamePairController::Init(engine::Transform* parentForHolders, engine::Transform* parentForDragables,
                                  Callback onComplete)
{
    // The module's own Init comes first, so groups it fills in are still shuffled, cropped and
    // checked by ApplyParameters before the first pair is taken.
    Init();
    Listen(parentForHolders, parentForDragables, std::move(onComplete));
    ApplyParameters();
    StartFirstPair();
}

void MiniGamePairController::Listen(engine::Transform* parentForHolders, engine::Transform* parentForDragables,
                                    Callback onComplete)
{
    _parentForHolders = parentForHolders;
    _parentForDragables = parentForDragables;
    _onComplete = std::move(onComplete);
    if (!animationUtility) animationUtility = std::make_unique<AnimationUtility>(ContextPtr(), this);
    Context().pairs.EventOnInteraction.Add(this, &MiniGamePairController::Next);
    Context().pairs.ForceNextPair.Add(this, &MiniGamePairController::ForceNext);
}

void MiniGamePairController::StartFirstPair()
{
    if (groups.empty()) {
        // A drag game without a pair has no game in it: reported, and not completed as if played.
        inInteraction = true;
        engine::ContentFaults::Report(GetSceneObject(), "MiniGamePairController \"" + Name() + "\"", "groups", "no pair to play");
        return;
    }
    StartRoutine(TakeNewGamePair());
}

void MiniGamePairController::DropEmptyGroups()
{
    // A group without pairs (downloaded data) would stop the game on it.
    const size_t before = groups.size();
    std::erase_if(groups, [](const Group& g) { return g.gamePairs.empty(); });
    if (groups.size() != before)
        engine::Log::Warning("MiniGamePairController \"" + Name() + "\": empty groups are skipped");
}

void MiniGamePairController::OnDisable()
{
    Context().pairs.EventOnInteraction.Remove(this, &MiniGamePairController::Next);
    Context().pairs.ForceNextPair.Remove(this, &MiniGamePairController::ForceNext);
}

void MiniGamePairController::ApplyParameters()
{
    curGroup = curPair = curElem = 0;
    for (auto& group : groups) {
        for (auto& pair : group.gamePairs) {
            // Parts that already list children keep them, along with their elementsCount.
            if (pair.parent && pair.dragablePart.children.empty()) SetChildToGamePair(pair);
            const auto& shuffle = group.shuffleParams;
            auto& h = pair.dragablePart.children;
            const int n = int(h.size());
            if (shuffle.useSwapHolders) {
                // Either one shuffled permutation or a random partner for each holder.
                const bool permutation = Context().Profile().pairs.permutationSwap;
                const std::vector<int> p = permutation ? GameUtility::CreatingArrayWithShuffledIndices(n)
                                                       : std::vector<int>{};
                for (int k = 0; k < n; ++k) {
                    const int m = permutation ? p[size_t(k)] : engine::Random::Range(0, n);
                    GameUtility::SwapPositions(h[size_t(k)].Get(), h[size_t(m)].Get());
                    // Swapping the entries too keeps the list in screen order: with A at 0 and B
                    // at 100, the swap puts B at 0 and also first in the list. The position swap
                    // below leaves the list alone, so there the order of sliding in changes on
                    // screen.
                    std::swap(h[size_t(k)], h[size_t(m)]);
                }
            }
            if (shuffle.useSwapPositions)
                for (int k = 0; k < n; ++k)
                    GameUtility::SwapPositions(h[size_t(k)].Get(), h[size_t(engine::Random::Range(0, n))].Get());
        }
        // Shuffling before the crop makes the kept pairs a random choice; without it the first
        // ones stay. Keeping 2 of 5 drops three, and keeping 6 of 5 drops none.
        if (group.shuffleParams.useShuffle) ArrayExtension::ShuffleElements(group.gamePairs);
        if (group.shuffleParams.useCrop) {
            int keep = group.shuffleParams.elementsAfterCrop;
            if (keep < 1) {
                engine::Log::Warning("MiniGamePairController \"" + Name() + "\": elementsAfterCrop " +
                                     std::to_string(keep) + " keeps one pair");
                keep = 1;
            }
            if (int(group.gamePairs.size()) > keep) group.gamePairs.resize(size_t(keep));
        }
    }
    DropEmptyGroups();
}

GamePair& MiniGamePairController::SetPairsToStartPositions()
{
    // Must come before the new parts move in, or they would be destroyed too. The last pair's
    // parts go here, so a pair can be laid out only once.
    TransformExtension::DestroyChildren(_parentForHolders.Get());
    TransformExtension::DestroyChildren(_parentForDragables.Get());
    GamePair& pair = groups[size_t(curGroup)].gamePairs[size_t(curPair)];
    PlaceUnder(pair.dragablePart.parent.Get(), _parentForDragables.Get());
    PlaceUnder(pair.staticPart.parent.Get(), _parentForHolders.Get());
    return pair;
}

engine::Routine MiniGamePairController::TakeNewGamePair()
{
    engine::Ref<MiniGamePairController> self(this);
    GamePair& pair = SetPairsToStartPositions();
    // A copy, because the routine is suspended below and should not depend on the pair staying
    // where it is.
    std::vector<engine::Ref<engine::Transform>> holders = pair.dragablePart.children;
    const bool slideIn = Context().Profile().pairs.slideIn;
    for (auto& holder : holders)
        if (auto* piece = PieceOf(holder)) piece->SetLocalPosition(slideIn ? kSlideStart : engine::Vector3::Zero());
    co_await StartRoutine(ActionBeforeStartStageAsync());
    // The driver may have been destroyed during the hook, so no member is touched before this
    // check.
    if (!self || !slideIn) co_return;
    for (auto& holder : holders) {
        if (auto* piece = PieceOf(holder)) {
            auto* dragger = piece->GetSceneObject()->GetComponent<DraggerWithTarget>();
            // The pieces come to rest at their holders' origins.
            animationUtility->DoSlide(piece->GetSceneObject(), dragger, 0.7f, 0.2f, 5000, engine::Vector3::Zero(),
                                      kSlideStart);
        }
        // Staggers the slides: four holders start at about 0, 0.1, 0.2 and 0.3 s. An empty holder
        // still takes its turn.
        co_await engine::WaitForSeconds{0.1f};
        if (!self) co_return;
    }
}

void MiniGamePairController::ClearZOrder()
{
    auto& clear = Context().pairs.ActionClearZOrder;
    if (clear.Count() == 0) return;
    engine::Ref<MiniGamePairController> self(this);
    // The answer may come at the end of the frame, when the driver could be gone.
    clear.Raise([self](const std::vector<engine::Transform*>& values) {
        if (self) self->ClearAnimation(values);
    });
}

void MiniGamePairController::ClearAnimation(const std::vector<engine::Transform*>& values)
{
    for (auto* t : values)
        if (auto* image = t ? t->GetSceneObject()->GetComponent<engine::Image>() : nullptr)
            engine::DOFade(image, 0.0f, 0.3f);
}

void MiniGamePairController::Next()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(NextRoutine());
}

void MiniGamePairController::ForceNext()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ForceNextRoutine());
}

engine::Routine MiniGamePairController::NextRoutine()
{
    if (inInteraction) co_return;
    inInteraction = true;
    ++curElem;
    const auto& pair = groups[size_t(curGroup)].gamePairs[size_t(curPair)];
    // With three elements, drops one and two release the lock and the third keeps it through the
    // end hook. Drops that arrive meanwhile are not counted.
    if (curElem < pair.elementsCount) {
        inInteraction = false;
        co_return;
    }
    co_await StartRoutine(ActionBeforeEndStageAsync());
    Advance();
}

engine::Routine MiniGamePairController::ForceNextRoutine()
{
    if (inInteraction) co_return;
    inInteraction = true;
    // Skips the count but shares the lock, so a forced step and a last drop cannot both advance.
    co_await StartRoutine(ActionBeforeEndStageAsync());
    Advance();
}

void MiniGamePairController::Advance()
{
    ++curPair;
    // Groups of two and one pairs run (0,0), (0,1), (1,0), then completion.
    if (curPair == int(groups[size_t(curGroup)].gamePairs.size())) {
        ++curGroup;
        if (curGroup == int(groups.size())) {
            if (_onComplete) _onComplete();
            // Leaves the lock set, so a late drop returns before it would index past the last
            // group.
            return;
        }
        curPair = 0;
    }
    Context().pairs.OnTakeNewPair.Raise();
    // A module's routine hook runs on the driver, beside the new pair's lay-out.
    if (auto& hook = Context().pairs.OnTakeNewPairRoutine) StartRoutine(hook());
    // Not awaited: the count restarts and drops are accepted without waiting for the pieces to
    // finish sliding in.
    StartRoutine(TakeNewGamePair());
    curElem = 0;
    inInteraction = false;
}

} // namespace GameContents::Toolkit
