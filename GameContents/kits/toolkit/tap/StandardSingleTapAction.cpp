/*
 * Ties an item to its place in the step and turns its right tap into a reaction followed by the
 * step's move to the next item. Init() stores the step and place, CheckTap() compares that place
 * with the step's current one, and Tap() locks the item for good and calls the form of TapAction()
 * that the module's profile selects.
 */
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::Toolkit {

void StandardSingleTapAction::Init(SingleTapLogicElementBase* single, int id)
{
    Single = single;
    _id = id;
    InitAnimation();
}

void StandardSingleTapAction::InitAnimation()
{
    if (!Context().Profile().tap.fadeInAtBinding) return;
    engine::Transform* t = GetTransform();
    if (t->ChildCount() < 2) return;
    if (auto* image = t->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>())
        engine::DOFade(image, 1.0f, 0.3f);
}

bool StandardSingleTapAction::CheckTap()
{
    if (Context().Profile().tap.checkTapLogsId) engine::Log::Info(std::to_string(_id) + " id");
    if (Context().Profile().tap.checkTapResetsHints) Context().hints.ResetTime();
    return !blocked && Single && Single->current == _id;
}

void StandardSingleTapAction::Tap(Callback unblocking)
{
    if (blocked) return;
    // Set before the reaction starts, so a tap that comes while it plays fails CheckTap().
    blocked = true;
    canTap = true;
    engine::Ref<SingleTapLogicElementBase> single = Single;
    if (Context().Profile().tap.handOver == TapSettings::HandOver::TwoCallbacks) {
        // The item hides on its own object (its hiding stops with it) and the step goes on in
        // the same call, so the next item loads as this one leaves.
        engine::Ref<StandardSingleTapAction> self(this);
        TapAction(std::move(unblocking), [self, single] {
            if (self && single && self->GetSceneObject()->ActiveInHierarchy()) self->StartRoutine(single->HideSingle());
            if (single) single->Next();
        });
        return;
    }
    // The item's hiding runs on the module context here, not on the item. The weak pointer keeps a
    // stored callback from holding the context alive.
    std::weak_ptr<ModuleContext> context = ContextPtr();
    TapAction(
        std::move(unblocking),
        [single] {
            if (single) single->Next();
        },
        [single, context] {
            auto c = context.lock();
            if (single && c) c->Begin(single->HideSingle());
        });
}

// Each form's default hands the tap to the other form; an item that overrides neither reacts
// at once.
void StandardSingleTapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    Callback callback = [end = std::move(end), hideSingle = std::move(hideSingle)] {
        if (hideSingle) hideSingle();
        if (end) end();
    };
    // The flag marks a call that came from the other form. If an item overrides neither, the first
    // default sets it and calls the second, which sees it and runs the callbacks; without it the
    // two would call each other endlessly.
    if (_adaptingTap) {
        if (unblocking) unblocking();
        callback();
        return;
    }
    _adaptingTap = true;
    TapAction(std::move(unblocking), std::move(callback));
    _adaptingTap = false;
}

void StandardSingleTapAction::TapAction(Callback unblocking, Callback callback)
{
    if (_adaptingTap) {
        if (unblocking) unblocking();
        if (callback) callback();
        return;
    }
    _adaptingTap = true;
    // The third callback is empty because `callback` already hides the item and moves the step on.
    TapAction(std::move(unblocking), std::move(callback), [] {});
    _adaptingTap = false;
}

} // namespace GameContents::Toolkit
