/*
 * Declares a three-iteration game in which a table of 3 to 9 pictures is shown beside two answer
 * buttons. Root extends the shared RootCore and overrides its steps for starting, touch,
 * repetition, the hint target and the finish. ButtonsActivator keeps the pictures, answers and
 * table layouts, while ButtonController is built around the audio sources and clips that go with
 * showing and hiding them. Root owns the controller through a unique_ptr; the activator has a bare
 * pointer to it, which is null until it is handed one. The Fields templates tie members to the
 * names used for them in scene data.
 */
#pragma once
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd {

using ListenAndShow::BtnScript;
using ListenAndShow::Buttons;

// One answer button's picture in one iteration, and whether it is the right one.
struct ObjectFromGame {
    std::shared_ptr<engine::Sprite> SpriteObject;
    // Defaults to false, so an answer left unmarked counts as wrong; the scene data has to mark
    // one of an iteration's two answers.
    bool IsRightButton = false;

    template <class V>
    void Fields(V& v)
    {
        v("SpriteObject", SpriteObject)("IsRightButton", IsRightButton);
    }
};

using ObjectFromGameConfig = ListenAndShow::ObjectFromGameConfigOf<ObjectFromGame>;

// The answer buttons' fades and the table pictures' drops and flights.
class ButtonController {
public:
    // The five clips share one type, so swapped arguments still compile; keep the order
    // appear/hide objects, appear button, hide button, click, wrong.
    ButtonController(engine::AudioSource* audioSourceObjects, engine::AudioSource* audioSourceButtons,
                     engine::AudioClipPtr appearHideObjects, engine::AudioClipPtr appearButton,
                     engine::AudioClipPtr hideButton, engine::AudioClipPtr click, engine::AudioClipPtr wrong);
    void AppearButton(engine::SceneObject* object);
    void DisappearButton(engine::SceneObject* object);
    void AppearSceneObjects(engine::SceneObject* object, float delay);
    void DisappearSceneObjects(engine::SceneObject* object, float delay);

private:
    engine::Ref<engine::AudioSource> _audioSourceObjects, _audioSourceButtons;
    engine::AudioClipPtr _appearHideObjects, _appearButton, _hideButton, _click, _wrong;
};

// The three iterations' table pictures and answers, and the seven table layouts (3 to 9 pictures).
class ButtonsActivator : public engine::Behaviour {
public:
    static constexpr int kIterations = 3;
    // A table of n pictures has its layout at index n - kSmallest: 3 pictures use index 0, 5 use
    // index 2 and 9 use index 6, hence arrays of 9 - 3 + 1 = 7.
    static constexpr int kSmallest = 3, kLargest = 9;

    // Indexed from 0, while StartIteration takes 1 to 3: iteration 1 is element 0 here and in the
    // answer arrays.
    std::array<std::vector<std::shared_ptr<engine::Sprite>>, kIterations> _imagesIteration;
    std::array<std::shared_ptr<ObjectFromGameConfig>, kIterations> _buttonLeftIteration, _buttonRightIteration;
    std::array<engine::Ref<engine::SceneObject>, kLargest - kSmallest + 1> _imagesGroup;
    // Runs parallel to _imagesGroup: the same index gives a layout's parent object and the image
    // slots inside it.
    std::array<std::vector<engine::Ref<engine::Image>>, kLargest - kSmallest + 1> _imagesListGroup;
    engine::Ref<engine::Button> _leftButton, _rightButton;

    template <class V>
    void Fields(V& v)
    {
        // These name tables are written out by hand, so raising kIterations or widening the layout
        // range needs more names here, or the loops below read past their ends.
        static constexpr const char* images[] = {"_imagesIteration_1", "_imagesIteration_2", "_imagesIteration_3"};
        static constexpr const char* lefts[] = {"_buttonLeftIteration_1", "_buttonLeftIteration_2", "_buttonLeftIteration_3"};
        static constexpr const char* rights[] = {"_buttonRightIteration_1", "_buttonRightIteration_2",
                                                 "_buttonRightIteration_3"};
        static constexpr const char* groups[] = {"_imagesGroup_3", "_imagesGroup_4", "_imagesGroup_5", "_imagesGroup_6",
                                                 "_imagesGroup_7", "_imagesGroup_8", "_imagesGroup_9"};
        static constexpr const char* lists[] = {"_imagesListGroup_3", "_imagesListGroup_4", "_imagesListGroup_5",
                                                "_imagesListGroup_6", "_imagesListGroup_7", "_imagesListGroup_8",
                                                "_imagesListGroup_9"};
        for (size_t k = 0; k < kIterations; ++k)
            v(images[k], _imagesIteration[k])(lefts[k], _buttonLeftIteration[k])(rights[k], _buttonRightIteration[k]);
        for (size_t c = 0; c < _imagesGroup.size(); ++c) v(groups[c], _imagesGroup[c])(lists[c], _imagesListGroup[c]);
        v("_leftButton", _leftButton)("_rightButton", _rightButton);
    }

    // Stores the pointer, despite the name. The activator does not own the controller, so the
    // caller must keep it alive while the activator uses it.
    void GetButtonController(ButtonController* buttonController) { _buttonController = buttonController; }
    // Iteration `k` (1 to 3): its answers on the buttons and its table dropping in.
    void StartIteration(int k);
    void StartIteration_1() { StartIteration(1); }
    void StartIteration_2() { StartIteration(2); }
    void StartIteration_3() { StartIteration(3); }
    void HideAllObjects();
    // The result is a reference, so whatever it refers to must outlive the call, even for a count
    // without a layout. The tests expect a count of 2 to be logged and to leave every layout
    // hidden.
    const std::vector<engine::Ref<engine::Image>>& RightTable(int count);
    void FinishIteration();

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> _leftButtonImg, _rightButtonImg;
    ButtonController* _buttonController = nullptr;
    const std::vector<engine::Ref<engine::Image>>* _currentTable = nullptr;
};

// Three iterations: an intro and a task voice, a table of pictures and two answer buttons of
// which the scene marks one right; a final voice after the third.
class Root : public ListenAndShow::RootCore {
public:
    engine::Ref<engine::AudioSource> _audioSourceButton;
    std::array<engine::AudioClipPtr, 3> _introK, _taskK, _endK;
    engine::AudioClipPtr _wrong, _click, _hideAppearObject, _soundHideButton, _soundAppearButton;
    engine::Ref<ButtonsActivator> _buttonsActivator;
    // Separate fields from the activator's pair of the same name; the tests point both pairs at
    // the same buttons.
    engine::Ref<engine::Button> _leftButton, _rightButton;

    template <class V>
    void Fields(V& v)
    {
        // Visits the base's fields with the same visitor; without this call they would be left
        // out.
        RootCore::Fields(v);
        static constexpr const char* intros[] = {"_intro_1", "_intro_2", "_intro_3"};
        static constexpr const char* tasks[] = {"_task_1", "_task_2", "_task_3"};
        static constexpr const char* ends[] = {"_end_1", "_end_2", "_end_3"};
        for (size_t k = 0; k < 3; ++k) v(intros[k], _introK[k])(tasks[k], _taskK[k])(ends[k], _endK[k]);
        v("_audioSourceButton", _audioSourceButton)("_wrong", _wrong)("_click", _click)(
            "_hideAppearObject", _hideAppearObject)("_soundHideButton", _soundHideButton)(
            "_soundAppearButton", _soundAppearButton)("_buttonsActivator", _buttonsActivator)("_leftButton", _leftButton)(
            "_rightButton", _rightButton);
    }

    void Touch(Buttons name, BtnScript* button) override;
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;

protected:
    void CreateHelpers() override;
    // The tests pin the timing: with a start delay of 0.5 s, a first intro of 0.5 s and a task of
    // 1 s, the megaphone hides at 1.5 s and the repetition shows at 2 s.
    void StartGame() override;
    void TryNextIteration(BtnScript* button) override;
    void WrongTouch() override;
    void LevelComplete() override;
    using ListenAndShow::RootCore::NextIteration;
    // Declaring this overload would hide the base's NextIteration, which the using-declaration
    // above keeps visible.
    void NextIteration(const engine::AudioClipPtr& intro, const engine::AudioClipPtr& task);
    void Iteration(int k);

private:
    void PlayButtonSound(const engine::AudioClipPtr& clip);
    std::unique_ptr<ButtonController> _buttonController;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd
