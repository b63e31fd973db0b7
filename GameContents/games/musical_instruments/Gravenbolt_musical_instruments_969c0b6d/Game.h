#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_969c0b6d {

// The keys by name; the value is also the key's index on the keyboard (white keys first).
enum TuneType : int { C3, D3, E3, F3, G3, A3, B3, C4, C3Sharp, D3Sharp, F3Sharp, G3Sharp, A3Sharp, C4Sharp };

// One phrase of the melody: its notes in playing order.
struct TunesSet {
    std::vector<int> tunesTypes;

    template <class V>
    void Fields(V& v)
    {
        v("tunesTypes", tunesTypes);
    }
};

using PianoKey = InstrumentKit::TuneKey;

// The follow-the-melody piano: the child plays each phrase note by note on the key with the red
// dot, then the piano performs the whole melody and the game ends.
class Game : public engine::Behaviour {
public:
    std::vector<float> timings;
    std::vector<engine::Ref<PianoKey>> keys;
    engine::Ref<BoardGameKit::IdleTapHint> hintController;
    std::vector<engine::AudioClipPtr> keysSounds;
    std::vector<TunesSet> tunesSets;
    std::vector<engine::Ref<engine::Image>> tunesImages;
    std::vector<float> tunesPositions;
    std::shared_ptr<engine::Sprite> tuneSpriteBlue, tuneSpritePink, tuneSpriteLineBlue, tuneSpriteLinePink;
    engine::AudioClipPtr introVoice, outroVoice, roundVoice, fanfarsSound;
    bool isKeyPressed = false;
    engine::Ref<engine::Transform> keyToHint;

    template <class V>
    void Fields(V& v)
    {
        v("timings", timings)("keys", keys)("hintController", hintController)("keysSounds", keysSounds)(
            "tunesSets", tunesSets)("tunesImages", tunesImages)("tunesPositions", tunesPositions)(
            "tuneSpriteBlue", tuneSpriteBlue)("tuneSpritePink", tuneSpritePink)("tuneSpriteLineBlue", tuneSpriteLineBlue)(
            "tuneSpriteLinePink", tuneSpriteLinePink)("introVoice", introVoice)("outroVoice", outroVoice)(
            "roundVoice", roundVoice)("fanfarsSound", fanfarsSound);
    }

    engine::Routine PlayGame();
    engine::Routine PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound);
    void OnKeyTouched(PianoKey* key);
    void OnRepetitionClicked();
    engine::Transform* OnHintShouldBeShown();
    void updateTunesImage(int imageIndex, int tuneIndex, bool isPlayed);
    void updateTunesImagesPositions(const TunesSet& tunesSet);
    void showTunesImages(bool show);
    void EnableAllTheKeysInteraction(bool enable);

    ~Game() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PianoKey* Key(int tune) const;
    engine::Image* Picture(int index) const;
    void SpreadPictures();
    void Unsubscribe();

    BoardGameKit::HintSupply _hintSupply;
    CountingKit::RepeatSubscription _repeat{this, &Game::OnRepetitionClicked};
};

} // namespace GameContents::Gravenbolt_musical_instruments_969c0b6d
