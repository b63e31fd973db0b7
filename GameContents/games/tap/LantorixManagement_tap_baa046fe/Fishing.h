#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/tappable_kit/Fishing.h"
#include "GameContents/kits/tappable_kit/TaskGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"

#include <vector>

namespace GameContents::LantorixManagement_tap_baa046fe {

// The fishing game: the bar slides in and the intro is spoken; then every fish the child taps is
// caught, fills a twentieth of the bar and says how many have been caught; the full bar slides
// out and the game finishes. The repeat button speaks the task, also during a catch.
class GameMng : public TappableKit::TaskGame, public TappableKit::IFishingGame {
public:
    static constexpr float kStep = 0.05f;

    engine::AudioClipPtr task;
    engine::Ref<TappableKit::Fisher> fisher;
    engine::Ref<TappableKit::HintChecker> hintChecker;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::Transform> sliderUp, sliderDown;
    bool isFinish = false;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> numbers;
    int iteration = 0;
    engine::Ref<LantorixKit::CountdownHelper> _helper;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("task", task)("fisher", fisher)("hintChecker", hintChecker)("_slider", _slider)(
            "_graphicRaycaster", _graphicRaycaster)("sliderUp", sliderUp)("sliderDown", sliderDown)(
            "_audioSource", _audioSource)("numbers", numbers)("_helper", _helper);
    }

    void CatchBegins() override;
    void AddPoints() override;
    void FinishGame();
    // Catches counted so far (a catch that lands once the bar is full counts too).
    int Caught() const { return _caught; }

protected:
    void Start() override;
    void Begin() override;
    engine::AudioClipPtr RepeatClip() const override { return task; }

private:
    // Logs what the scene lacks; the game plays with what it has.
    void CheckScene() const;
    void SayNumber();
    int _caught = 0;
};

} // namespace GameContents::LantorixManagement_tap_baa046fe
