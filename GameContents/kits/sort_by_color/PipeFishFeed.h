#pragma once
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::SortByColor {

// A feeding pipe: it slides down when the step starts; tapped right it calls its turn's fish,
// and once the third has arrived it shows the food, ends the turn 4 s later and frees the
// taps 2 s after that. Its second child is the food.
class PipeFishFeed : public Toolkit::StandardSingleTapAction {
public:
    float startPositionY = 0;
    float endPositionY = 0;
    float duration = 1;
    engine::AudioClipPtr rightClip;
    Toolkit::Callback first;  // hide, then next: 4 s after the third arrival
    Toolkit::Callback second; // unblocking: 2 s after `first`
    int count = 0;
    // Arrivals that end the turn: the group's three fish (fewer when the scene has fewer).
    int fishNeeded = 3;

    template <class V>
    void Fields(V& v)
    {
        v("startPositionY", startPositionY)("endPositionY", endPositionY)("duration", duration)("rightClip",
                                                                                                   rightClip);
    }

    void FishAtPipe();
    engine::Routine Final();
    // Slides the pipe back out of play (for the scene to call; the game does not).
    void FinalAnimation() override;

protected:
    void InitAnimation() override;
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback next, Toolkit::Callback hideSingle) override;

private:
    void AllArrived();
};

} // namespace GameContents::SortByColor
