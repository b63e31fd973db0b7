/*
 * Declares the data and behaviours of a spelling game in which letters are dragged into the places
 * of a word. The settings classes hold timings, easings and sounds; Settings gathers them for the
 * scene, and the behaviours take their part into Se at Start. SpellingGame owns the course of
 * play: LettersInitializer builds the lists of places and letters for its word, and letters report
 * their snaps back to it. The Fields templates pass members to a visitor under string keys, while
 * members left out of them are run-time state or are set by other code.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_spelling_021bf79f {

using Callback = std::function<void()>;

using LetterType = LessonTemplate::LetterType;

// The numbers are fixed explicitly. A further mode needs a row in EnumNames and must be let
// through by BuildingMode, which otherwise builds nothing for it.
enum class GameMode : std::int32_t { AllLetters = 0, SingleLetter = 1 };
std::span<const engine::EnumName> EnumNames(GameMode);

// Pauses of the game's sequence, kept as data so that they can be tuned without touching code.
class SpellingGameSettings {
public:
    float _lmAppearInterval = 0.1f;
    float _lsToLmWaitAppearTime = 0.2f;
    float _waitTimeToHighlightLs = 0.2f;
    float _lsDropToBottomInterval = 0.1f;
    float _lsShowZoomOnSayWordInterval = 0.15f;
    float _lsHideInterval = 0.08f;
    float _waitBeforeNextTask = 0.3f;
    template <class V>
    void Fields(V& v)
    {
        // The visitor sees a member solely through this list, so a new member has to be added here
        // too. Each key repeats the member's name.
        v("_lmAppearInterval", _lmAppearInterval)("_lsToLmWaitAppearTime", _lsToLmWaitAppearTime)(
            "_waitTimeToHighlightLs", _waitTimeToHighlightLs)("_lsDropToBottomInterval", _lsDropToBottomInterval)(
            "_lsShowZoomOnSayWordInterval", _lsShowZoomOnSayWordInterval)("_lsHideInterval", _lsHideInterval)(
            "_waitBeforeNextTask", _waitBeforeNextTask);
    }
    float LmAppearInterval() const { return _lmAppearInterval; }
    float LsToLmWaitAppearTime() const { return _lsToLmWaitAppearTime; }
    float WaitTimeToHighlightLs() const { return _waitTimeToHighlightLs; }
    float LsShowZoomOnSayWordInterval() const { return _lsShowZoomOnSayWordInterval; }
    float LsHideInterval() const { return _lsHideInterval; }
    float WaitBeforeNextTask() const { return _waitBeforeNextTask; }
};

class LetterStillSettings {
public:
    // Used one and a half times over: half of it for growing and the whole for shrinking back,
    // 0.45 s in all by default.
    float _denotZoomTime = 0.3f;
    // A scale factor, not a percentage: 1.2 makes the letter a fifth larger, and 1 means no zoom.
    float _denoteZoomPerc = 1.2f;
    engine::Ease _denoteZoomEase = engine::Ease::Unset;
    // The full time for fading the highlight in; fading out takes half of it.
    float _highlightTime = 0.3f;
    float _dropToBottomTime = 0.3f;
    engine::Ease _dropToBottomEase = engine::Ease::Unset;
    float _hideTime = 0.3f;
    engine::Ease _hideEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_denotZoomTime", _denotZoomTime)("_denoteZoomPerc", _denoteZoomPerc)("_denoteZoomEase", _denoteZoomEase)(
            "_highlightTime", _highlightTime)("_dropToBottomTime", _dropToBottomTime)(
            "_dropToBottomEase", _dropToBottomEase)("_hideTime", _hideTime)("_hideEase", _hideEase);
    }
};

class LetterMovableSettings {
public:
    // May be left empty; the letter then skips its pop-in and is put in place straight from Start.
    engine::RuntimeAnimatorControllerPtr _beginAnim;
    float _denotionZoomTime = 0.3f;
    float _denotionZoomPerc = 1.2f;
    engine::Ease _denotionZoomEase = engine::Ease::Unset;
    // Played at pick-up before the letter's own sound, which waits until this one has ended.
    engine::AudioClipPtr _selectSound;
    template <class V>
    void Fields(V& v)
    {
        v("_beginAnim", _beginAnim)("_denotionZoomTime", _denotionZoomTime)("_denotionZoomPerc", _denotionZoomPerc)(
            "_denotionZoomEase", _denotionZoomEase)("_selectSound", _selectSound);
    }
};

class FinalShapeSettings {
public:
    // Shared by growing and shrinking, while each direction has its own easing.
    float _zoomTime = 0.3f;
    engine::Ease _zoomInEase = engine::Ease::Unset;
    engine::Ease _zoomoutEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_zoomTime", _zoomTime)("_zoomInEase", _zoomInEase)("_zoomoutEase", _zoomoutEase);
    }
};

// The module's settings assets, once per scene.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // The namespace is spelt out because the member bears the name of its own type and would hide
    // it inside the class.
    std::shared_ptr<GameContents::QuillonCompany_spelling_021bf79f::LetterMovableSettings> LetterMovableSettings;
    std::shared_ptr<GameContents::QuillonCompany_spelling_021bf79f::LetterStillSettings> LetterStillSettings;
    std::shared_ptr<SpellingGameSettings> GameSettings;
    // Handed to InMo of each letter when the row is built; a scene without Settings passes null
    // instead.
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InteractableMovableSettings;
    std::shared_ptr<GameContents::QuillonCompany_spelling_021bf79f::FinalShapeSettings> FinalShapeSettings;
    template <class V>
    void Fields(V& v)
    {
        v("LetterMovableSettings", LetterMovableSettings)("LetterStillSettings", LetterStillSettings)(
            "GameSettings", GameSettings)("InteractableMovableSettings", InteractableMovableSettings)(
            "FinalShapeSettings", FinalShapeSettings);
    }
};

// The picture of one word, with its letters, the letters offered and its voices.
class FinalShape : public engine::Behaviour {
public:
    // First the letters of the word in order, then those offered below. They must be equally long,
    // as the row for the offered letters is sized by the word.
    std::vector<LetterType> _letterTypes, ActionLetterTypes;
    // The letter to be found in SingleLetter mode. Places with any other letter are then marked
    // completed from the start.
    LetterType _taskLetterType = LetterType::A;
    engine::AudioClipPtr _introSound, _taskSound, _finalSound;
    engine::Ref<engine::Image> _myImage;
    // Optional: a small picture of the word, shown while it is spelt (the big one comes only at
    // the end), so a child who cannot read yet knows which word the letters make.
    engine::Ref<engine::SceneObject> _clue;
    // Null until Start has found Settings, so it is tested at each use. It stays out of Fields
    // because it is looked up, not stored.
    std::shared_ptr<FinalShapeSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_letterTypes", _letterTypes)("ActionLetterTypes", ActionLetterTypes)("_taskLetterType", _taskLetterType)(
            "_introSound", _introSound)("_taskSound", _taskSound)("_finalSound", _finalSound)("_myImage", _myImage)(
            "_clue", _clue);
    }

    const std::vector<LetterType>& LetterTypes() const { return _letterTypes; }
    LetterType TaskLetterType() const { return _taskLetterType; }
    const engine::AudioClipPtr& IntroSound() const { return _introSound; }
    const engine::AudioClipPtr& TaskSound() const { return _taskSound; }
    const engine::AudioClipPtr& FinalSound() const { return _finalSound; }
    // The first place of the task letter, or -1.
    int TaskLetterIndex() const;

    // Does nothing when the word has no clue picture.
    void ShowClue(bool on);
    // Activate wakes the object and lets it grow; Deactivate just shrinks it, so the object is
    // still active afterwards. Both return at once while the tween runs on.
    void Activate();
    void Deactivate();

    // Authoring: the word and its offered letters from text.
    void SetOneWordEd(const std::string& mainWord);
    // False (logged, nothing changed) when the mess word does not offer exactly one letter of
    // the main word.
    bool SetWordsEd(const std::string& mainWord, const std::string& messWord, const std::string& taskLetter);

protected:
    // Hides the object as its first act, so a picture is not on show until Activate is called.
    void Start() override;
};

// A place of the word in the top line.
class LetterStill : public engine::Behaviour, public LessonTemplate::ICheckableAgainst, public LessonTemplate::IFlippable {
public:
    // The hard icon is the one that Highlight fades in over the place. It may be missing, in which
    // case highlighting does nothing visible.
    engine::Ref<engine::Image> _iconSoft, _iconHard;
    engine::AudioClipPtr _mySound, _exclamationSound;
    // The key by which a template is chosen: the builder takes the first one whose letter equals
    // the one needed.
    LetterType _letterType = LetterType::A;
    engine::Ref<LessonTemplate::CardFlipper> _flipper;
    // The tap that says the letter.
    engine::Ref<engine::Button> _button;
    std::shared_ptr<LetterStillSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_iconSoft", _iconSoft)("_iconHard", _iconHard)("_mySound", _mySound)("_exclamationSound", _exclamationSound)(
            "_letterType", _letterType)("_flipper", _flipper)("_button", _button);
    }

    LetterType GetLetterType() const { return _letterType; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    const engine::AudioClipPtr& ExclamationSound() const { return _exclamationSound; }
    // Changes the flag alone: colliders and icons stay as they are, so a place completed this way
    // can still be hit by a drop. SetIntoCompletedState is the fuller step.
    void SetCompleted(bool isTrue) { _completed = isTrue; }
    bool IsCompleted() const { return _completed; }
    bool Clickable() const { return _clickable; }

    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    // The place's own world position without its depth.
    engine::Vector2 SnapPosition() const override;
    // Reads and writes the same flag as IsCompleted and SetCompleted, so the drag code and the
    // game cannot disagree about a place.
    bool IsDone() const override { return _completed; }
    void SetIsDone(bool value) override { _completed = value; }
    // Empty because a place has nothing to do when its card turns over; the interface still
    // requires both methods.
    void BeenFlippedOnFront() override {}
    void BeenFlippedOnBack() override {}
    LessonTemplate::IFlipper* Flipper() const override;
    void SetFlipper(LessonTemplate::IFlipper*) override;

    // The callback may be empty. It runs when the fade has ended, or before the call returns if
    // there is no hard icon.
    void Highlight(Callback finishCallback);
    void UnHighlight();
    void SetIntoCompletedState();
    void MyClick();
    // Says the letter with a zoom and calls back after the length of its clip. MyClick builds on
    // it; called directly, it neither checks nor sets the tap block.
    void Denote(Callback finishCallback);
    void ShowZoom();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AfterSoundCrtn(float seconds, Callback callback);
    // Filled in Awake from the object and its children. Entries are tested before use, since a
    // collider may be gone by then.
    std::vector<engine::Ref<engine::Collider2D>> _myCollider2DList;
    bool _completed = false;
    // False from a tap until the waits after its sound have run out; MyClick returns at once
    // meanwhile.
    bool _clickable = true;
};

// A letter of the bottom line the child drags into the word.
class LetterMovable : public engine::Behaviour, public LessonTemplate::ICheckable {
public:
    engine::AudioClipPtr _denotionSound, _exclamationSound;
    engine::Ref<engine::Image> _myImg;
    LetterType _letterType = LetterType::A;
    // Can come from the template, from Awake or from CreateLmList, whichever fills it first.
    // Without it the letter gets no drag events at all.
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    std::shared_ptr<LetterMovableSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_denotionSound", _denotionSound)("_exclamationSound", _exclamationSound)("_myImg", _myImg)(
            "_letterType", _letterType)("InMo", InMo);
    }

    LetterType GetLetterType() const { return _letterType; }
    const engine::AudioClipPtr& DenotionSound() const { return _denotionSound; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    // True from pick-up until the select sound and the letter's own sound have both had their
    // time.
    bool SoundIsPlaying() const { return _soundIsPlaying; }

    // Ends the pop-in: it drops the animator, moves the letter under LmParent and sets its depth
    // to 0. It can be called by name or directly, and a letter without an animator is handled too.
    void AppearAnimationFinished();
    void SelectedHandler(LessonTemplate::InteractorMovable* inMo);
    // Tells right from wrong at the start of the snap, whereas SnapHandler acts on the result at
    // its end. Both get the same flag from the drag code and do not check the match themselves.
    void OnBeginSnapHandler(LessonTemplate::InteractorMovable* inMo, LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    void SnapHandler(LessonTemplate::InteractorMovable* inMo, LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    // This sets the mark that the letter is on its way home, and MovedToPositionHandler clears it.
    void BeginMoveToInitialPosition(LessonTemplate::InteractorMovable* inMo);
    void MovedToPositionHandler(LessonTemplate::InteractorMovable* inMo);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PickUpSoundsCrtn();
    engine::Ref<engine::Animator> _myAnimator;
    bool _soundIsPlaying = false;
    // Makes adding and removing the five handlers a matched pair, even if Start does not get that
    // far.
    bool _subscribed = false;
};

class SpellingGame;

// Builds the two lines of a word from the letter templates.
class LettersInitializer : public engine::Behaviour {
public:
    // Must be set before either Create call, which otherwise logs an error and returns false. It
    // is not among Fields, so loaded data does not supply it.
    engine::Ref<FinalShape> _finalShape;
    // One template per letter is enough, as a repeated letter is copied from the same one. With
    // two for a letter, the first is used.
    std::vector<engine::Ref<LetterStill>> _lsListOriPrefs;
    std::vector<engine::Ref<LetterMovable>> _lmListOriPrefs;
    // Each gives the row prefab for a number of letters: CAT asks for the one for 3.
    engine::Ref<LessonTemplate::HorizontalLayoutGroupGetter> _lsLayoutGetter, _lmLayoutGetter;
    engine::Ref<engine::RectTransform> _parentForLsLayout, _parentForLmLayout;
    // LsParent holds the places from the moment they are made. LmParent takes over the letters
    // later, when their pop-in is done, so that they are free of their row slots.
    engine::Ref<engine::Transform> LsParent, LmParent;

    template <class V>
    void Fields(V& v)
    {
        v("_lsListOriPrefs", _lsListOriPrefs)("_lmListOriPrefs", _lmListOriPrefs)("_lsLayoutGetter", _lsLayoutGetter)(
            "_lmLayoutGetter", _lmLayoutGetter)("_parentForLsLayout", _parentForLsLayout)(
            "_parentForLmLayout", _parentForLmLayout)("LsParent", LsParent)("LmParent", LmParent);
    }

    // False (logged) when the word has no row for its length or a letter has no template.
    bool CreateLsList(std::vector<engine::Ref<LetterStill>>& lsList, engine::Ref<LessonTemplate::HLGHelper>& layoutForLs);
    // Keeps to the same contract as CreateLsList, but the order is shuffled and the letters sit in
    // the slots of the row.
    bool CreateLmList(std::vector<engine::Ref<LetterMovable>>& lmList, engine::Ref<LessonTemplate::HLGHelper>& layoutForLm);

private:
    // Returns null when the getter is missing or has no prefab for this count; both callers then
    // give up before touching their outputs.
    LessonTemplate::HLGHelper* CopyRow(LessonTemplate::HorizontalLayoutGroupGetter* getter, engine::RectTransform* parent,
                                       int count);
};

// The spelling game: word after word the child drags letters into their places.
class SpellingGame : public LessonTemplate::RepeatPressLesson<SpellingGame, CountingKit::RepeatSubscription,
                                                              LessonTemplate::ISnapMatchComparer,
                                                              LessonTemplate::IHintGetter> {
public:
    // Read by the builder at each build, so it has to be right before the lists are made.
    GameMode _gameMode = GameMode::AllLetters;
    engine::Ref<LessonTemplate::LSAppearDemo> _topLineAppearDemo;
    // Qualified for the same reason as in Settings: the member shares its type's name. Letters
    // also reach LmParent through it, and they test it first.
    engine::Ref<GameContents::QuillonCompany_spelling_021bf79f::LettersInitializer> LettersInitializer;
    engine::Ref<LessonTemplate::Layout> _layout;
    std::vector<engine::Ref<FinalShape>> _finalShapesList;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::shared_ptr<SpellingGameSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_gameMode", _gameMode)("_topLineAppearDemo", _topLineAppearDemo)("LettersInitializer", LettersInitializer)(
            "_layout", _layout)("_finalShapesList", _finalShapesList)("_graphicRaycaster", _graphicRaycaster);
    }

    GameMode GetGameMode() const { return _gameMode; }
    bool CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* checkable) override;
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;
    void RepetitionButtonHandler() override;
    // A plain public entry to the handler of the repeat button, registered by name in the module.
    void RepetitionButtonTest() { RepetitionButtonHandler(); }
    // The place can be null, because the letter passes on whatever its cast of the drop target
    // gave.
    void CorrectAnswerFound(LetterMovable* lm, LetterStill* ls);
    // Called by a letter that has finished its move, as the hint timer was paused when it was
    // picked up.
    void AskHintTimerUnpause();
    // Has to be asked before the present answer is counted: with 3 letters to place and 2 counted,
    // 2 + 1 reaches 3 and the answer in hand is the last.
    bool IsLastCorrectAnswer() const { return _currentAnswerCount + 1 >= _targetAnsweCount; }
    void EnableGraphicRaycaster();
    // Called as soon as a right letter begins to snap, ahead of CorrectAnswerFound at the end of
    // that snap.
    void DisableGraphicRaycaster();
    void UnhighlightAllMatching(LetterStill* ls);
    engine::AudioClipPtr GetDefaultTaskSound() const;

    bool LockRepetitionButton = false;
    bool LockHintManipulations = true;
    bool TaskSoundPlayed = false;

    // What the game is at, for the tests.
    const std::vector<engine::Ref<LetterStill>>& LsList() const { return _lsList; }
    const std::vector<engine::Ref<LetterMovable>>& LmList() const { return _lmList; }
    FinalShape* CurrentShape() const { return _finalShape.Get(); }
    int ShapesCompletedCount() const { return _shapesCompletedCount; }
    int CurrentAnswerCount() const { return _currentAnswerCount; }
    // The word's bottom letters are out and may be taken.
    bool InPlay() const { return _inPlay; }

protected:
    void Start() override;

private:
    engine::Routine StartGameCrtn();
    engine::Routine PlayIntroSoundsCrtn(Callback callback);
    engine::Routine HideUnnededLMs();
    engine::Routine TaskFinishDemo();
    bool ConfigureStage();
    void CheckDoNextStep();
    void Speak(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, Callback callback);

    engine::Ref<FinalShape> _finalShape;
    std::vector<engine::Ref<LetterMovable>> _lmList;
    std::vector<engine::Ref<LetterStill>> _lsList;
    engine::Ref<LessonTemplate::HLGHelper> _layoutForLm, _layoutForLs;
    // How many answers the present word needs and how many it has; IsLastCorrectAnswer compares
    // the two.
    int _targetAnsweCount = 0;
    int _currentAnswerCount = 0;
    int _shapesCompletedCount = 0;
    // Optional, so that having no routine to refer to is a state of its own and needs no dummy
    // handle.
    std::optional<engine::RoutineHandle> _playIntroSoundsCrtn;
    bool _inPlay = false;
};

} // namespace GameContents::QuillonCompany_spelling_021bf79f
