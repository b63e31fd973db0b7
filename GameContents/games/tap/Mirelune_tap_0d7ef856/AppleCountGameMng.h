/*
 * Declares a counting game that listens to an apple factory and shows its progress on a slider.
 * The scene supplies the references through Fields, and the code checks them before use, so a
 * missing one drops its own step.
 */
#pragma once
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleFactory.h"

#include "GameContents/kits/tappable_kit/RepeatVoice.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_223 {

using TapType12_6::AppleFactory;

// The apple-count game: every popped apple fills a step of the bar; at `maxApples` the game
// praises the child and finishes.
class GameMng : public engine::Behaviour, public TappableKit::RepeatVoiced {
public:
    engine::AudioClipPtr intro;
    engine::AudioClipPtr compliment;
    engine::Ref<AppleFactory> factory;
    // Counting depends on this bar: without it Run never subscribes CountApples, and the game has
    // no end of its own.
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Animation> sliderAnim;
    engine::AnimationClipPtr sliderAppear;
    engine::AnimationClipPtr sliderDisappear;
    // Shown while the child should not tap: Run takes it down after the intro, and CountApples
    // puts it back at the end.
    engine::Ref<engine::SceneObject> blockingPanel;
    int maxApples = 20;
    int currentApple = 0;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("compliment", compliment)("factory", factory)("progress", progress)("sliderAnim", sliderAnim)(
            "sliderAppear", sliderAppear)("sliderDisappear", sliderDisappear)("blockingPanel", blockingPanel)(
            "maxApples", maxApples)("currentApple", currentApple);
    }

    GameMng();
    void CountApples();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_223
