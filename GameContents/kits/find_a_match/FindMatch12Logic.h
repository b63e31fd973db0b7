#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::FindAMatch {

// The ordered cloud game's forms.
struct FindMatch12Settings {
    // The letters form: the cloud grows with the first item and stays, only its picture shrinks
    // and grows between items with the bubble clips, and the cloud shrinks away at the end; a
    // found item loses its event trigger with its tap action.
    bool lettersForm = false;
};

// An item of the ordered cloud game: found, it plays entry 5 + its id of `controller` and then
// gives up its tap action, so later taps on it count nothing.
class FindMatch12TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller;
    std::shared_ptr<engine::Sprite> sprite;
    // Set in the scene: which of a handler's clips is this item's own (apart from its place).
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("sprite", sprite)("id", id);
    }

    const std::shared_ptr<engine::Sprite>& GetCloudIcon() const { return sprite; }
    int Id() const { return id; }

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
    engine::AudioClipPtr bubbleIn, bubbleOut; // the letters form's picture coming and going

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("tasks", tasks)("cloudTransform", cloudTransform)("cloudImage", cloudImage)(
            "cloudAnimationDuration", cloudAnimationDuration)("controller", controller)("bubbleIn", bubbleIn)(
            "bubbleOut", bubbleOut);
    }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch
