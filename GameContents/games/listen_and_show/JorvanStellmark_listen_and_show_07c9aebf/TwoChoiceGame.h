/*
 * Declares the root of a game with three two-button iterations and the helper that animates its
 * objects. Root takes its buttons, backgrounds and clips through Fields, hands the two tap sounds
 * to a ButtonController it owns, and overrides the RootCore hooks for taps, repetition, hints,
 * start and end. The arrays count from 0 while iteration numbers count from 1, and Left and Right
 * convert between them.
 */
#pragma once
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>

namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf {

using ListenAndShow::Buttons;

using BtnScript = ListenAndShow::FindableBtnScript;

// The pairs' and backgrounds' fades, the right pop and the wrong shake.
class ButtonController {
public:
    // Length of every fade. PairChange waits 1.3 s between its halves, so a value above that would
    // let the new pair appear before the old one has gone.
    static constexpr float DURATION = 1.0f;
    static constexpr float CLICK_DURATION = 0.1f;
    // Length of one half of the right answer's pop: growing and shrinking take 0.4 s together.
    static constexpr float MOVE_DURATION = 0.2f;

    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr wrongObject, engine::AudioClipPtr rightObject);
    void AppearObject(engine::SceneObject* first, engine::SceneObject* second);
    void AppearObject(engine::SceneObject* object);
    void DisappearObject(engine::SceneObject* object);
    void DisappearObject(engine::SceneObject* first, engine::SceneObject* second);
    void RightObject(engine::SceneObject* object);
    void WrongMove(engine::SceneObject* object);

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _wrongObject, _rightObject;
};

// Three iterations of two answers each, with a new background and a new pair each time.
class Root : public ListenAndShow::RootCore {
public:
    // Index k holds the buttons of iteration k + 1, and the same index in the left and right
    // arrays makes one pair.
    std::array<engine::Ref<engine::Button>, 3> _buttonLeftIteration, _buttonRightIteration;
    std::array<engine::Ref<engine::SceneObject>, 3> _background;
    std::array<engine::AudioClipPtr, 3> _task;
    // One clip fewer than the iterations, since the third right answer leads straight to the
    // ending.
    std::array<engine::AudioClipPtr, 2> _emotion;
    engine::AudioClipPtr _wrongObjectClip, _rightObjectClip;

    // Passes each member to the visitor with its name. The visitor's result is called again in a
    // chain, so it must return something callable in the same way. The strings are the keys of the
    // fields; changing one breaks its match with data stored under the old name.
    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        static constexpr const char* lefts[] = {"_buttonLeftIteration_1", "_buttonLeftIteration_2", "_buttonLeftIteration_3"};
        static constexpr const char* rights[] = {"_buttonRightIteration_1", "_buttonRightIteration_2",
                                                 "_buttonRightIteration_3"};
        static constexpr const char* backgrounds[] = {"_background_1", "_background_2", "_background_3"};
        static constexpr const char* tasks[] = {"_task_1", "_task_2", "_task_3"};
        for (size_t k = 0; k < 3; ++k)
            v(lefts[k], _buttonLeftIteration[k])(rights[k], _buttonRightIteration[k])(backgrounds[k], _background[k])(
                tasks[k], _task[k]);
        v("_emotion_1", _emotion[0])("_emotion_2", _emotion[1])("_wrongObject", _wrongObjectClip)(
            "_rightObject", _rightObjectClip);
    }

    void Touch(Buttons name, ListenAndShow::BtnScript* button) override;
    void PlayBtnRepetition() override;
    // Gives the position of the current pair's right button, or returns false if there is none to
    // point at.
    bool GetActualTargetPosition(engine::Vector3& position) override;

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void LevelComplete() override;

private:
    void Iteration(int k);
    void StartIterationOfPairs();
    using ListenAndShow::RootCore::TryNextIteration;
    // The using-declaration above keeps the base's functions of this name visible; a declaration
    // here would otherwise hide them inside Root.
    void TryNextIteration();
    void BackgroundChange(int numberIteration);
    // The pair change of iteration `numberIteration`; its second half after 1.3 s of real time.
    engine::Routine PairChange(int numberIteration);
    engine::Routine StartIteration();
    void HideAllButtons();
    engine::SceneObject* Left(int k) const;
    engine::SceneObject* Right(int k) const;

    std::unique_ptr<ButtonController> _buttonController;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf
