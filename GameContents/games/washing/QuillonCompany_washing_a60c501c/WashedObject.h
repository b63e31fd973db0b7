#pragma once
#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/CurrentInstrument.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

namespace GameContents::QuillonCompany_washing_a60c501c {

// The car wash: shower the dirt off, soap, sponge up the foam, rinse, dry with the roller,
// wipe the second wet layer with the rag, then the shine and the finish animation.
class WashedObject : public WashingKit::InstrumentChain<CurrentInstrument> {
public:
    WashedObject()
    {
        _skeletonSwapForm = WashingKit::SkeletonSwapForm::CrossFade;
        using enum WashingKit::HintTarget;
        _hintTargets = {Shower, Shampoo, Sponge, Rag, Roller, HairDryer, Brush};
    }

    template <class V>
    void Fields(V& v)
    {
        WashingKit::WashedObject::Fields(v);
        v("_repetitionSound", _currentTaskSound);
    }

    void AllDirtCleaned() override;
    void AllFoamAppeared() override;
    void AllFoamDisappeared() override;
    void AllBrushed() override;

protected:
    engine::Routine FirstStageCrtn() override;

private:
    engine::Routine AllDirtCleanedCrtn();
    engine::Routine AllFoamDisappearedCrtn();
    engine::Routine LastToolStageCrtn(Callback finishCallback) override;
    engine::Routine AllBrushedCrtn();
    engine::Routine EndTheGameCrtn();
};

} // namespace GameContents::QuillonCompany_washing_a60c501c
