/*
 * Runs an endless guessing game in turns. Init checks the scene's data, makes the pictures
 * transparent and starts LoadSingle, which draws a character, a picture set and an order, and
 * gives each item its picture and id. A right tap sends the picture flying through TapAction,
 * HideSingle sinks the character, and Next starts the following turn. `indeces` and `random`
 * together name the object the character holds, so they must stay unchanged from LoadSingle until
 * HideSingle has read them.
 */
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {
// Where a character waits before it rises and where it sinks to, relative to its resting place at
// local zero.
const engine::Vector3 kBelow{0, -500, 0};
} // namespace

void FindMatch10TapAction::SetSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    blocked = false;
    canTap = true;
    // No picture has index -1, so the item cannot match until Init gives it its id for the turn.
    _id = -1;
    if (image) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    // TapAction gives a flown item its parent back but does not move it home; this line does, at
    // the start of the next turn.
    GetTransform()->SetLocalPosition(engine::Vector3::Zero());
}

void FindMatch10TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    engine::Transform* self = GetTransform();
    // Remembered before the item moves under `zOrder`, since the old parent could not be found
    // afterwards.
    parent = self->Parent();
    if (zOrder) self->SetParent(zOrder.Get(), true);
    if (hideSingle) hideSingle();
    engine::Ref<FindMatch10TapAction> ref(this);
    // Without an end point the item flies to where it already is, so the 0.5 s still pass and the
    // callbacks still come.
    const engine::Vector3 to = endPoint ? endPoint->Position() : self->Position();
    // The callbacks run even if the item is gone by then; only the return to its parent needs the
    // item.
    engine::DOMove(self, to, 0.5f).OnComplete([ref, unblocking, end] {
        if (unblocking) unblocking();
        if (end) end();
        if (ref && ref->parent) ref->GetTransform()->SetParent(ref->parent.Get(), true);
    });
}

bool FindMatch10TapAction::CheckTap()
{
    auto* step = dynamic_cast<FindMatch10Logic*>(Single.Get());
    if (!step || !Context().Profile().families.Get<FindMatch10Settings>().wrongReaction)
        return StandardSingleTapAction::CheckTap();
    // Comes before the blocked check, so a tap on a blocked item also restarts the hint time.
    Context().hints.ResetTime();
    if (blocked) return false;
    if (step->current == _id) return true;
    step->Wrong();
    return false;
}

const FindMatch10Settings& FindMatch10Logic::Settings()
{
    return Context().Profile().families.Get<FindMatch10Settings>();
}

void FindMatch10Logic::SetBlocker(bool active)
{
    if (Settings().roundBlocker && blocker) blocker->SetActive(active);
}

void FindMatch10Logic::Wrong()
{
    if (auto* table = animationController.Get()) {
        table->SetAnimation(7, nullptr, 0);
        table->AddAnimation(5, 0);
    }
}

// Returns the first reason found, and Init puts it into the warning. LoadSingle and Init's fade
// set-up index and dereference this data unchecked and rely on these tests. The item count must be
// exactly three, while extra sets or pictures do no harm because they are never drawn.
std::string FindMatch10Logic::CheckData() const
{
    if (graphics.empty()) return "no characters";
    for (const auto& graphic : graphics) {
        if (!graphic) return "a character is missing";
        // A short animation table is no reason to stop: the table skips, with a line, an entry it lacks.
        if (!graphic->GetSceneObject()->GetComponent<Toolkit::DynamicAnimationController>() ||
            !graphic->GetSceneObject()->GetComponent<Toolkit::BaseAttachmentController>())
            return "character \"" + graphic->Name() + "\" lacks its animation table or attachment switcher";
    }
    if (int(tapActions.size()) != kItems) return std::to_string(tapActions.size()) + " items instead of three";
    for (const auto& action : tapActions)
        if (!action || !action->GetTransform()->Parent()) return "an item is missing or has no place";
    if (int(spriteArrays.size()) < kSets) return std::to_string(spriteArrays.size()) + " picture sets instead of six";
    for (const auto& set : spriteArrays)
        if (int(set.Sprites.size()) < kItems) return "a picture set has fewer than three pictures";
    return {};
}

engine::Routine FindMatch10Logic::Init()
{
    // Raised before the data check, so the task is announced even when the step then ends at once.
    Context().voice.ActionPlayMessage.Raise(task, Settings().taskWaits, [] {});
    if (const std::string why = CheckData(); !why.empty()) {
        // Downloaded data the turns cannot be drawn from would fail in the middle of a turn.
        engine::Log::Warning("FindMatch10Logic \"" + Name() + "\": " + why + "; the step ends");
        EndGameLevel();
        co_return;
    }
    // `current` never reaches it: the turns go on for good.
    actionsLength = -1;
    for (auto& action : tapActions)
        if (action->image) {
            // Only the alpha changes, which keeps the picture's tint for the fade-in.
            engine::Color c = action->image->Color();
            c.a = 0;
            action->image->SetColor(c);
        }
    StartRoutine(LoadSingle());
}

