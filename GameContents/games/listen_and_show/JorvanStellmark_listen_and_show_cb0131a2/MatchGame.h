#pragma once
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2 {

using ListenAndShow::Buttons;

// One answer of an iteration: a picture, or a letter or number drawn in a colour with an outline.
struct ObjectFromGame {
    std::shared_ptr<engine::Sprite> SpriteObject;
    bool IsCorrectObject = false;
    bool IsNumberOrLetter = false;
    std::shared_ptr<engine::Sprite> SpriteOutline, SpriteLetterOrNumber;

    template <class V>
    void Fields(V& v)
    {
        v("SpriteObject", SpriteObject)("IsCorrectObject", IsCorrectObject)("IsNumberOrLetter", IsNumberOrLetter)(
            "SpriteOutline", SpriteOutline)("SpriteLetterOrNumber", SpriteLetterOrNumber);
    }
};

using ObjectFromGameConfig = ListenAndShow::ObjectFromGameConfigOf<ObjectFromGame>;

using ConfigList = std::vector<std::shared_ptr<ObjectFromGameConfig>>;
using ButtonList = std::vector<engine::Ref<engine::Button>>;

using BtnScript = ListenAndShow::FindableBtnScript;

// The colour pairs (a main colour and a darker shade) the letters and numbers are drawn in.
class Colors {
public:
    Colors() { SetColor(); }
    void SetColor();
    // A pair drawn at random, taken out of the table while more than one is left.
    std::vector<engine::Color> GetColor();
    size_t Count() const { return _colors.size(); }

private:
    std::vector<std::vector<engine::Color>> _colors;
};

class ButtonController {
public:
    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear, engine::AudioClipPtr disappear);
    void AppearObject(engine::SceneObject* object, float delay);
    void DisappearObject(engine::SceneObject* object);
    void DisappearWithMoveObject(engine::SceneObject* object);

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _appear, _disappear;
};

// Three iterations, each a scene of its own: every right button of a set of three or four is
// found, and the screen changes scene in between.
class Root : public ListenAndShow::RootCore {
public:
    std::array<ConfigList, 3> _objectsIteration;
    std::array<int, 3> _objectCountsIteration{3, 3, 3};
    std::array<engine::Ref<engine::SceneObject>, 3> _background;
    engine::AudioClipPtr _wrong, _appear, _disappear;
    std::array<engine::AudioClipPtr, 3> _task;
    std::array<engine::AudioClipPtr, 2> _emotion;
    ButtonList _buttons_For_3_Btns, _buttons_For_4_Btns;
    engine::Ref<engine::SceneObject> changeSceneImage;
    float _changeScreenDelay = 1.8f;

    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        static constexpr const char* objects[] = {"_objectsIteration_1", "_objectsIteration_2", "_objectsIteration_3"};
        static constexpr const char* counts[] = {"_objectCountsIteration_1", "_objectCountsIteration_2",
                                                 "_objectCountsIteration_3"};
        static constexpr const char* backgrounds[] = {"_background_1", "_background_2", "_background_3"};
        static constexpr const char* tasks[] = {"_task_1", "_task_2", "_task_3"};
        for (size_t k = 0; k < 3; ++k)
            v(objects[k], _objectsIteration[k])(counts[k], _objectCountsIteration[k])(backgrounds[k], _background[k])(
                tasks[k], _task[k]);
        v("_emotion_1", _emotion[0])("_emotion_2", _emotion[1])("_wrong", _wrong)("_appear", _appear)(
            "_disappear", _disappear)("_buttons_For_3_Btns", _buttons_For_3_Btns)(
            "_buttons_For_4_Btns", _buttons_For_4_Btns)("changeSceneImage", changeSceneImage)(
            "_changeScreenDelay", _changeScreenDelay);
    }

    void Touch(Buttons name, ListenAndShow::BtnScript* button) override;
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;

    bool IsActive_4_ButtonsOnScreen() const { return _isActive_4_ButtonsOnScreen; }
    const ButtonList& InUse() const { return _isActive_4_ButtonsOnScreen ? _buttons_For_4_Btns : _buttons_For_3_Btns; }
    const Colors& ColorTable() const { return _colors; }

protected:
    void StartGame() override;
    void CreateHelpers() override;
    void WrongTouch() override;
    void LevelComplete() override;

private:
    void Iteration(int numberIteration, const engine::AudioClipPtr& taskIteration, float duration);
    // Sets the iteration's buttons up; false (said in the log) for a count other than 3 or 4.
    bool StartIteration(int numberIteration);
    void ActivateSet(const ButtonList& set);
    using ListenAndShow::RootCore::TryNextIteration;
    void TryNextIteration();
    void DisappearWrongObject();
    void ChangeScreen();
    void ShowBackground(int index);

    bool _isActive_4_ButtonsOnScreen = false;
    Colors _colors;
    std::unique_ptr<ButtonController> _buttonController;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2
