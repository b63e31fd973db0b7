#pragma once
#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/anim/SkeletonGraphic.h"

#include <string>
#include <vector>

namespace GameContents::Toolkit {

// One press effect of a centred item.
class OnceAction : public ToolkitBehaviour {
public:
    virtual void Activate() = 0;
};

// A skeleton animation with a sound.
class RigboneOnceAction : public OnceAction {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string animation;
    int trackIndex = 0;
    bool looping = false;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("animation", animation)("trackIndex", trackIndex)("looping", looping)("clip", clip);
    }
    void Activate() override;

protected:
    void Awake() override;
};

// The centred item: each press plays the next effect; after the last one the finale plays and
// the tap is handed to the item's tap component, which sends the item away.
class SingleCenteredTapAction : public StandardSingleTapAction {
public:
    int pressTimes = 0;
    std::vector<engine::Ref<OnceAction>> actions;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string animation;
    engine::AudioClipPtr firstClip;
    engine::AudioClipPtr secondClip;
    int currentAction = 0;
    int animationBeforeAnimation = 0; // milliseconds
    int animationTime = 0;            // milliseconds

    template <class V>
    void Fields(V& v)
    {
        v("actions", actions)("rigVisual", rigVisual)("animation", animation)("firstClip", firstClip)(
            "secondClip", secondClip)("animationBeforeAnimation", animationBeforeAnimation)("animationTime",
                                                                                            animationTime);
    }

    // Every press on the centred item.
    void Click();

protected:
    void Awake() override;
    void InitAnimation() override;

private:
    engine::Routine ClickRoutine();
    bool _reacted = false; // an item without effects reacts to its first press only
};

// Items come one by one to the centre and leave to the left once pressed through.
class SingleCenteredTapGame : public SingleTapLogicElement<SingleCenteredTapAction> {
public:
    float animationDuration = 0;
    float loadSize = 1;
    float hideSize = 1;

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("animationDuration", animationDuration)("loadSize", loadSize)("hideSize", hideSize);
    }

    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::Toolkit
