/*
 * Shows the asked item's picture in a cloud and takes it away when the item is found, in one of
 * three forms chosen by the module's profile. Two forms leave the cloud's movement to TapCloud and
 * the advance to the base step. The form under the blocker handles hiding and advancing itself: it
 * raises the blocker on hiding and lowers it on the next load, so those two calls must alternate.
 * The tap action is separate from the cloud and may also empty the item's trigger.
 */
#include "GameContents/kits/find_a_match/FindMatch3Logic.h"

#include "GameContents/kits/find_a_match/TapCloud.h"
#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"

namespace GameContents::FindAMatch {

using Toolkit::BlockerTag;
using Toolkit::Callback;
using Cloud = FindMatch3Settings::Cloud;
using EmptyTriggers = FindMatch3Settings::EmptyTriggers;

namespace {
const FindMatch3Settings& Settings(const Toolkit::ModuleContext& context)
{
    return context.Profile().families.Get<FindMatch3Settings>();
}
} // namespace

void FindMatch3TapAction::EmptyTrigger()
{
    // The trigger component stays on the object and only its entries go.
    if (auto* trigger = GetComponent<engine::EventTrigger>()) trigger->Clear();
    else engine::Log::Warning("FindMatch3TapAction \"" + Name() + "\": no pointer-event trigger to empty");
}

void FindMatch3TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    // Read once at the tap, so the completion needs no context from an action that may be gone.
    const EmptyTriggers when = Settings(Context()).emptyTriggers;
    if (hideSingle) hideSingle();
    if (when == EmptyTriggers::AtTap) EmptyTrigger();
    engine::Ref<FindMatch3TapAction> self(this);
    PlayThen(controller.Get(), indexOfAction, [self, when, unblocking, end] {
        // The trigger is emptied before unblocking, so the found item does not answer when input
        // returns.
        if (self && when == EmptyTriggers::OnCompletion) self->EmptyTrigger();
        if (unblocking) unblocking();
        if (end) end();
    }, 0, "FindMatch3TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch3Logic::LoadSingle()
{
    Toolkit::ModuleContext& context = Context();
    const Cloud form = Settings(context).cloud;
    const bool underBlocker = form == Cloud::StayingUnderBlocker;
    if (underBlocker) {
        // Leaving here, past the last item, keeps the blocker up and the hints as they were.
        if (current >= actionsLength) co_return;
        // Input reaches the items again; the hand waits until the cloud has grown.
        BlockerTag::SetInstanceActive(context, false);
        context.hints.Wait(true);
    }
    // The cast turns a negative index into a huge one, so the single bounds test below rejects
    // both ends.
    const size_t asked = size_t(Asked());
    std::function<std::shared_ptr<engine::Sprite>()> icon;
    if (asked < tapActions.size() && tapActions[asked]) {
        engine::Ref<FindMatch3TapAction> item = tapActions[asked];
        // The picture is looked up when the function is called, and an item destroyed by then
        // gives null.
        icon = [item] { return item ? item->GetCloudIcon() : nullptr; };
    }
    // The form under the blocker sounds its one `clip` where the other staying form sounds its appearing clip.
    engine::Tween grow = TapCloud::Load(context, form == Cloud::Whole, underBlocker ? clip : clipAppear, icon,
                                        cloudTransform.Get(), cloudImage.Get(), cloudAnimationDuration);
    if (underBlocker) {
        // A weak pointer, so the tween's callback does not keep the module's context alive.
        std::weak_ptr<Toolkit::ModuleContext> weak = ContextPtr();
        auto resume = [weak] {
            if (auto c = weak.lock()) c->hints.Wait(false);
        };
        // With no running tween there is no completion to wait for, so the hints are released at
        // once; otherwise they would stay held.
        if (grow.IsActive()) grow.OnComplete(resume);
        else resume();
    }
    co_return;
}

engine::Routine FindMatch3Logic::HideSingle()
{
    Toolkit::ModuleContext& context = Context();
    const Cloud form = Settings(context).cloud;
    if (form == Cloud::StayingUnderBlocker) {
        // Input stays blocked until the next item loads.
        BlockerTag::SetInstanceActive(context, true);
        // Only the picture shrinks; the cloud itself waits for Next to find that no items are
        // left.
        if (cloudImage)
            engine::DOScale(cloudImage->GetTransform(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
        co_return;
    }
    TapCloud::Hide(context, form == Cloud::Whole, clipDisappear, cloudTransform.Get(), cloudImage.Get(),
                   cloudAnimationDuration);
    co_return;
}

void FindMatch3Logic::Next()
{
    // `current` is advanced below only for the blocker form; the base step handles the other two.
    if (Settings(Context()).cloud != Cloud::StayingUnderBlocker) {
        FindMatchTapStep::Next();
        return;
    }
    ++current;
    if (current != actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    // The cloud goes with the last item; the step does not wait for it.
    if (cloudTransform) engine::DOScale(cloudTransform.Get(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
    EndGameLevel();
}

} // namespace GameContents::FindAMatch
