#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/AudioAssets.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace GameContents::TelmarCompany_association_c0cb30b3 {

using HintController = CountingKit::HintDragController;

class GameController;

// A round's pair of voices (the intro and the task; no voice about the object).
using ObjectVoice = PuzzleKit::ObjectVoice;

// A character's match id.
class PlayerController : public engine::Behaviour {
public:
    int playerCounter = 0;

    template <class V>
    void Fields(V& v)
    {
        v("playerCounter", playerCounter);
    }
};

// The task voice of a round, the megaphone and repeat button around it, and the repeat press:
// the puzzle kit's voice in the card association's form.
using RepetitionVoice = PuzzleKit::RepetitionVoice;

// One picture card: tapped, it plays out as the right card or wobbles and swaps the cards.
class CardController : public engine::Behaviour, public engine::IMouseHandler {
public:
    engine::AudioClipPtr cardSound, correctCardSound, wrongClickSound, correctClickSound, winCardSound;
    engine::Ref<GameController> gameController;
    int cardCounter = 0;
    bool isVictorious = false;
    bool _isBusy = false;

    template <class V>
    void Fields(V& v)
    {
        v("cardSound", cardSound)("correctCardSound", correctCardSound)("wrongClickSound", wrongClickSound)(
            "correctClickSound", correctClickSound)("winCardSound", winCardSound)("gameController", gameController)(
            "cardCounter", cardCounter);
    }

    void OnMouseDown() override;

private:
    engine::Routine Right();
    engine::Routine Wrong();
};

// The four rounds: a curtain opens on a character, four cards grow in, the right card ends the
// round; after the fourth the closing voice and the finish.
class GameController : public engine::Behaviour {
public:
    engine::AudioClipPtr round1IntroSound, round1TaskSound, round2IntroSound, round2TaskSound, round3IntroSound,
        round3TaskSound, round4IntroSound, round4TaskSound;
    engine::AudioClipPtr outroSound, curtainAppearSound, curtainHideSound, objectsAppearSound, backgroundSound;
    engine::Ref<RepetitionVoice> repetitionVoice;
    engine::Ref<HintController> hint;
    std::vector<engine::Ref<engine::SkeletonAnimation>> skeleton;
    std::vector<engine::Ref<engine::SpriteRenderer>> cards;
    float shuffleDuration = 0.5f;
    int _stage = 0;
    bool taskSoundIsPlaying = false;
    bool _isBusy = false;
    bool _isFirstShuffle = true;
    bool _isCardShuffling = false;

    template <class V>
    void Fields(V& v)
    {
        v("round1IntroSound", round1IntroSound)("round1TaskSound", round1TaskSound)("round2IntroSound", round2IntroSound)(
            "round2TaskSound", round2TaskSound)("round3IntroSound", round3IntroSound)("round3TaskSound", round3TaskSound)(
            "round4IntroSound", round4IntroSound)("round4TaskSound", round4TaskSound)("outroSound", outroSound)(
            "curtainAppearSound", curtainAppearSound)("curtainHideSound", curtainHideSound)(
            "objectsAppearSound", objectsAppearSound)("backgroundSound", backgroundSound)(
            "repetitionVoice", repetitionVoice)("hint", hint)("skeleton", skeleton)("cards", cards)(
            "shuffleDuration", shuffleDuration);
    }

    void InitSoundVoice(engine::AudioClipPtr intro, engine::AudioClipPtr task);
    void InitHint();
    void InitStopHint();
    void StageChanging();
    void CardShuffling();
    void PlayerShowing();
    void PlayerHiding();
    void CardHiding();
    void AppearSoundPlaying();
    // The character of the current round and its match id (0 without one).
    engine::SkeletonAnimation* Current() const;
    int CurrentMatch() const;
    const engine::AudioClipPtr& TaskOf(int stage) const;
    const engine::AudioClipPtr& IntroOf(int stage) const;
    bool Finished() const { return _finished; }

protected:
    void Start() override;

private:
    engine::Routine Opening();
    engine::Routine Showing();
    engine::Routine Appear();
    engine::Routine Changing();
    engine::Routine Hiding();
    engine::Routine Shuffle();
    bool _finished = false;
};

} // namespace GameContents::TelmarCompany_association_c0cb30b3
