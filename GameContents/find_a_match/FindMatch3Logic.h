#pragma once
#include "GameContents/find_a_match/FindMatchTapStep.h"

#include "GameContents/toolkit/anim/DynamicAnimationController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace GameContents::FindAMatch {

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
};

// The cloud variant: a cloud grows with the asked item's picture and shrinks when it is found.
class FindMatch3Logic : public FindMatchTapStep<FindMatch3TapAction> {
public:
    engine::Ref<engine::Transform> cloudTransform;
    engine::Ref<engine::Image> cloudImage;
    float cloudAnimationDuration = 0;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep::Fields(v);
        v("cloudTransform", cloudTransform)("cloudImage", cloudImage)("cloudAnimationDuration",
                                                                       cloudAnimationDuration);
    }

    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch
