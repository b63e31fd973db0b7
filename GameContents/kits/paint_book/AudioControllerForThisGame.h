#pragma once
#include "GameContents/kits/puzzle_kit/AudioAssets.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameContents::PaintBook {

using PuzzleKit::AudioPlayer;
using PuzzleKit::Music;
using PuzzleKit::SoundEffect;

// The drawing book's music (from the scene's start) and its four interface effects; in the
// colouring books the page controller plays the music and the effects go through its player.
class AudioControllerForThisGame : public engine::Behaviour {
public:
    const PaintBookProfile* profile = &OnePictureBook();
    engine::Ref<AudioPlayer> audioPlayer;
    Music gamesMusic;
    SoundEffect select, openPalette, openMenu, rubber;

    template <class V>
    void Fields(V& v)
    {
        v("audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("select", select)("openPalette", openPalette)(
            "openMenu", openMenu)("rubber", rubber);
    }

    void SelectSoundEffect();
    void OpenSoundEffect();
    void OpenMenuSoundEffect();
    void RubberSoundEffect();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::PaintBook
