#pragma once
#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Tappable.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

// A look of the apples: its picture, its pop animation and the word spoken after the pop.
struct AppleSkin {
    std::shared_ptr<engine::Sprite> sprite;
    std::string state;
    engine::AudioClipPtr voice;

    template <class V>
    void Fields(V& v)
    {
        v("sprite", sprite)("state", state)("voice", voice);
    }
};

// An apple that pops up, waits its life span for a tap and pops, or goes away untapped.
class Apple : public TappableKit::Tappable {
public:
    engine::Event<Apple*> OnAppleFree; // done (popped or expired): free for reuse
    engine::Event<> OnAppleTap;        // tapped, and its pop has played

    engine::Ref<engine::Image> image;
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr showClip;
    engine::AudioClipPtr showSound;
    engine::AnimationClipPtr hideClip;
    engine::AudioClipPtr hideSound;
    TappableKit::ClipList popSounds;
    std::string rigboneState;
    engine::AudioClipPtr voice;
    engine::Ref<engine::RectTransform> rect;

    template <class V>
    void Fields(V& v)
    {
        Tappable::Fields(v);
        v("image", image)("skeletonAnimation", skeletonAnimation)("anim", anim)("showClip", showClip)(
            "showSound", showSound)("hideClip", hideClip)("hideSound", hideSound)("popSounds", popSounds)(
            "rigboneState", rigboneState)("voice", voice);
    }

    engine::Vector2 GetSize();
    void SetSkin(const AppleSkin& skin);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    engine::Routine Show() override;
    engine::Routine Pop() override;
    engine::Routine Hide() override;

protected:
    void Update() override;
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
