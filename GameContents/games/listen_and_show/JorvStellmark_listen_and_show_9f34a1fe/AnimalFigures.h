/*
 * Declares a three-figure listening game built on the listen-and-show kit: Root owns the scene's
 * lists and clips, and three helpers work on them. StartSettingsIteration marks the asked figure
 * and, in round 1, has ButtonsActivator bring all figures in through ButtonController, which does
 * the moves and animations. The helpers hold references or raw pointers into Root and into each
 * other, so they live only as long as Root does. BtnScript extends the kit's button script with a
 * skeleton graphic and animation names.
 */
#pragma once
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe {

// What a tap reaching the root came from; this game has two repetitions.
enum class Buttons { BtnOnSceneObject = 0, BtnSmallRepetition = 1, BtnRepetition = 2 };

inline std::span<const engine::EnumName> EnumNames(Buttons)
{
    // Static storage keeps the returned span valid after the call.
    static constexpr engine::EnumName names[] = {{Buttons::BtnOnSceneObject, "BtnOnSceneObject"},
                                                 {Buttons::BtnSmallRepetition, "BtnSmallRepetition"},
                                                 {Buttons::BtnRepetition, "BtnRepetition"}};
    return names;
}

using ButtonList = std::vector<engine::Ref<engine::Button>>;

// An animal figure: its skeleton graphic and the names of its two animations.
class BtnScript : public ListenAndShow::FindableBtnScript {
public:
    engine::Ref<engine::SkeletonGraphic> _graphic;
    // The action is played once in the show and the idle loops otherwise. Both are looked up in
    // the skeleton before use, and a missing one is not played.
    std::string _actionAnimation, _idleAnimation;
    engine::AudioClipPtr _animal_sound;

    template <class V>
    void Fields(V& v)
    {
        FindableBtnScript::Fields(v);
        v("_graphic", _graphic)("_actionAnimation", _actionAnimation)("_idleAnimation", _idleAnimation)(
            "_animal_sound", _animal_sound);
    }

    engine::SkeletonGraphic* Graphic() const { return _graphic.Get(); }
    const std::string& ActionAnimation() const { return _actionAnimation; }
    const std::string& IdleAnimation() const { return _idleAnimation; }
    const engine::AudioClipPtr& Animal_sound() const { return _animal_sound; }
};

// Moves and animates figures and plays their effect sounds. MoveObjectToCentr, PlayObjectAnimation
// and ReturnObjectToPlace act on the figure last given to GetRightButton, in that order within a
// show, and do nothing while there is none.
class ButtonController {
public:
    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear, engine::AudioClipPtr disappear,
                     engine::AudioClipPtr wrong, engine::Vector3 centrScreenPosition, float moveDuration,
                     float clickDuration);

    // Despite its name this stores the figure for the show; it returns nothing.
    void GetRightButton(BtnScript* button) { _currentRightButton = button; }
    void AppearFromBelow(engine::SceneObject* object, float delay);
    void WrongMove(engine::SceneObject* object);
    void MoveObjectToCentr();
    void ReturnObjectToPlace();
    void PlayObjectAnimation();
    void HideAndReturnObject(BtnScript* button, float duration);
    void HideObjects(engine::SceneObject* object);

    const float CLICK_DURATION;
    const float MOVE_DURATION;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _appear, _disappear, _wrong;
    engine::Vector3 _centrScreenPosition;
    // Local position saved by MoveObjectToCentr; ReturnObjectToPlace is meaningful only after that
    // call.
    engine::Vector3 _rightObjectPosition;
    engine::TrackEntryPtr _trackEntry;
    engine::Ref<BtnScript> _currentRightButton;
};

