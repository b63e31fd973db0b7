#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

namespace GameContents::FlashCardsBase {

// A flash-card game that hears the repetition press: the hub's repeat button and the keyboard's
// G both call `OnRepeatPressed`. The button is heard from `ListenToRepeat` on (each game picks the
// moment); the key on every frame; the clean-up stops hearing the button.
template <class Singleton>
class RepeatPressGame : public Singleton {
protected:
    virtual void OnRepeatPressed() = 0;
    void ListenToRepeat() { _repeat.Subscribe(); }

    void Update() override
    {
        if (RepetitionKeyDown()) OnRepeatPressed();
    }
    void CleanUp() override { _repeat.Unsubscribe(); }

private:
    CountingKit::RepeatSubscription _repeat{this, &RepeatPressGame::OnRepeatPressed};
};

} // namespace GameContents::FlashCardsBase
