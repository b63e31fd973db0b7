#pragma once
#include "GameContents/games/washing/QuillorCompany_washing_04cda372/CurrentInstrument.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

namespace GameContents::QuillorCompany_washing_04cda372 {

// The five-tool animal wash: shower the dirt off, soap, sponge up the foam, rinse, dry and
// brush, then the finish animation. Each stage locks first, and its end waits for its task
// voice however long it takes; the game finishes once both the closing voice and the finish
// animation have ended.
class WashedObject : public WashingKit::InstrumentChain<CurrentInstrument> {
public:
    WashedObject()
    {
        _voiceWaitForm = WashingKit::VoiceWaitForm::WaitThenTimeTest;
        _skeletonSwapForm = WashingKit::SkeletonSwapForm::CrossFade;
        _soapInLogLine = "activate first part soap";
        using enum WashingKit::HintTarget;
        _hintTargets = {Shower, Shampoo, Sponge, HairDryer, Brush};
    }

    void AllDirtCleaned() override;
    void AllFoamAppeared() override;
    void AllBrushed() override;

    bool FinishAnimationPlayed() const { return _finishAnimationPlayed; }

protected:
    engine::Routine FirstStageCrtn() override;

private:
    engine::Routine LastToolStageCrtn(Callback finishCallback) override;
    engine::Routine AllBrushedCrtn();

    bool _finishAnimationPlayed = false;
};

} // namespace GameContents::QuillorCompany_washing_04cda372