void FindMatch10Logic::Next()
{
    ++current;
    // LoadSingle overwrites `current` with the new draw, so the increment above lasts only until
    // the turn is set up.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(LoadSingle());
}

// The attachments lie in blocks of three, one block per set: picture 2 of set 4 is 2 + 3 * 4 = 14,
// and the numbers run from 0 to 17.
int FindMatch10Logic::Attachment() const { return (indeces.empty() ? 0 : indeces[0]) + kItems * random; }

engine::Routine FindMatch10Logic::Fade(float value)
{
    engine::Ref<FindMatch10Logic> self(this);
    co_await engine::WaitForSeconds{1.0f};
    // The step may have been destroyed during the wait, so the reference is tested before any
    // member is touched.
    if (!self) co_return;
    for (auto& action : tapActions)
        if (action && action->image) engine::DOFade(action->image.Get(), value, 0.3f);
}

engine::Routine FindMatch10Logic::LoadSingle()
{
    engine::Ref<FindMatch10Logic> self(this);
    // HideSingle needs 2 s of waiting and 0.5 s of sinking, also 2.5 s, so a turn started no
    // earlier than the hiding finds the old character down.
    co_await engine::WaitForSeconds{2.5f};
    if (!self) co_return;
    Toolkit::ModuleContext& context = Context();
    context.tap.ActionLoadCloud.Raise();
    const int n = int(tapActions.size());
    indeces = GameUtility::CreatingArrayWithShuffledIndices(n);
    currentSkeleton = graphics[size_t(engine::Random::Range(0, int(graphics.size())))];
    auto* character = currentSkeleton->GetSceneObject();
    animationController = character->GetComponent<Toolkit::DynamicAnimationController>();
    attachmentController = character->GetComponent<Toolkit::BaseAttachmentController>();
    engine::Transform* moved = currentSkeleton->GetTransform();
    engine::DOLocalMove(moved, kBelow, 0).OnComplete([self, moved] {
        if (!self) return;
        moved->GetSceneObject()->SetActive(true);
        engine::DOLocalMove(moved, engine::Vector3::Zero(), 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (!self) return;
            if (self->attachmentController) self->attachmentController->Show(self->Attachment());
            if (auto* table = self->animationController.Get()) {
                table->SetAnimation(2, nullptr, 0.95f);
                table->SetAnimation(6, nullptr, 0);
                for (int entry : {5, 0, 1}) table->AddAnimation(entry, 0);
            }
        });
        // Fade waits 1 s, so the pictures appear about half a second after the character's 0.5 s
        // rise has ended.
        self->StartRoutine(self->Fade(1));
    });
    // Drawn after the rise is set up but well before it ends, so the Show call there already reads
    // this turn's set.
    random = engine::Random::Range(0, kSets);
    // The hand shows item 0, the picture of the character's object, wherever the swaps put it.
    context.hints.ClearTargetsQueue();
    context.hints.AddSingleTarget(tapActions[0]->GetTransform());
    // Item 0 is the right one in every turn. With `indeces` {2, 0, 1}, `current` is 2 and item 0
    // gets picture 2 and id 2, while the others get 0 and 1.
    current = indeces[0];
    for (int i = 0; i < n; ++i) {
        FindMatch10TapAction* action = tapActions[size_t(i)].Get();
        // SetSprite must come before Init, because it resets the id that Init hands out.
        action->SetSprite(spriteArrays[size_t(random)].Sprites[size_t(indeces[size_t(i)])]);
        action->Init(this, indeces[size_t(i)]);
        // The places are swapped, not the items, and each item follows its parent. A draw may pick
        // the item itself, which leaves it where it is.
        GameUtility::SwapPositions(action->GetTransform()->Parent(),
                                   tapActions[size_t(engine::Random::Range(0, n))]->GetTransform()->Parent());
    }
    if (!Settings().roundBlocker) co_return;
    // The cover stays on while the pictures are still transparent and comes off about when their
    // fade-in starts.
    co_await engine::WaitForSeconds{1.0f};
    if (self) SetBlocker(false);
}

engine::Routine FindMatch10Logic::HideSingle()
{
    engine::Ref<FindMatch10Logic> self(this);
    if (auto* table = animationController.Get()) {
        table->SetAnimation(3, nullptr, 0);
        table->SetAnimation(2, nullptr, 0);
    }
    SetBlocker(true);
    StartRoutine(Fade(0));
    co_await engine::WaitForSeconds{2.0f};
    if (!self || !currentSkeleton) co_return;
    // The number and the switcher are copied before the sinking starts, since the next turn may
    // replace the members by the time it ends. Hiding must undo what this turn showed.
    const int shown = Attachment();
    engine::Ref<Toolkit::BaseAttachmentController> switcher = attachmentController;
    engine::DOLocalMove(currentSkeleton->GetTransform(), kBelow, 0.5f).SetEase(engine::Ease::InBack).OnComplete(
        [switcher, shown] {
            if (switcher) switcher->Hide(shown);
        });
}

} // namespace GameContents::FindAMatch
