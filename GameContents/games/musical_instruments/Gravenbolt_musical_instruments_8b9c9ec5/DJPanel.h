#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <array>
#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

using HintTapController = BoardGameKit::IdleTapHint;

// One pad of the panel: white while pressed, flashing a colour when another pad's wave
// reaches it, back to its resting colour after either.
class DJButton : public engine::Behaviour {
public:
    static constexpr float ANIM_DUR = 0.5f;
    static constexpr float FLASH_DUR = 0.25f;

    engine::Ref<engine::Image> image;
    engine::Event<int> OnButtonClicked;
    engine::Color defaultColor = engine::Color::White();
    int index = -1;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }

    int Index() const { return index; }
    void Init(int buttonIndex, engine::Color color);
    // After `delay`, to `targetColor` and back, each way in 0.25 s; a pad lit again starts over
    // from the colour it shows.
    void AnimateColor(engine::Color targetColor, float delay);
    // Bound to the pad's click in the scene.
    void OnClicked();
};

// The nine pads: a press sounds the pad's clip and sends a wave of flashes over the other
// eight, in an order that belongs to the pressed pad.
class DJPanel : public engine::Behaviour {
public:
    static constexpr int PADS = 9;
    static constexpr float WAVE_STEP = 0.05f;
    // For each pressed pad, the order in which the other pads flash.
    static const std::array<std::array<int, PADS - 1>, PADS> randomizer;

    std::vector<engine::Ref<DJButton>> buttons;
    std::vector<engine::Color> defaultColors;
    std::vector<engine::Color> targetColors;
    std::vector<engine::AudioClipPtr> sounds;
    engine::Ref<HintTapController> hintTapController;

    template <class V>
    void Fields(V& v)
    {
        v("buttons", buttons)("defaultColors", defaultColors)("targetColors", targetColors)("sounds", sounds)(
            "hintTapController", hintTapController);
    }

    void OnButtonClicked(int index);
    // A pad drawn at random, for the idle hand.
    engine::Transform* OnHintShouldBeShown();

    ~DJPanel() override;

protected:
    void Start() override;

private:
    BoardGameKit::HintSupply _hintSupply;
};

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
