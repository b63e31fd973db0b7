/*
 * Declares the component that joins buttons, tunes and performer. The scene supplies the
 * references listed in Fields, Start finds the audio source and connects the callbacks, and the
 * destructor disconnects them.
 */
#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::Gravenbolt_musical_instruments_38729540 {

using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// The tune player: the pressed button's tune plays once while the performer plays along.
class Game : public engine::Behaviour {
public:
    engine::Ref<ToggleGroup> buttonsGroup;
    engine::Ref<HintTapController> hintController;
    engine::Ref<engine::SkeletonGraphic> anim;
    // Indexed by the button's index, so the order must follow the buttons; an index past the end
    // is logged and no new tune starts.
    std::vector<engine::AudioClipPtr> musics;
    // Not among the Fields: Start takes it from the component's own object, and it is null before
    // then.
    engine::Ref<engine::AudioSource> audio;

    template <class V>
    void Fields(V& v)
    {
        v("buttonsGroup", buttonsGroup)("hintController", hintController)("anim", anim)("musics", musics);
    }

    // The performer's animation for a button: "tune-1" for the first.
    static std::string AnimationOf(int buttonIndex) { return "tune-" + std::to_string(buttonIndex + 1); }

    void OnButtonSelected(ToggleButton* btn);
    void OnButtonDeselected(ToggleButton* btn);
    void animCompleted(engine::TrackEntry* te);
    // Null means there is nothing to point at now: a tune is playing, or there is no button.
    engine::Transform* OnHintShouldBeShown();

    ~Game() override;

protected:
    void Start() override;

private:
    void ClearPerformer();
    BoardGameKit::HintSupply _hintSupply;
};

} // namespace GameContents::Gravenbolt_musical_instruments_38729540
