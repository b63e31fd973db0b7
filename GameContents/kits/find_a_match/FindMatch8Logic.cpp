#include "GameContents/kits/find_a_match/FindMatch8Logic.h"

#include "GameContents/kits/find_a_match/HintTargetTag.h"
#include "GameContents/kits/find_a_match/TapCloud.h"
#include "GameContents/kits/find_a_match/TapReactions.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {
bool WholeCloudScales(const Toolkit::ModuleContext& context)
{
    return context.Profile().families.Get<FindMatch8Settings>().wholeCloudScales;
}
} // namespace

void FindMatch8TapAction::Awake()
{
    // The marked point is looked up once, as an editor would fill it in.
    if (!target) target = Toolkit::TransformExtension::GetTransformOfChildWithComponent<HintTargetTag>(this);
}

engine::Transform* FindMatch8TapAction::HintPoint() const { return target ? target.Get() : GetTransform(); }

const std::shared_ptr<engine::Sprite>& FindMatch8TapAction::GetCloudIcon()
{
    if (!WholeCloudScales(Context())) Context().hints.AddSingleTarget(HintPoint());
    return sprite;
}

void FindMatch8TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    const bool staysOpen = !WholeCloudScales(Context());
    if (staysOpen) Context().hints.RemoveSingleTarget(HintPoint());
    if (hideSingle) hideSingle();
    engine::Ref<FindMatch8TapAction> self(this);
    PlayThen(controller.Get(), 0, [self, unblocking, end, staysOpen] {
        // A found item no longer answers pointer events.
        if (self && staysOpen)
            if (auto* trigger = self->GetComponent<engine::EventTrigger>()) trigger->Clear();
        if (unblocking) unblocking();
        if (end) end();
    }, 0, "FindMatch8TapAction \"" + Name() + "\"");
    Queue(controller.Get(), 1);
}

engine::Routine FindMatch8Logic::Init()
{
    Toolkit::ModuleContext& context = Context();
    // The staying-frame form restarts the hand's wait as it opens; the whole-cloud form opens as
    // the toolkit's tap step does and leaves a paused hand paused until the first tap test.
    if (!WholeCloudScales(context)) context.hints.ResetTime();
    context.voice.ActionPlayMessage.Raise(task, false, [] {});
    if (WholeCloudScales(context)) {
        // Every item is a hint target from the start.
        if (Number(HintOn::Target)) StartRoutine(LoadSingle());
        co_return;
    }
    // Each item registers its hint point only while it is asked.
    if (Number(HintOn::Nothing)) StartRoutine(LoadSingle());
}

engine::Routine FindMatch8Logic::LoadSingle()
{
    Toolkit::ModuleContext& context = Context();
    const size_t asked = size_t(Asked());
    std::function<std::shared_ptr<engine::Sprite>()> icon;
    if (asked < tapActions.size() && tapActions[asked]) {
        engine::Ref<FindMatch8TapAction> item = tapActions[asked];
        icon = [item] { return item ? item->GetCloudIcon() : nullptr; };
    }
    TapCloud::Load(context, WholeCloudScales(context), clipAppear, icon, cloudTransform.Get(), cloudImage.Get(),
                   cloudAnimationDuration);
    co_return;
}

engine::Routine FindMatch8Logic::HideSingle()
{
    TapCloud::Hide(Context(), WholeCloudScales(Context()), clipDisappear, cloudTransform.Get(), cloudImage.Get(),
                   cloudAnimationDuration);
    co_return;
}

} // namespace GameContents::FindAMatch
