/*
 * Declares the shuffled-pictures game: a button script, a helper that animates buttons, and the
 * root that runs the rounds. Root reads its set-up from the public fields, picks one of two button
 * sets by _objectCounts, and leaves tap and entrance animations to ButtonController. The button's
 * isRight flag, inherited from the kit, links the two sides: Root sets it for each round and reads
 * it again on a tap.
 */
#pragma once
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e {

using ListenAndShow::Buttons;
using ButtonList = std::vector<engine::Ref<engine::Button>>;

// A picture button that comes in from above or below.
class BtnScript : public ListenAndShow::FindableBtnScript {
public:
    // True brings the button in from above, false from below.
    bool TopAppearance = false;

    template <class V>
    void Fields(V& v)
    {
        FindableBtnScript::Fields(v);
        v("TopAppearance", TopAppearance);
    }
};

// Holds the audio source and clips for the button animations; it has no knowledge of rounds or of
// which button is right.
class ButtonController {
public:
    static constexpr float DURATION = 0.2f;
    // Length of the wrong-tap wobble and of each grow and shrink step after a right tap.
    static constexpr float CLICK_DURATION = 0.1f;
    static constexpr float MOVE_DURATION = 0.3f;

    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear, engine::AudioClipPtr disappear);
    // In from 1500 above (`sign` 1) or below (-1) after `delay`, past its place by 150 and back.
    void AppearFrom(engine::SceneObject* object, float delay, float sign);
    void AppearFromAbove(engine::SceneObject* object, float delay) { AppearFrom(object, delay, 1.0f); }
    void AppearFromBelow(engine::SceneObject* object, float delay) { AppearFrom(object, delay, -1.0f); }
    void WrongMove(engine::SceneObject* object);
    void RightObject(engine::SceneObject* object);

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _appear, _disappear;
};

// Three or four pictures asked for in order and shuffled on the screen after each right tap.
class Root : public ListenAndShow::RootCore {
public:
    // Picture i goes to button i of the set in use, once, at the first iteration.
    std::vector<std::shared_ptr<engine::Sprite>> _imagesForObjects;
    // Picks the button set and is also the number of right taps that end the game.
    int _objectCounts = 3;
    ButtonList _buttons_For_3_Btns, _buttons_For_4_Btns;
    // _appearAndMix sounds both when a button comes in and at each shuffle step.
    engine::AudioClipPtr _wrong, _appearAndMix, _disappear;
    std::array<engine::AudioClipPtr, 4> _task;
    // One fewer than the tasks, because the last right tap leads to the end clip instead of
    // praise: four objects use all three, three objects use two.
    std::array<engine::AudioClipPtr, 3> _emotion;
    // Both the length of one shuffle move and the gap between steps, so four steps of 0.5 s take
    // up 2 s before the next iteration.
    float _mixObjectDuration = 0.5f;
    int _countOfMixOperation = 4;

    // The base fields go first. Array entries are stored under names counted from 1, so "_task_1"
    // is _task[0].
    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        v("_imagesForObjects", _imagesForObjects)("_objectCounts", _objectCounts)("_buttons_For_3_Btns", _buttons_For_3_Btns)(
            "_buttons_For_4_Btns", _buttons_For_4_Btns)("_wrong", _wrong)("_appearAndMix", _appearAndMix)(
            "_disappear", _disappear)("_task_1", _task[0])("_task_2", _task[1])("_task_3", _task[2])("_task_4", _task[3])(
            "_emotion_1", _emotion[0])("_emotion_2", _emotion[1])("_emotion_3", _emotion[2])(
            "_mixObjectDuration", _mixObjectDuration)("_countOfMixOperation", _countOfMixOperation);
    }

    void Touch(Buttons name, ListenAndShow::BtnScript* button) override;
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;
    // Any count but 3 gives the set of four; StartIteration turns down counts other than 3 and 4
    // before it uses the set.
    const ButtonList& InUse() const { return _objectCounts == 3 ? _buttons_For_3_Btns : _buttons_For_4_Btns; }
    // One shuffle step of the set in use.
    void MixStep();

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void WrongTouch() override;
    void LevelComplete() override;

private:
    void Iteration(int numberIteration, const engine::AudioClipPtr& task, float duration);
    // False (said in the log) for a count other than 3 or 4.
    bool StartIteration(int numberIteration);
    using ListenAndShow::RootCore::TryNextIteration;
    void TryNextIteration();
    void MixObjects();

    std::unique_ptr<ButtonController> _buttonController;
    // Set by the first LevelComplete and not reset by this class.
    bool _ended = false;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e
