#pragma once
#include "GameContents/kits/find_a_match/FindMatchTapStep.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

// Where the modules' copies of the cloud game differ.
struct FindMatch3Settings {
    // Whole: the whole cloud grows with each picture and shrinks after each found item.
    // StayingWithClips: once grown the cloud stays; only its picture comes and goes, with
    // `clipAppear` and `clipDisappear`. StayingUnderBlocker: the cloud stays until the last item
    // is found and then shrinks; each load plays `clip`, lowers the registered blocker and holds
    // the hints until the cloud has grown; each found item raises the blocker again.
    enum class Cloud { Whole, StayingWithClips, StayingUnderBlocker };
    Cloud cloud = Cloud::Whole;
    // When a found item's pointer-event trigger is emptied, so that it answers no press again:
    // never, at the tap, or once its action animation has completed.
    enum class EmptyTriggers { Never, AtTap, OnCompletion };
    EmptyTriggers emptyTriggers = EmptyTriggers::Never;
};

// A target whose picture the cloud shows while it is asked.
class FindMatch3TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller;
    int indexOfAction = 0;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("indexOfAction", indexOfAction)("sprite", sprite);
    }
    const std::shared_ptr<engine::Sprite>& GetCloudIcon() const { return sprite; }

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;

private:
    void EmptyTrigger();
};

// The cloud variant: a cloud shows the asked item's picture (FindMatch3Settings tells how it
// comes and goes).
class FindMatch3Logic : public FindMatchTapStep<FindMatch3TapAction> {
public:
    engine::Ref<engine::Transform> cloudTransform;
    engine::Ref<engine::Image> cloudImage;
    float cloudAnimationDuration = 0;
    engine::AudioClipPtr clip;          // the form under the blocker: at each load
    engine::AudioClipPtr clipAppear;    // the staying form with clips: at each load
    engine::AudioClipPtr clipDisappear; // and as each picture goes

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep::Fields(v);
        v("cloudTransform", cloudTransform)("cloudImage", cloudImage)("cloudAnimationDuration", cloudAnimationDuration)(
            "clip", clip)("clipAppear", clipAppear)("clipDisappear", clipDisappear);
    }

    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
    void Next() override;
};

} // namespace GameContents::FindAMatch
