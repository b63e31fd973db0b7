#pragma once
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Character.h"
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

using PianoTuneButton = InstrumentKit::TuneKey;
using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// One set of characters with its own notes and its own count of the dance to play next.
class CharactersController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Character>> characters;
    std::vector<engine::AudioClipPtr> audioClips;
    // The dance to play next, 1 to 8.
    int AnimationNumber = 1;

    template <class V>
    void Fields(V& v)
    {
        v("characters", characters)("audioClips", audioClips);
    }

    // The character of that key index dances the next dance.
    void LetsDance(int characterIndex);
    void IncreaseAnimationNumber();
    // The set's note for a key index; none past the list.
    engine::AudioClipPtr GetCharacterSound(int tuneIndex) const;
};

// The dancing piano: a key, or the character button of the same index, sounds the current set's
// note, and that character dances while its lamp lights.
class Piano : public engine::Behaviour {
public:
    // A key sounds at most once in this time.
    static constexpr float KEY_LOCK_SECONDS = 0.5f;

    std::vector<engine::Ref<PianoTuneButton>> tuneButtons;
    std::vector<engine::Ref<PianoTuneButton>> charactersButtons;
    std::vector<engine::Ref<Podium>> podiums;
    engine::Ref<ToggleGroup> charactersSelectorGroup;
    engine::Ref<engine::SkeletonGraphic> handAnim;
    std::vector<engine::Ref<CharactersController>> characterControllers;
    engine::Ref<HintTapController> hintController;
    engine::Ref<engine::AudioSource> selectorAudioSource;
    engine::AudioClipPtr selectorClip;
    engine::Ref<CharactersController> currentController;

    template <class V>
    void Fields(V& v)
    {
        v("tuneButtons", tuneButtons)("charactersButtons", charactersButtons)("podiums", podiums)(
            "charactersSelectorGroup", charactersSelectorGroup)("handAnim", handAnim)("characterControllers",
                                                                                       characterControllers)(
            "hintController", hintController)("selectorAudioSource", selectorAudioSource)("selectorClip", selectorClip);
    }

    void UpdateCurrentCharacterController(int characterIndex);
    void UpdateSounds();
    void OnButtonSelected(ToggleButton* button);
    void OnTunePlayed(PianoTuneButton* btn);

protected:
    void Start() override;

private:
    void ResetHint();
};

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
