/*
 * Declares the parts of a lesson in which a tapped box gives out a hidden object. The lesson owns
 * the order of events: it makes a box appear, unlocks it, and on a tap starts the object and the
 * box together. Box and object know nothing of the task order and report back through GameMain's
 * single instance. Timing set on the box also drives the object, which derives its start delay
 * from the box's opening and fade times.
 */
#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Settings.h"
#include "GameContents/kits/introduction_kit/core/RepeatingLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::QuillonCompany_introduction_d90d920c {

// A closed box in the world; a clone of it appears for each task and opens on a tap.
class Box : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Read through a null test throughout, so a box without it still takes taps and runs its
    // callbacks, only without animation.
    engine::Ref<engine::SkeletonAnimation> _skeletonA;
    std::string _appearAN, _idlAN, _openAN;
    // Markers for where the object starts and lands, and for how high it rises. Either may be
    // empty; the box's own position then stands in.
    engine::Ref<engine::Transform> _appearObjectTrans, _highPlaceTrans;
    // _openAnimTime is in seconds, the other two are fractions: _fadeDelayPerc of the opening time
    // passes before the fade, and _talkRelativeToBoxAppearPerc of the appear animation passes
    // before the question.
    float _openAnimTime = 0, _fadeDelayPerc = 0, _talkRelativeToBoxAppearPerc = 1.0f;
    // Guards against taps before the question has ended and against a second tap on an opening
    // box.
    bool _allowToOpen = false;
    // Overwritten by Appear with the skeleton's own colour when there is a skeleton.
    engine::Color _baseColor = engine::Color::White();

    // Passes each field to the visitor as a name and a reference. The calls are chained, so v has
    // to return something that can be called the same way.
    template <class V>
    void Fields(V& v)
    {
        v("_skeletonA", _skeletonA)("_appearAN", _appearAN)("_idlAN", _idlAN)("_openAN", _openAN)(
            "_appearObjectTrans", _appearObjectTrans)("_highPlaceTrans", _highPlaceTrans)("_openAnimTime", _openAnimTime)(
            "_fadeDelayPerc", _fadeDelayPerc)("_talkRelativeToBoxAppearPerc", _talkRelativeToBoxAppearPerc)(
            "_allowToOpen", _allowToOpen)("_baseColor", _baseColor);
    }

    engine::Vector2 ObjectAppearPlace() const;
    engine::Vector2 ObjectHighPlace() const;
    float OpenAnimTime() const { return _openAnimTime; }
    void SetOpenAnimTime(float t) { _openAnimTime = t; }
    // The part of the opening spent fading: 2 s with _fadeDelayPerc 0.25 gives 1.5 s.
    float FadeTime() const { return _openAnimTime - _openAnimTime * _fadeDelayPerc; }
    void SetAllowToOpen(bool isTrue) { _allowToOpen = isTrue; }

    // Has to run before Open, which fades from the colour saved here.
    void Appear(Callback finishCallback);
    void Open();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The tap itself, whatever brought it.
    void Clicked();

private:
    engine::Skeleton* Skel() const;
    float AnimationDuration(const std::string& name) const;
    engine::Routine RestoreTintNextFrame();
};

// An object hidden in a box: it rises out of the opened box, is named, and fades away.
class SingleObject : public engine::Behaviour {
public:
    engine::AudioClipPtr _taskSound, _finishSound;
    float _goToTopTime = 0, _goToBottomTime = 0;
    // Optional; when set, this box is cloned for the object instead of a randomly drawn one.
    engine::Ref<Box> _myBox;
    // _minimalScale multiplies the object's own scale at the start of the rise.
    // _delayBeforeBoxDrops is a factor on the time before the box fades, not a number of seconds.
    float _minimalScale = 1, _delayBeforeBoxDrops = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_taskSound", _taskSound)("_finishSound", _finishSound)("_goToTopTime", _goToTopTime)(
            "_goToBottomTime", _goToBottomTime)("_myBox", _myBox)("_minimalScale", _minimalScale)(
            "_delayBeforeBoxDrops", _delayBeforeBoxDrops);
    }

    const engine::AudioClipPtr& TaskSound() const { return _taskSound; }
    const engine::AudioClipPtr& FinishSound() const { return _finishSound; }
    Box* MyBox() const { return _myBox.Get(); }
    void SetMeEd(std::shared_ptr<engine::Sprite> s, engine::AudioClipPtr finish, engine::AudioClipPtr tas);

    void Appear(Box& box);
    // Ends with the object inactive, and runs the callback with or without a sprite to fade.
    void FadOut(Callback finishCallback);

private:
    engine::SpriteRenderer* Renderer() const;
    void SetAlpha(float a);
};

// The boxes lesson: for each object a box appears, the child opens it and the presenter names
// what rose out of it.
class GameMain : public IntroductionKit::RepeatingLesson<GameMain> {
public:
    engine::Ref<IntroductionKit::Character> _character;
    // Templates to clone; the lesson positions each clone where its template stands.
    std::vector<engine::Ref<Box>> _boxList;
    std::vector<engine::Ref<SingleObject>> _objectsList;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    // Counts the finished tasks as it points to the current object; reaching the size of
    // _objectsList means the lesson is done.
    int _currentObjectIndex = 0;
    engine::Ref<SingleObject> _currentObject;
    int _testObjectIndex = 0;
    // The clone of the running task, not an entry of _boxList. Empty before the first task, which
    // is why hints test it.
    engine::Ref<Box> _currentBox;
    // Raised by a tap on the box and lowered after the next question, so the question can't be
    // repeated over the naming.
    bool RepetitionButtonLocked = false;

    // _currentBox, _currentObject, _sounds and RepetitionButtonLocked are not passed on; the
    // lesson sets them while it runs.
    template <class V>
    void Fields(V& v)
    {
        v("_character", _character)("_boxList", _boxList)("_objectsList", _objectsList)(
            "_currentObjectIndex", _currentObjectIndex)("_testObjectIndex", _testObjectIndex);
    }

    void BoxClicked(Box& box);
    void RepetitionButtonHandler() override;
    // Called once the object has finished its motion; starts the naming.
    void OpeningBoxFinished();
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    void SetObjectsEd(std::vector<engine::Ref<SingleObject>> list) { _objectsList = std::move(list); }
    void SetBoxesEd(std::vector<engine::Ref<Box>> list) { _boxList = std::move(list); }
    void SetCharacterEd(IntroductionKit::Character* c) { _character = c; }

protected:
    void Start() override;

private:
    engine::Routine StartGameCrnt();
    engine::Routine TaskCrtn();
    engine::Routine FinishTaskCrnt();
};

} // namespace GameContents::QuillonCompany_introduction_d90d920c
