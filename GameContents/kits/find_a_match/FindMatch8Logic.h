#pragma once
#include "GameContents/kits/find_a_match/FindMatchTapStep.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

// Where the cloud variant's modules differ.
struct FindMatch8Settings {
    // The whole cloud scales out and in around each item, and every item is a hint target from
    // the start. When false the cloud's frame stays and only its picture scales, with its clips,
    // and the hand shows only the asked item's marked point.
    bool wholeCloudScales = false;
};

// A target whose picture the cloud shows while it is asked. Found, it plays its entry 0 and then
// 1; in the form with a staying frame the hand points only at it while it is asked, at its
// marked point, and once found it stops answering pointer events.
class FindMatch8TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::Transform> target; // the marked hint point; the target itself when unset

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("sprite", sprite)("target", target);
    }

    // The bubble's picture; registers this target's hint point.
    const std::shared_ptr<engine::Sprite>& GetCloudIcon();
    engine::Transform* HintPoint() const;

protected:
    void Awake() override;
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

// The cloud variant: the cloud shows the asked item's picture, and hides while a found item
// plays (the whole cloud or, with a staying frame, only its picture; see FindMatch8Settings).
class FindMatch8Logic : public FindMatchTapStep<FindMatch8TapAction> {
public:
    engine::Ref<engine::Transform> cloudTransform;
    engine::Ref<engine::Image> cloudImage;
    float cloudAnimationDuration = 0;
    engine::AudioClipPtr clipAppear;
    engine::AudioClipPtr clipDisappear;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep::Fields(v);
        v("cloudTransform", cloudTransform)("cloudImage", cloudImage)("cloudAnimationDuration", cloudAnimationDuration)(
            "clipAppear", clipAppear)("clipDisappear", clipDisappear);
    }

    engine::Routine Init() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch
