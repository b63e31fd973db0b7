#pragma once
#include "GameContents/find_a_match/FindMatchTapStep.h"

#include "GameContents/toolkit/anim/AttachmentHiders.h"
#include "GameContents/toolkit/anim/DynamicAnimationController.h"

namespace GameContents::FindAMatch {

// A door with an item behind it; the reacting character praises the found item.
class FindMatch5TapAction : public FindMatchCharacterTarget {
protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

// The door variant: the items are shown, mixed and hidden behind doors; the character holds up
// the asked item and the child opens the door that hides it.
class FindMatch5Logic : public FindMatchTapStep<FindMatch5TapAction> {
public:
    engine::AudioClipPtr help;
    engine::AudioClipPtr appear;
    engine::AudioClipPtr doorClose;
    engine::Ref<Toolkit::DynamicAnimationController> character;
    engine::Ref<Toolkit::BaseAttachmentController> attachmentController;
    float delayForLoad = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep::Fields(v);
        v("help", help)("appear", appear)("doorClose", doorClose)("character", character)(
            "attachmentController", attachmentController)("delayForLoad", delayForLoad);
    }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch
