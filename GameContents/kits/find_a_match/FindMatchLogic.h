#pragma once
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"

#include "GameContents/kits/find_a_match/DelayedPairStep.h"

namespace GameContents::FindAMatch {

// The drag game as one step of the runner: it hands its stages to the pair controller and
// ends when the last stage of the last group has ended.
class FindMatchLogic : public DelayedPairStep<FindMatchGamePair> {
protected:
    const char* StepName() const override { return "FindMatchLogic"; }
    const char* DriverName() const override { return "pair controller"; }
    // Downloaded scenes are checked before the first stage, so that a snap never draws from nothing.
    void BeforeTheDriverStarts() override;
};

} // namespace GameContents::FindAMatch
