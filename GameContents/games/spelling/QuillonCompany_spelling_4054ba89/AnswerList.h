/*
 * Declares the data and the scene behaviours of a word-building game. Settings hands the shared
 * tuning data to LetterGame and to the answers, while LetterGame owns the flow and copies letter
 * templates into places and draggable letters. Both kinds of piece come from LetterPiece, and its
 * letter type decides what matches. The letters report their snaps back to LetterGame, which keeps
 * the count and moves from answer to answer. The Fields templates name the members that are
 * visited as data; members left out of them are runtime state.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_spelling_4054ba89 {

using Callback = std::function<void()>;

using LetterType = LessonTemplate::LetterType;

// Times and eases of a level, in seconds, with the table of scales by word length. LetterGame
// makes one with these defaults when the scene supplies none.
class GameSettings {
public:
    // One row of the table: words of exactly `count` letters are drawn at `scale`.
    struct CountToScale {
        int count = 0;
        float scale = 1;
        template <class V>
        void Fields(V& v)
        {
            v("count", count)("scale", scale);
        }
    };
    // Used for the tweens and for the wait after them, so the demo does not begin before the rows
    // have parted.
    float _splitTime = 0.4f;
    engine::Ease _splitEase = engine::Ease::Unset;
    float _shuffleOnTime = 0.3f;
    engine::Ease _shuffleEase = engine::Ease::Unset;
    // The pause after each of the first two moves of the demo; the third has none.
    float _shuffleStepDelay = 0.1f;
    float _shuffleDelay = 0;
    float _waitBeforeDropTime = 0.2f;
    // The time for one place, not for the word, since the places move in turn.
    float _dropTime = 0.2f;
    engine::Ease _dropEase = engine::Ease::Unset;
    float _dropDelay = 0.1f;
    float _gameFieldFadeTime = 0.3f;
    float _waitBeforeShowAnswerTime = 0.1f;
    // Counted from the end of the phrase, not from the moment the answer appears.
    float _answerShowTime = 0.3f;
    float _waitBeforeNextLevel = 0.2f;
    // Empty by default. A word whose length has no row here stops the game in StartLevelCrtn, so
    // each length in use needs one.
    std::vector<CountToScale> _countToScaleList;
    template <class V>
    void Fields(V& v)
    {
        v("_splitTime", _splitTime)("_splitEase", _splitEase)("_shuffleOnTime", _shuffleOnTime)("_shuffleEase", _shuffleEase)(
            "_shuffleStepDelay", _shuffleStepDelay)("_shuffleDelay", _shuffleDelay)("_waitBeforeDropTime", _waitBeforeDropTime)(
            "_dropTime", _dropTime)("_dropEase", _dropEase)("_dropDelay", _dropDelay)("_gameFieldFadeTime", _gameFieldFadeTime)(
            "_waitBeforeShowAnswerTime", _waitBeforeShowAnswerTime)("_answerShowTime", _answerShowTime)(
            "_waitBeforeNextLevel", _waitBeforeNextLevel)("_countToScaleList", _countToScaleList);
    }
    // The scale of the first row for `count`; false (logged) when no row has it.
    bool GetScaleByCount(int count, float& scale) const;
};

// Fade times of an answer, in seconds. An answer without these settings uses zero for both.
class AnswerSettings {
public:
    float _fadeInTime = 0.3f;
    float _fadeOutTime = 0.3f;
    template <class V>
    void Fields(V& v)
    {
        v("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime);
    }
};

// The module's settings, once per scene.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // Handed to each letter's interactor when the letter is built; null is passed if the scene has
    // no Settings.
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InteractableMovableSettings;
    // The type is written in full because the member has the same name and would hide it inside
    // this class.
    std::shared_ptr<GameContents::QuillonCompany_spelling_4054ba89::GameSettings> GameSettings;
    std::shared_ptr<GameContents::QuillonCompany_spelling_4054ba89::AnswerSettings> AnswerSettings;
    template <class V>
    void Fields(V& v)
    {
        v("InteractableMovableSettings", InteractableMovableSettings)("GameSettings", GameSettings)(
            "AnswerSettings", AnswerSettings);
    }
};

// One answer: the word, its picture and its two voices; shown through its own group.
class Answer : public engine::Behaviour {
public:
    // Its length sets the number of slots and the scale, and each character picks a pair of
    // templates.
    std::string _myWord;
    engine::Ref<engine::Image> _myIcon, _myExplanationImg;
    // Optional: a small picture of the word, shown while its letters are put back in order (the
    // answer shows the big one after), for a child who cannot read it yet.
    engine::Ref<engine::SceneObject> _clue;
    // The word sound is spoken when the word is complete, the phrase while the answer is on show.
    engine::AudioClipPtr _phraseSound, _wordSound;
    // Taken from Settings in Start, and null if there is none.
    std::shared_ptr<AnswerSettings> Se;
    template <class V>
    void Fields(V& v)
    {
        v("_myWord", _myWord)("_myIcon", _myIcon)("_myExplanationImg", _myExplanationImg)("_phraseSound", _phraseSound)(
            "_wordSound", _wordSound)("_clue", _clue);
    }
    void ShowClue(bool on);
    const std::string& MyWord() const { return _myWord; }
    const engine::AudioClipPtr& PhraseSound() const { return _phraseSound; }
    const engine::AudioClipPtr& WordSound() const { return _wordSound; }
    void Appear();
    // The callback comes before the object is hidden, and may come before this call returns.
    void Disappear(Callback finishCallback);

protected:
    void Start() override;
};

// A letter of the word, as a place or as a piece the child drags (`Side` says which): its
// letter, its sound and its picture.
template <class Side>
class LetterPiece : public engine::Behaviour, public Side {
public:
    LetterType _letterType = LetterType::A;
    engine::AudioClipPtr _mySound;
    engine::Ref<engine::Image> _myImage;
    // On a letter this is set when its snap ends; on a place it is already set when a right snap
    // begins, through SetIsDone. It is not among the Fields.
    bool completed = false;
    template <class V>
    void Fields(V& v)
    {
        v("_letterType", _letterType)("_mySound", _mySound)("_myImage", _myImage);
    }
    LetterType GetLetterType() const { return _letterType; }
    engine::SceneObject* MySceneObject() const override { return this->GetSceneObject(); }
};

// A place of the word.
class LetterStill : public LetterPiece<LessonTemplate::ICheckableAgainst> {
public:
    // The place's own position with z dropped.
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return completed; }
    void SetIsDone(bool value) override { completed = value; }
    void OnClick();

protected:
    void Start() override;

private:
    engine::Routine ReleaseSoundCrtn(float seconds);
    // True while the letter's clip is playing after a tap.
    bool _restrictSoundPlay = false;
};

// A letter the child drags back into the word.
class LetterMovable : public LetterPiece<LessonTemplate::ICheckable> {
public:
    // May be null if the object has no interactor; the letter then subscribes to nothing.
    engine::Ref<LessonTemplate::InteractorMovable> InMo;

    void Selected();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    void Snapped(LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    void OnBeginMoveToInitialPositionHandler();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ReleaseSoundCrtn(float seconds);
    // Keeps a letter from speaking again until its clip has had time to end.
    bool _soundOnClickPlayRestricted = false;
    bool _subscribed = false;
};

// The word-building game: each answer's word splits, its letters are shuffled and the child
// puts them back.
class LetterGame : public LessonTemplate::RepeatPressLesson<LetterGame, CountingKit::RepeatSubscription,
                                                            LessonTemplate::ISnapMatchComparer,
                                                            LessonTemplate::IHintGetter> {
public:
    // Start drops the empty refs and sorts the rest by sibling index, so positions here may change
    // before the first level.
    std::vector<engine::Ref<Answer>> _answers;
    // Templates, one for each letter type in use; the first with a matching type is copied. A word
    // needs a match both here and in _letterMovablePrefs.
    std::vector<engine::Ref<LetterStill>> _letterStillPrefs;
    std::vector<engine::Ref<LetterMovable>> _letterMovablePrefs;
    engine::Ref<LessonTemplate::Layout> _layout;
    // Rows of slots for the places and for the letters. Both are resized to the word, and a level
    // cannot start without them.
    engine::Ref<LessonTemplate::HLGHelper> _hlgForLs, _hlgForLm;
    engine::Ref<engine::RectTransform> _parentForLs, _parentForLm;
    engine::Ref<engine::CanvasGroup> _playingFieldCg;
    // Not null once Start has run, which the routines count on.
    std::shared_ptr<GameSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_answers", _answers)("_letterStillPrefs", _letterStillPrefs)("_letterMovablePrefs", _letterMovablePrefs)(
            "_layout", _layout)("_hlgForLs", _hlgForLs)("_hlgForLm", _hlgForLm)("_parentForLs", _parentForLs)(
            "_parentForLm", _parentForLm)("_playingFieldCg", _playingFieldCg);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* checkable) override;
    // `objectOnHint` is not written by this game.
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;
    void RepetitionButtonHandler() override;
    engine::AudioClipPtr GetIntroSound() const;
    engine::AudioClipPtr GetTaskSound() const;
    // The demo's slots for a word of `n` letters: two swap, three reverse, more are shuffled
    // with never both ends in place, fewer give none.
    static std::vector<int> ShuffledOrder(int n);
    void MatchFound(LetterStill* place, LetterMovable* letter);
    // Has a side effect: when it returns true it also sets LockHintManipulations.
    bool IsThisTheLastAnswer();
    void BlockUserRaycasts();

    // False from the start of a level until the time of the task voice has passed.
    bool AllTaskSoundsPlayd = false;
    // Set while a level is closing and lowered only if another one follows, so it stays set after
    // the last answer.
    bool RepetitionButtonLocked = false;
    // Starts true, so a letter going home cannot start the hint timer before the first task voice
    // is over.
    bool LockHintManipulations = true;

    // What the game is at, for the tests.
    const std::vector<engine::Ref<LetterStill>>& LsList() const { return _lsList; }
    // In word order, so entry i belongs to entry i of LsList() even after the shuffle.
    const std::vector<engine::Ref<LetterMovable>>& LmList() const { return _lmList; }
    int CurrentAnswerIndex() const { return _currentAnswerIndex; }
    Answer* CurrentAnswer() const { return _curentAnswer.Get(); }
    // True from the end of the demo until the last letter has settled.
    bool InPlay() const { return _inPlay; }

protected:
    void Start() override;

private:
    engine::Routine StartLevelCrtn();
    engine::Routine ShuffleDemoCrtn();
    engine::Routine UnpauseHintTimerCrtn(float afterTime);
    engine::Routine EndLevelCrnt();
    // `order[k]` is the slot for letter k; the flag also makes that slot the letter's home.
    void MoveLMToPositions(const std::vector<int>& order, bool overwriteLmPositioners);
    void CheckNextLevel();
    void TakeTouches(bool on);
    void Speak(const engine::AudioClipPtr& clip, Callback callback);
    engine::AudioClipPtr VoiceFor(bool intro) const;

    std::vector<engine::Ref<LetterStill>> _lsList;
    std::vector<engine::Ref<LetterMovable>> _lmList;
    engine::Ref<Answer> _curentAnswer;
    // Equals the number of answers once the last one is done, and is then no valid index.
    int _currentAnswerIndex = 0;
    // Letters placed in the current word; it rises when a snap ends, not when it begins.
    int _currentMatchCount = 0;
    bool _inPlay = false;
};

} // namespace GameContents::QuillonCompany_spelling_4054ba89
