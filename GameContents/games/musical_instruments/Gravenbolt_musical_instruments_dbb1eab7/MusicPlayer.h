/*
 * Declares three scene behaviours that meet at one audio source. Game turns selections in its
 * three toggle groups into changes of clip, playback and pitch, VolumeController sets the volume
 * of the source it is given, and RestartButton swaps sprites under a finger. The Fields templates
 * pair names with the members that a scene can supply; references left out of them have to be
 * filled in code.
 */
#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace engine {
// A forward declaration is enough here because the header only names a pointer to this type.
class TrackEntry;
}

namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7 {

using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// The music player: a chosen piece loops while its animations run; speed, play, pause, resume
// and restart work on it.
class Game : public engine::Behaviour {
public:
    // Only the size of the pitch comes from here, the sign stays: a pitch of -1 becomes -0.7 when
    // slowed.
    static constexpr float SLOW_PITCH = 0.7f;
    static constexpr float FAST_PITCH = 1.3f;
    // The values double as indexes into playPauseGroup, so the scene must list its buttons in this
    // order: play at 0, pause at 1, resume at 2.
    enum PlayPause { Play = 0, Pause = 1, Resume = 2 };

    engine::Ref<HintTapController> hintController;
    engine::Ref<ToggleGroup> buttonsGroup;
    engine::Ref<ToggleGroup> speedToggleGroup;
    engine::Ref<ToggleGroup> playPauseGroup;
    // Usable only while a piece is chosen; leaving the piece disables it again.
    engine::Ref<engine::Button> restartButton;
    // Entry i belongs to music button i: pressing button 1 plays musics[1].
    std::vector<engine::AudioClipPtr> musics;
    engine::Ref<engine::SkeletonGraphic> soundAnim;
    // Its whole object is inactive while nothing sounds, unlike the equaliser, which is frozen
    // with a time scale of 0.
    engine::Ref<engine::SkeletonGraphic> tunesAnim;
    engine::Ref<engine::SkeletonGraphic> equalizerAnim;
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("buttonsGroup", buttonsGroup)("speedToggleGroup", speedToggleGroup)(
            "playPauseGroup", playPauseGroup)("restartButton", restartButton)("musics", musics)("soundAnim", soundAnim)(
            "tunesAnim", tunesAnim)("equalizerAnim", equalizerAnim);
    }

    void PlayMusic();
    void StopMusic(bool pause);
    void AnimationStateOnStart(engine::TrackEntry* te);
    void OnMusicButtonSelected(ToggleButton* button);
    void OnMusicButtonDeselected(ToggleButton* button);
    void OnSpeedButtonSelected(ToggleButton* b);
    void OnSpeedButtonDeselected(ToggleButton* b);
    void OnPlayPauseSelected(ToggleButton* b);
    // Empty because losing the selection in this group changes nothing by itself.
    void OnPlayPauseDeselected(ToggleButton*) {}
    // Bound to the restart button's click in the scene.
    void OnRestartClicked();
    // Picks where the idle hand points: a music button while silent, a speed or play/pause button
    // while a piece plays.
    engine::Transform* OnHintShouldBeShown();

    ~Game() override;

protected:
    void Start() override;

private:
    void ResetHint();
    void ShowPlayPauseButton(int index, bool show);
    static void PlayLooping(engine::SkeletonGraphic* anim, const char* name);
    BoardGameKit::HintSupply _hintSupply;
};

// The restart button's look: pressed while a finger is on it and it can be used.
class RestartButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::shared_ptr<engine::Sprite> defaultState;
    std::shared_ptr<engine::Sprite> pressedState;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    template <class V>
    void Fields(V& v)
    {
        v("defaultState", defaultState)("pressedState", pressedState);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
};

// The volume bar: where the finger is on the bar, from its left edge (silent) to its right
// edge (full), sets the volume and the bar's fill.
class VolumeController : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<HintTapController> hintTapController;
    engine::Ref<engine::RectTransform> barTr;

    template <class V>
    void Fields(V& v)
    {
        v("barImage", barImage)("camera", camera)("audio", audio)("hintTapController", hintTapController);
    }

    // The share of the bar left of the finger is the volume, held at the ends: on a bar 400 wide,
    // 200 from the left edge gives 0.5 and 450 gives 1.
    void calculateSound();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7
