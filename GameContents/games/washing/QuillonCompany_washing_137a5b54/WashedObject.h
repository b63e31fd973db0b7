#pragma once
#include "GameContents/games/washing/QuillonCompany_washing_137a5b54/CurrentInstrument.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

namespace GameContents::QuillonCompany_washing_137a5b54 {

// The animal wash: shower the dirt off, soap, sponge up the foam, rinse, dry and brush (or
// iron), then the finish animation.
class WashedObject : public WashingKit::InstrumentChain<CurrentInstrument> {
public:
    WashedObject()
    {
        // The brush's row points at the iron too.
        using enum WashingKit::HintTarget;
        _hintTargets = {Shower, Shampoo, Sponge, HairDryer, Iron, Iron};
    }

    void AllDirtCleaned() override;
    void AllFoamAppeared() override;
    void AllBrushed() override;

protected:
    engine::Routine FirstStageCrtn() override;

private:
    engine::Routine LastToolStageCrtn(Callback finishCallback) override;
    engine::Routine AllBrushedCrtn();
    engine::Routine FinishTheGameCrtn();
};

} // namespace GameContents::QuillonCompany_washing_137a5b54
