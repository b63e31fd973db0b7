/*
 * Declares the two behaviours of the piano scene and gives the kits' key, toggle and hint types
 * their local names. Piano answers its keys and the controller answers its toggle group; neither
 * refers to the other, but each can hold a hint whose timer it restarts. Fields passes the members
 * set from outside to a visitor by name.
 */
#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7 {

using PianoTuneButton = InstrumentKit::TuneKey;
using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintShowController = BoardGameKit::IdleTapHint;

// The free piano: every key sounds its note and sends a coloured note rising from it.
class Piano : public engine::Behaviour {
public:
    // World units a note rises above its key.
    static constexpr float RISE = 3;

    std::vector<std::shared_ptr<engine::Sprite>> tuneSprites;
    // Matched to tuneSprites by index; where an outline is missing, a warning is logged and the
    // note rises without one.
    std::vector<std::shared_ptr<engine::Sprite>> outlineSprites;
    // May be empty, in which case notes are white.
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<PianoTuneButton>> tuneButtons;
    engine::Ref<HintShowController> hintShowController;

    template <class V>
    void Fields(V& v)
    {
        v("tuneSprites", tuneSprites)("outlineSprites", outlineSprites)("colors", colors)("tuneButtons", tuneButtons)(
            "hintShowController", hintShowController);
    }

    void OnTunePlayed(PianoTuneButton* btn);

protected:
    void Start() override;
};

// The melodies to play along with: one button per melody, at most one playing.
class MelodiesPlayController : public engine::Behaviour {
public:
    engine::Ref<ToggleGroup> toggleGroup;
    std::vector<engine::AudioClipPtr> audioClips;
    engine::Ref<HintShowController> hintShowController;
    // Not among the Fields: Start takes it from the component's own object.
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("toggleGroup", toggleGroup)("audioClips", audioClips)("hintShowController", hintShowController);
    }

    void OnButtonSelected(ToggleButton* button);
    void OnButtonDeselected(ToggleButton* button);

protected:
    void Start() override;

private:
    // Gives null, with a warning, for a null button or an index outside audioClips; the handlers
    // then leave the source alone.
    engine::AudioClipPtr ClipOf(ToggleButton* button) const;
    void ResetHint();
};

} // namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7
