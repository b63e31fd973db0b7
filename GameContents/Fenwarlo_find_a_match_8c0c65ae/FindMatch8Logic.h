#pragma once
#include "GameContents/find_a_match/FindMatchTapStep.h"

#include "GameContents/toolkit/anim/DynamicAnimationController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae {

// A target whose picture the bubble shows while it is asked; the hand points only at it, at
// its marked point. Once found it stops answering pointer events.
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

// The bubble variant whose frame stays open: only the picture shrinks and grows per item.
class FindMatch8Logic : public FindAMatch::FindMatchTapStep<FindMatch8TapAction> {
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

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
