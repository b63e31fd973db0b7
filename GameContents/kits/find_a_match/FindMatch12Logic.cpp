/*
 * Runs a game in which items are asked one after another in list order, while a cloud shows the
 * picture of the one asked. Init readies the items and starts LoadSingle, which grows the cloud. A
 * tap runs the item's action: it calls the hide callback, plays the reaction and reports back when
 * that is over. Next then advances `current` and either loads again or ends the level, and a
 * profile setting decides which part of the cloud moves.
 */
#include "GameContents/kits/find_a_match/FindMatch12Logic.h"

#include "GameContents/kits/find_a_match/TapReactions.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;

namespace {
bool LettersForm(Toolkit::ModuleContext& context) { return context.Profile().families.Get<FindMatch12Settings>().lettersForm; }
} // namespace

void FindMatch12TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    if (hideSingle) hideSingle();
    engine::Ref<FindMatch12TapAction> self(this);
    // Read before the animation, because the action may be gone when the completion runs.
    const bool letters = LettersForm(Context());
    // `_id` 2 plays entry 7. It is not the scene's `id` field, which this method does not use.
    PlayThen(controller.Get(), 5 + _id, [self, unblocking, end, letters] {
        // Both callbacks run before the check of `self`, so the game goes on even if the item was
        // destroyed during its animation.
        if (unblocking) unblocking();
        if (end) end();
        if (!self) return;
        // The letters form's item cannot be tapped again: its trigger goes with the action.
        if (letters) Toolkit::GameUtility::Destroy(self->GetComponent<engine::EventTrigger>());
        engine::Object::Destroy(self.Get());
    }, 0, "FindMatch12TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch12Logic::Init()
{
    Toolkit::ModuleContext& context = Context();
    context.voice.ActionPlayMessage.Raise(task, false, [] {});
    // Empty references go first, so the count, the ids and the unchecked accesses below agree:
    // five entries with one empty give n = 4 and ids 0 to 3.
    std::erase_if(tapActions, [](const engine::Ref<FindMatch12TapAction>& a) { return !a; });
    const int n = int(tapActions.size());
    if (n == 0) {
        engine::Log::Warning("\"" + Name() + "\": no tap items; the level ends");
        EndGameLevel();
        co_return;
    }
    // An empty voice list is accepted without a warning; only a partly filled one is reported.
    if (!tasks.empty() && int(tasks.size()) < n)
        engine::Log::Warning("\"" + Name() + "\": " + std::to_string(tasks.size()) + " voices for " +
                             std::to_string(n) + " items; the items past them are found without one");
    // Always in the items' own order, whatever shuffleRequired says.
    indeces = Toolkit::GameUtility::CreatingArrayWithIndices(n);
    for (int i = 0; i < n; ++i) {
        context.hints.AddSingleTarget(tapActions[size_t(i)]->GetTransform());
        tapActions[size_t(i)]->Init(this, i);
    }
    // Both counters are set before LoadSingle starts, since it looks up the current action.
    current = 0;
    actionsLength = n;
    StartRoutine(LoadSingle());
}

engine::Routine FindMatch12Logic::LoadSingle()
{
    Context().tap.ActionLoadCloud.Raise();
    const bool letters = LettersForm(Context());
    if (letters) Toolkit::GameUtility::PlayAudioClip2D(Context(), bubbleIn);
    if (auto* asked = currentAction(); asked && cloudImage) {
        cloudImage->SetSprite(asked->GetCloudIcon());
        cloudImage->SetNativeSize();
    }
    if (letters && cloudImage)
        engine::DOScale(cloudImage->GetTransform(), 1.0f, cloudAnimationDuration).SetEase(engine::Ease::OutBack);
    // In the letters form this has a visible effect only for the first item: HideSingle leaves the
    // cloud at scale 1.
    if (cloudTransform) engine::DOScale(cloudTransform.Get(), 1.0f, cloudAnimationDuration).SetEase(engine::Ease::OutBack);
    co_return;
}

engine::Routine FindMatch12Logic::HideSingle()
{
    if (LettersForm(Context())) {
        // Only the picture goes; the cloud stays for the next item.
        if (cloudImage)
            engine::DOScale(cloudImage->GetTransform(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
        Toolkit::GameUtility::PlayAudioClip2D(Context(), bubbleOut);
    } else if (cloudTransform) engine::DOScale(cloudTransform.Get(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
    // A list shorter than the items leaves the later ones without a voice.
    if (auto clip = ClipAt(tasks, current)) Toolkit::GameUtility::PlayAudioClip2D(Context(), clip);
    co_return;
}

void FindMatch12Logic::Next()
{
    // With three items, `current` 1 and 2 load another item and 3 ends the level.
    ++current;
    if (current < actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    // The final animation starts and the step ends in the same frame.
    Play(controller.Get(), 2);
    // In the other form HideSingle has already shrunk the cloud.
    if (LettersForm(Context()) && cloudTransform)
        engine::DOScale(cloudTransform.Get(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
    EndGameLevel();
}

} // namespace GameContents::FindAMatch
