#pragma once
#include "GameContents/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/toolkit/tap/StandardSingleTapAction.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::FindAMatch {

// An item of the ordered cloud game: found, it plays entry 5 + its id of `controller` and then
// gives up its tap action, so later taps on it count nothing.
class FindMatch12TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("sprite", sprite);
    }

    const std::shared_ptr<engine::Sprite>& GetCloudIcon() const { return sprite; }

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

// The ordered cloud game: the items are asked in their order (never shuffled); the cloud scales
// out with the found item's own voice, and after the last a character plays its entry 2 as the
// step ends.
class FindMatch12Logic : public Toolkit::SingleTapLogicElement<FindMatch12TapAction> {
public:
    std::vector<engine::AudioClipPtr> tasks; // one per item, or none
    engine::Ref<engine::Transform> cloudTransform;
    engine::Ref<engine::Image> cloudImage;
    float cloudAnimationDuration = 0; // s
    engine::Ref<Toolkit::DynamicAnimationController> controller;

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("tasks", tasks)("cloudTransform", cloudTransform)("cloudImage", cloudImage)(
            "cloudAnimationDuration", cloudAnimationDuration)("controller", controller);
    }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch
