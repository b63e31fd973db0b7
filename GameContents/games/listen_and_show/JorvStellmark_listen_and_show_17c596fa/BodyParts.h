#pragma once
#include "GameContents/kits/listen_and_show_base/ControllerUI.h"
#include "GameContents/kits/listen_and_show_base/Cursor.h"
#include "GameContents/kits/listen_and_show_base/CursorController.h"
#include "GameContents/kits/listen_and_show_base/IRoot.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace GameContents::JorvStellmark_listen_and_show_17c596fa {

// The parts of the body game and of the face game; the scene's part buttons tap them through
// the shell hooks' `TouchOnPart` with these values.
enum class Buttons { Arm = 0, Leg = 1, Chest = 2, Head = 3, BtnRepetition = 4 };
enum class Buttons_b_8 { Eye = 0, Nose = 1, Mouth = 2, Ear = 3, BtnRepetition = 4 };

// What the two games share: the sources and voices, the tap gate (nothing while the voice
// source plays or the character moves), the wrong sound, the repetition of the asked part's task,
// the hint hand on the asked part and the hooks to the shell. Each game gives its opening and
// its steps, which its character's animations drive.
class PartsRoot : public engine::Behaviour, public ListenAndShow::IRoot {
public:
    engine::Ref<engine::SkeletonGraphic> _girl;
    engine::Ref<engine::AudioSource> _audioDictor, _audioSceneObjects, _audioBG;
    engine::AudioClipPtr _bgMusic, _intro, _end, _wrong;
    std::array<engine::AudioClipPtr, 4> _task, _emotion;
    engine::Ref<ListenAndShow::ControllerUI> _controllerUI;
    engine::Ref<ListenAndShow::Cursor> _cursor;
    float _timeToLevelExit = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("_girl", _girl)("_audioDictor", _audioDictor)("_audioSceneObjects", _audioSceneObjects)("_audioBG", _audioBG)(
            "_bgMusic", _bgMusic)("_intro", _intro)("_task_1", _task[0])("_task_2", _task[1])("_task_3", _task[2])(
            "_task_4", _task[3])("_end", _end)("_wrong", _wrong)("_emotion_1", _emotion[0])("_emotion_2", _emotion[1])(
            "_emotion_3", _emotion[2])("_emotion_4", _emotion[3])("_controllerUI", _controllerUI)("_cursor", _cursor)(
            "_timeToLevelExit", _timeToLevelExit);
    }

    // IRoot: the part taps and the repetition go through the one gate.
    bool IsPause() const override { return !_isClickable; }
    void Touch(ListenAndShow::Buttons, ListenAndShow::BtnScript*) override {}
    void Touch(ListenAndShow::Buttons name) override;
    void TouchOnPart(int part) override { TouchValue(part); }
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;

    int ActualStep() const { return _actual; }
    bool IsClickable() const { return _isClickable; }
    bool IsLastTask() const { return _isLastTask; }
    ListenAndShow::CursorController* GetCursorController() const { return _cursorController.get(); }

protected:
    void Start() override;
    void Update() override;

    // The opening of the game.
    virtual void FirstAnimation() = 0;
    // The right tap of step `step` (0 to 3).
    virtual void TouchOn(int step) = 0;
    // The button the hint goes to in step `step`.
    virtual engine::Button* ButtonOfStep(int step) const = 0;
    // The part value asked in step `step`.
    virtual int PartOfStep(int step) const { return step; }

    // The gate, then the asked part's step, a wrong tap or the repetition.
    void TouchValue(int value);
    void WrongTouch();
    // Intro, first task after it, megaphone; repetition back 0.5 s after the task, the hint from
    // its end.
    void OpeningVoices();
    // The next task after `delay`, framed by the megaphone, then taps for the next part.
    void NextTask(int step, float delay);
    // The end voice after `delay`, the hub left, the finish after `finishAfter`.
    void EndVoice(float delay, float finishAfter);

    // Plays `animation` on `track`; `then` runs at its completion (once, while this root lives).
    engine::TrackEntryPtr Play(int track, const std::string& animation, bool loop, std::function<void()> then = {});
    float DurationOf(const std::string& animation) const;
    void After(float seconds, std::function<void()> call);
    static float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

    std::unique_ptr<ListenAndShow::CursorController> _cursorController;
    engine::TrackEntryPtr _trackEntry;
    int _actual = 0; // the step of the part asked now
    bool _isClickable = false;
    bool _isLastTask = false;
};

// The body game: leg, arm, chest and head.
class Root : public PartsRoot {
public:
    std::string _note_appear, _note_hide, _idle, _note_idle;
    std::string _note_hand, _note_head, _note_torse, _note_foot;
    std::string _tap_hand, _tap_head, _tap_torse, _tap_foot;
    engine::Ref<engine::Button> _btnLeg, _btnArm, _btnChest, _btnHead;

    template <class V>
    void Fields(V& v)
    {
        PartsRoot::Fields(v);
        v("_note_appear", _note_appear)("_note_hide", _note_hide)("_idle", _idle)("_note_idle", _note_idle)(
            "_note_hand", _note_hand)("_note_head", _note_head)("_note_torse", _note_torse)("_note_foot", _note_foot)(
            "_tap_hand", _tap_hand)("_tap_head", _tap_head)("_tap_torse", _tap_torse)("_tap_foot", _tap_foot)(
            "_btnLeg", _btnLeg)("_btnArm", _btnArm)("_btnChest", _btnChest)("_btnHead", _btnHead);
    }

    // The part asked now.
    Buttons ActualButton() const;

protected:
    void FirstAnimation() override;
    void TouchOn(int step) override;
    engine::Button* ButtonOfStep(int step) const override;
    int PartOfStep(int step) const override;
};

// The face game: eye, nose, mouth and ear.
class Root_b_8 : public PartsRoot {
public:
    std::string _idle, _greeting, _fun;
    std::string _eye, _nose, _mouth, _ear;
    std::string _eye_element, _nose_element, _mouth_element, _ear_element;
    engine::Ref<engine::Button> _btnRightEye, _btnLeftEye, _btnNose, _btnMouth, _btnEar;

    template <class V>
    void Fields(V& v)
    {
        PartsRoot::Fields(v);
        v("_idle", _idle)("_greeting", _greeting)("_fun", _fun)("_eye", _eye)("_nose", _nose)("_mouth", _mouth)(
            "_ear", _ear)("_eye_element", _eye_element)("_nose_element", _nose_element)("_mouth_element", _mouth_element)(
            "_ear_element", _ear_element)("_btnRightEye", _btnRightEye)("_btnLeftEye", _btnLeftEye)("_btnNose", _btnNose)(
            "_btnMouth", _btnMouth)("_btnEar", _btnEar);
    }

    Buttons_b_8 ActualButton() const { return Buttons_b_8(_actual); }

protected:
    void FirstAnimation() override;
    void TouchOn(int step) override;
    engine::Button* ButtonOfStep(int step) const override;
};

} // namespace GameContents::JorvStellmark_listen_and_show_17c596fa