// Brings the figures in with their skeletons at the first iteration.
class ButtonsActivator {
public:
    ButtonsActivator(const ButtonList& buttons, const std::vector<engine::SkeletonDataPtr>& dataAssets,
                     ButtonController* buttonController);
    void ActivateForObjectsCount();

private:
    // References to Root's own vectors, not copies: changes made there are seen here, and the
    // vectors must outlive this object.
    const ButtonList& _buttons;
    const std::vector<engine::SkeletonDataPtr>& _dataAssets;
    ButtonController* _buttonController;
};

// Marks the figure of the iteration as the right one.
class StartSettingsIteration {
public:
    StartSettingsIteration(const ButtonList& buttons, ButtonsActivator* buttonActivator);
    void StartIteration(int numberIteration);

private:
    const ButtonList& _buttons;
    ButtonsActivator* _buttonActivator;
};

// Three animal figures asked for in list order, each task followed by the animal's sound; a
// right tap shows the figure in the middle with its action, praise and sound.
class Root : public ListenAndShow::RootCore {
public:
    static constexpr float CLICK_DURATION = 0.1f;
    // TryNextIteration writes its 0.3 s and 0.6 s out as numbers and leaves 0.3 s for the return
    // move, so a longer duration here needs those delays raised too.
    static constexpr float MOVE_DURATION = 0.3f;

    ButtonList _buttons;
    // Entry i names the animation in _dataAssets[i] whose length times the show of figure i + 1;
    // it is not the name that gets played.
    std::array<std::string, 3> _animationObject;
    std::vector<engine::SkeletonDataPtr> _dataAssets;
    engine::AudioClipPtr _wrong, _appear, _disappear;
    // Indexed by round minus one. The array size is why the methods refuse rounds outside 1 to 3.
    std::array<engine::AudioClipPtr, 3> _task, _emotion, _animal_sound;

    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        // The keys count from 1 and the arrays from 0, so "_task_1" fills _task[0].
        v("_buttons", _buttons)("_animationObject_1", _animationObject[0])("_animationObject_2", _animationObject[1])(
            "_animationObject_3", _animationObject[2])("_dataAssets", _dataAssets)("_wrong", _wrong)("_appear", _appear)(
            "_disappear", _disappear)("_task_1", _task[0])("_task_2", _task[1])("_task_3", _task[2])(
            "_emotion_1", _emotion[0])("_emotion_2", _emotion[1])("_emotion_3", _emotion[2])(
            "_animal_sound_1", _animal_sound[0])("_animal_sound_2", _animal_sound[1])("_animal_sound_3", _animal_sound[2]);
    }

    void Touch(ListenAndShow::Buttons name, ListenAndShow::BtnScript* button) override;
    void Touch(ListenAndShow::Buttons name) override;
    // An overload for this game's own enum, which has the small repetition as a separate value;
    // the kit's repetition is forwarded to it.
    void Touch(Buttons name);
    void PlayBtnRepetition() override;
    void PlaySmallBtnRepetition() override;
    void StartIteration(int numberIteration);
    bool GetActualTargetPosition(engine::Vector3& position) override;
    bool Ended() const { return _ended; }

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void WrongTouch() override;
    void LevelComplete() override;

private:
    void Iteration(int numberIteration, const engine::AudioClipPtr& task, const engine::AudioClipPtr& animal,
                   float duration);
    using ListenAndShow::RootCore::TryNextIteration;
    // The parameter is this game's BtnScript, so this is an overload and not an override of the
    // kit's method. The using line above keeps the kit's version from being hidden.
    void TryNextIteration(BtnScript* button);
    // The length of figure k's show animation (1 to 3), read from its skeleton.
    float ShowDuration(int k) const;

    // Members are destroyed in reverse order, so each helper goes before the one it points to.
    std::unique_ptr<ButtonController> _buttonController;
    std::unique_ptr<ButtonsActivator> _buttonActivator;
    std::unique_ptr<StartSettingsIteration> _iterations;
    // Never reset once set: it keeps LevelComplete from running twice and blocks figure taps after
    // the final pause has run out.
    bool _ended = false;
};

} // namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe
