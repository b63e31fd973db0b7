/*
 * Declares a component that links a toggle group to looping background clips on one audio source.
 * Selection and deselection come in through the two handlers, and clip i belongs to button i of
 * the group. A click on the button whose loop is playing deselects it and so leaves silence.
 */
#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;

// The background loops: the selected button's loop plays, none while no button is selected.
class MusicController : public engine::Behaviour {
public:
    engine::Ref<ToggleGroup> musicGroup;
    std::vector<engine::AudioClipPtr> musicClips;
    engine::Ref<BoardGameKit::IdleTapHint> hintTapController;
    // Not listed in Fields, unlike the three members above.
    engine::Ref<engine::AudioSource> audio;

    template <class V>
    void Fields(V& v)
    {
        v("musicGroup", musicGroup)("musicClips", musicClips)("hintTapController", hintTapController);
    }

    void OnButtonSelected(ToggleButton* b);
    void OnButtonDeselected(ToggleButton* b);

    ~MusicController() override;

protected:
    void Start() override;
};

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
