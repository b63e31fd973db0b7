#pragma once
#include "GameContents/toolkit/tap/BaseTapAction.h"
#include "GameContents/toolkit/tap/SingleTapLogicElementBase.h"

namespace GameContents::Toolkit {

// A tap item that knows its place in its step's order; right when it is the current one.
class StandardSingleTapAction : public BaseTapAction {
public:
    engine::Ref<SingleTapLogicElementBase> Single;
    int _id = 0;
    bool blocked = false; // tapped right, for good
    bool canTap = false;

    void Init(SingleTapLogicElementBase* single, int id);
    bool CheckTap() override;
    void Tap(Callback unblocking) override;

protected:
    // By default fades in the image of the item's second child.
    virtual void InitAnimation();
    // `end` advances the step, `hideSingle` sends the item away; a reaction runs them in the
    // order it needs (hide before end: end moves the step on).
    virtual void TapAction(Callback unblocking, Callback end, Callback hideSingle) = 0;
};

} // namespace GameContents::Toolkit
