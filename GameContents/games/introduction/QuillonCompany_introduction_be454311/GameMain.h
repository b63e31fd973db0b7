/*
 * Declares a tapping lesson in two halves: SingleObject is one object with its own movements,
 * voices and hidden picture, and GameMain leads the lesson through a list of them with coroutines.
 * The movements of SingleObject take a callback, which tells the caller when to go on. A tap
 * enters through ClickMeBtn and counts while interactable is set, so both halves depend on that
 * flag being switched at the right moment.
 */
#pragma once
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/introduction_kit/core/RepeatingLesson.h"
#include "GameContents/kits/introduction_kit/number/NumberSettings.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_introduction_be454311 {

using Callback = std::function<void()>;
using IntroductionKit::ObjectSettings;

// An object that rolls in, reveals the item it holds when tapped and falls away.
class SingleObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _objectImg, _itemImg;
    engine::AudioClipPtr _voiceTap, _voiceIntroduce, _voiceChangeItem;
    // ClickMeBtn does nothing while this is false. It turns true when the spoken tap request ends,
    // which may be before the roll-in is over.
    bool interactable = false;
    // The tests leave this empty and give the timings through the scene's NumberSettings.
    std::shared_ptr<ObjectSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_objectImg", _objectImg)("_itemImg", _itemImg)("_voiceTap", _voiceTap)("_voiceIntroduce", _voiceIntroduce)(
            "_voiceChangeItem", _voiceChangeItem)("interactable", interactable)("Se", Se);
    }

    engine::Image* ObjectImg() const { return _objectImg.Get(); }
    engine::Image* ItemImg() const { return _itemImg.Get(); }
    const engine::AudioClipPtr& VoiceTap() const { return _voiceTap; }
    const engine::AudioClipPtr& VoiceIntroduce() const { return _voiceIntroduce; }
    const engine::AudioClipPtr& VoiceChangeItem() const { return _voiceChangeItem; }

    void Deactivate();
    void Appear(Callback finishCallback);
    void ShowHiddenImage(Callback finishCallback);
    // The object stays active after its fall and rests at the lower off-screen point.
    void Hide(Callback finishCallback);
    void ClickMeBtn();
    // The roll-in's time, by how far the start lies beyond the nearest off-screen point.
    float RollInTime() const;

protected:
    void Awake() override;

private:
    const ObjectSettings& S() const;
};

// The lesson: the presenter brings in each object, the child taps it to see what it holds.
class GameMain : public IntroductionKit::RepeatingLesson<GameMain> {
public:
    engine::Ref<IntroductionKit::Character> _character;
    // The listed order is not the playing order: with Y, X listed but X placed first in the scene,
    // X comes first.
    std::vector<engine::Ref<SingleObject>> _objectsList;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    int _currentObjectIndex = 0;
    engine::Ref<SingleObject> _currentObject;
    int _testObjectIndex = 0;
    bool RepetitionButtonLocked = false;

    template <class V>
    void Fields(V& v)
    {
        // _sounds, _currentObject and RepetitionButtonLocked are not visited, so they are run-time
        // state and not scene data.
        v("_character", _character)("_objectsList", _objectsList)("_currentObjectIndex", _currentObjectIndex)(
            "_testObjectIndex", _testObjectIndex);
    }

    void InitializeObjects();
    void SingleObjectClicked(SingleObject& sobj);
    void RepetitionButtonHandler() override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    void LaunchFinishTask();

protected:
    void Start() override;

private:
    engine::Routine StartGameCrtn();
    engine::Routine TaskCrtn();
    engine::Routine FinishTaskCtn();
    engine::Routine FinishGameCrtn();
};

} // namespace GameContents::QuillonCompany_introduction_be454311
