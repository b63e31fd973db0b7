#pragma once
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

// The two-position switch: a press slides its knob across, changes its picture, clicks and
// tells the game and the chord buttons (in that order) the new state.
class Switcher : public InstrumentKit::ToggleSwitch {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;

    // The knob that slides.
    engine::Ref<engine::RectTransform> switcher;
    engine::Ref<engine::Image> image;
    float offAnchoredX = 0;
    float onAnchoredX = 0;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    bool initialState = false;
    engine::AudioClipPtr switchSound;

    template <class V>
    void Fields(V& v)
    {
        v("switcher", switcher)("image", image)("offAnchoredX", offAnchoredX)("onAnchoredX", onAnchoredX)(
            "spriteOn", spriteOn)("spriteOff", spriteOff)("initialState", initialState)("switchSound", switchSound);
    }

    // Takes the initial state and puts the knob at its place; the picture stays as set.
    void Init();
    // Bound to the click of the switch's button.
    void OnClicked();
};

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
