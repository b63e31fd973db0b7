#pragma once
#include "GameContents/kits/toolkit/tap/BaseTapAction.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElementBase.h"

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

    // A finishing effect of the item; the kit itself never calls it.
    virtual void FinalAnimation() {}

protected:
    // By default fades in the image of the item's second child.
    virtual void InitAnimation();
    // The item's reaction to its right tap, in the hand-over its module uses; each form's
    // default passes the tap on to the other, so an item written for either works under both
    // (one that overrides neither runs its callbacks at once).
    // Three callbacks: `end` advances the step, `hideSingle` sends the item away (hide before
    // end: end moves the step on).
    virtual void TapAction(Callback unblocking, Callback end, Callback hideSingle);
    // Two callbacks: `callback` hides the item and moves the step on.
    virtual void TapAction(Callback unblocking, Callback callback);

private:
    bool _adaptingTap = false;
};

} // namespace GameContents::Toolkit
