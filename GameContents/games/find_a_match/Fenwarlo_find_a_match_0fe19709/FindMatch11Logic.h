#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::Fenwarlo_find_a_match_0fe19709 {

// A picture of the reacting-character game. Its right tap sends the turn away first, then frees
// the tap and moves the step on.
class FindMatch11TapAction : public Toolkit::StandardSingleTapAction {
protected:
    using StandardSingleTapAction::TapAction;
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback next, Toolkit::Callback hideSingle) override;
};

// The reacting-character game: a voice names one picture a turn, the pictures drop into
// shuffled places and the child taps the named one. The character reacts to every tap (a wrong
// one too) and the result graphic plays the solved turn; after the last turn the character
// closes and the step ends. Item k is asked in turn k.
class FindMatch11Logic : public Toolkit::SingleTapLogicElement<FindMatch11TapAction> {
public:
    std::vector<engine::AudioClipPtr> tasks; // turn r's voice
    engine::AudioClipPtr appear;             // each picture as it drops in
    engine::AudioClipPtr disappear;          // the pictures lifted away
    engine::Ref<Toolkit::DynamicAnimationController> character;
    engine::Ref<Toolkit::DynamicAnimationController> paint; // entry r when turn r is solved
    float delayForLoad = 0.5f;                              // s before each turn (a third before the first)

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("tasks", tasks)("appear", appear)("disappear", disappear)("character", character)("paint", paint)(
            "delayForLoad", delayForLoad);
    }

    engine::Routine Init() override;
    engine::Routine LoadSingle() override;
    engine::Routine HideSingle() override;
    void Next() override;
    engine::Routine EndGame();
    // The character's answer to a wrong tap.
    void Anim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The pictures exchange their places (their parents), each keeping its local placement.
    void ShufflePlaces();
    std::vector<engine::Transform*> Items() const;
    bool _subscribed = false;
};

} // namespace GameContents::Fenwarlo_find_a_match_0fe19709
