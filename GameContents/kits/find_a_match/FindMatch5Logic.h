#pragma once
#include "GameContents/kits/find_a_match/FindMatchTapStep.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"

namespace GameContents::FindAMatch {

// Where the modules' copies of the door game differ.
struct FindMatch5Settings {
    // The hand hint waits from the opening until the last door has closed.
    bool hintsWaitThroughOpening = false;
    // The character's entry at the opening (started 1.3 s in).
    int openingEntry = 2;
    // Each load opens with the character's entry 4, with 0 and then 1 queued after it; when false
    // it plays 0 and queues 1.
    bool loadOpensWithEntry4 = false;
};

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
