#pragma once
#include "GameContents/kits/listen_and_show_base/ControllerUI.h"
#include "GameContents/kits/listen_and_show_base/Cursor.h"
#include "GameContents/kits/listen_and_show_base/CursorController.h"
#include "GameContents/kits/listen_and_show_base/IRoot.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace GameContents::ListenAndShow {

// The entry component every listen-and-show game derives its root from: the three audio
// sources, the delayed calls (routines of the root, so stopping them cancels every pending
// call), the pause flag and the wrong lock, the hint timer stepped each frame, the opening and
// the end. A game adds its own iterations.
class RootCore : public engine::Behaviour, public IRoot {
public:
    using DelayedStart = std::function<void()>;

    engine::Ref<engine::AudioSource> _audioSourceSceneObjects;
    engine::Ref<engine::AudioSource> _audioSourceBGMusic;
    engine::Ref<engine::AudioSource> _audioSourceDictor;
    engine::AudioClipPtr _intro, _end, _gameBG, _objectWrong, _objectRight, _objectAppear;
    engine::Ref<ControllerUI> _controllerUI;
    engine::Ref<Cursor> _cursor;
    float _timeToLevelExit = 0.5f;
    float _timeToStartGame = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSourceSceneObjects", _audioSourceSceneObjects)("_audioSourceBGMusic", _audioSourceBGMusic)(
            "_audioSourceDictor", _audioSourceDictor)("_intro", _intro)("_end", _end)("_gameBG", _gameBG)(
            "_objectWrong", _objectWrong)("_objectRight", _objectRight)("_objectAppear", _objectAppear)(
            "_controllerUI", _controllerUI)("_cursor", _cursor)("_timeToLevelExit", _timeToLevelExit)(
            "_timeToStartGame", _timeToStartGame);
    }

    // IRoot
    bool IsPause() const override { return _isPause; }
    void Touch(Buttons name, BtnScript* button) override;
    void Touch(Buttons name) override;
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;

    void StartWithDelay(DelayedStart call, float duration);
    void StartWithDelay(DelayedStart now, DelayedStart later, float duration);
    void StartWithDelayAudio(engine::AudioClipPtr clip, float duration);
    // Every pending delayed call of the root. A call may cancel from inside another one, so
    // the pending ones are dropped by their generation, not stopped under their own feet.
    void CancelDelayedCalls() { ++_delayGeneration; }

    void ActivatePauseInGame() { _isPause = true; }
    void DeActivatePauseInGame() { _isPause = false; }
    void WrongPlaying() { _isWrongPlay = true; }
    void WrongNotPlaying() { _isWrongPlay = false; }

    void GetCurrentRightBtnSound(engine::AudioClipPtr rightButttonSound, engine::AudioClipPtr rightCurrentTaskSound);

    bool IsWrongPlay() const { return _isWrongPlay; }
    int CurrentIteration() const { return _currentIteration; }
    const engine::AudioClipPtr& RightCurrentTaskSound() const { return _rightCurrentTaskSound; }
    const engine::AudioClipPtr& RightCurrentObjectSound() const { return _rightCurrentObjectSound; }
    CursorController* GetCursorController() const { return _cursorController.get(); }
    // The hint hand's start: the screen centre in pixels.
    engine::Vector3 HintStartPosition() const { return _hintStartPosition; }

protected:
    void Start() override;
    void Update() override;

    // Whether the hand moves from the screen centre to the answer (else it taps on its place).
    virtual bool MoveCursor() const { return false; }
    // The game's own helpers, made after the hint timer and before the opening.
    virtual void CreateHelpers() {}
    // The opening: music, the buttons after S, the intro framed by the megaphone, the first
    // iteration at I + 1, taps and the hint timer from I + 1 + S.
    virtual void StartGame();
    // The buttons come in.
    virtual void SetupButtons() {}
    virtual void NextIteration() {}
    // A right tap on `button`.
    virtual void TryNextIteration(BtnScript* /*button*/) {}
    // The wrong sound, with taps locked while it plays.
    virtual void WrongTouch();
    // The end: the end voice with the megaphone, then the finish.
    virtual void LevelComplete();
    // A wrong tap counts on this button (the right one is taken first).
    virtual bool TakesWrongTap(BtnScript* button) const;

    // The background music on its source.
    void PlayMusic();
    // Taps paused for `seconds`.
    void PauseFor(float seconds);
    // The intro voice at once, taps paused while it plays; its length.
    float PlayIntroPaused();
    // Taps locked for `seconds` after a wrong tap.
    void LockAfterWrong(float seconds);
    // `clip` restarted on the scene objects' source, taps locked for `seconds`.
    void WrongSound(const engine::AudioClipPtr& clip, float seconds);
    // Plays `clip` once on the voice source.
    void PlayVoice(const engine::AudioClipPtr& clip);
    // Makes `clip` the voice source's clip and plays it.
    void PlayOnVoiceSource(const engine::AudioClipPtr& clip);
    // The task again, unless a voice plays; the hint then waits its length + 8 s.
    void ReplayTask(const engine::AudioClipPtr& task);
    // The end of the games that frame it in a pause: hint frozen, pending calls cancelled, the
    // voice stopped, repetition hidden and megaphone shown, the end voice (megaphone hidden
    // after it), taps paused until the finish, the hub left, the finish after the end voice
    // and `_timeToLevelExit`.
    void EndVoiceAndFinish();
    static float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

    bool _isPause = false;
    bool _isWrongPlay = false;
    int _currentIteration = 0;
    engine::AudioClipPtr _rightCurrentObjectSound, _rightCurrentTaskSound;
    std::unique_ptr<CursorController> _cursorController;
    engine::Vector3 _hintStartPosition;

private:
    engine::Routine After(float seconds, int generation, DelayedStart call);
    int _delayGeneration = 0;
};

} // namespace GameContents::ListenAndShow
