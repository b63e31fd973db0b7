#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/IntEventDispatcher.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

// Fades the target in, sends the seven items to their circling places and announces the task;
// each caught item steps the gauge, and the seventh grows the target, sounds the success and
// ends with the voice about it and finish.
class GameController : public engine::Behaviour {
public:
    static constexpr float DELAY_1 = 0.5f;
    static constexpr float DELAY_2 = 1.0f;
    static constexpr int kItems = 7;

    PuzzleKit::EventDispatcher<> EventItem;
    int Index = 0;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    PuzzleKit::Music gamesMusic;
    PuzzleKit::SoundEffect final;
    PuzzleKit::ObjectVoice voice;
    engine::Ref<PuzzleKit::RepetitionVoice> repetitionVoice;
    engine::Ref<CountingKit::HintTapController> hint;
    engine::Ref<engine::SceneObject> item;
    std::vector<engine::Ref<engine::SceneObject>> itemList;
    std::vector<engine::Ref<engine::SceneObject>> startPosList;
    engine::Ref<engine::Slider> slider;
    float arrDelay[kItems] = {};
    int countItem = 0;

    template <class V>
    void Fields(V& v)
    {
        v("Index", Index)("audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("final", final)("voice", voice)(
            "repetitionVoice", repetitionVoice)("hint", hint)("item", item)("itemList", itemList)("startPosList",
                                                                                                   startPosList)(
            "slider", slider);
    }

    void AnimateSlider();
    void CalculatePuzzle();
    void InitHint();

protected:
    void Start() override;

private:
    void StopHint();
    engine::Routine Closing();
};

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
