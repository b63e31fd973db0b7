/*
 * Declares the lesson object that holds the scene's references and the state its routines and
 * voice callbacks share. Movable reports a right drop to it and asks it whether the task voice has
 * ended, while the comparer and hint interfaces let kit code ask for a match or a hint path.
 * Progress is kept in the answer count here and in the slot index of each character.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/games/math/QuillonCompany_math_676e9004/GameSettings.h"
#include "GameContents/games/math/QuillonCompany_math_676e9004/Movable.h"
#include "GameContents/games/math/QuillonCompany_math_676e9004/Podium.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::QuillonCompany_math_676e9004 {

// The podium lesson: numbered characters wait on a shelf of three; the child drags each onto
// the podium with its number while voices pose the tasks; when all stand, the play field
// celebrates, the shelf slides away and the finishing voice ends the game.
class GameMain : public LessonTemplate::RepeatPressLesson<GameMain, CountingKit::RepeatSubscription,
                                                          LessonTemplate::ISnapMatchComparer,
                                                          LessonTemplate::IHintGetter> {
public:
    // After Start: tallest first, no null entries, and just the characters whose number a podium
    // carries.
    std::vector<engine::Ref<Movable>> _movablesList;
    std::vector<engine::Ref<Podium>> _podiumsList;
    // Without this or _lineAppearDemo the lesson logs an error and stops before the intro;
    // CorrectAnswerCrtn relies on that and uses both unchecked.
    engine::Ref<LessonTemplate::VLGHelper> _vlgShelf;
    // _highLineRt marks the height the shelf is kept below and may be unset; _hiddenRt is where
    // characters wait before they appear.
    engine::Ref<engine::RectTransform> _highLineRt, _hiddenRt;
    engine::Ref<LessonTemplate::LineAppearDemo> _lineAppearDemo;
    engine::Ref<engine::Animator> _playFieldAnim, _shelfAnim;
    engine::Ref<engine::CanvasScaler> _gameCanvasScaler;
    engine::Ref<engine::CanvasGroup> _movablesParentCg;
    engine::Ref<engine::Image> _movableBackground, _backgroundImage;
    engine::Ref<engine::RectTransform> _canvasRt;

    template <class V>
    void Fields(V& v)
    {
        // Each entry pairs a key with its member; a new field has to be added here for the visitor
        // to reach it.
        v("_movablesList", _movablesList)("_podiumsList", _podiumsList)("_vlgShelf", _vlgShelf)("_highLineRt",
                                                                                              _highLineRt)(
            "_hiddenRt", _hiddenRt)("_lineAppearDemo", _lineAppearDemo)("_playFieldAnim", _playFieldAnim)(
            "_shelfAnim", _shelfAnim)("_gameCanvasScaler", _gameCanvasScaler)("_movablesParentCg", _movablesParentCg)(
            "_movableBackground", _movableBackground)("_backgroundImage", _backgroundImage)("_canvasRt", _canvasRt);
    }

    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    // Expects a drop already judged right: it counts the answer without comparing the numbers
    // again.
    void CorrectAnswerFound(Movable* movableCorrect, Podium* podium);
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void RepetitionButtonHandler() override;

    bool TaskSoundPlayed() const { return _taskSoundPlayed; }
    void SetTaskSoundPlayed(bool v) { _taskSoundPlayed = v; }
    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void SetRepetitionButtonLocked(bool v) { _repetitionButtonLocked = v; }
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    // The characters on the shelf, in slot order.
    std::vector<Movable*> FindRelevantMovables() const;

protected:
    void Wake() override {}
    void Start() override;

private:
    engine::Routine StartGameCrtn();
    engine::Routine CorrectAnswerCrtn(engine::Ref<Movable> movableCorrect);
    void EndOfIntro();
    void PlayAnswerSound();
    void GameEnd(Movable* lastMovable);
    void AssignBasePosesToMovables(const std::vector<Movable*>& movablesList, const LessonTemplate::RectList& rtList);
    void AdjustShelfOffset();
    // Leaves out the characters whose number no podium carries, each with a log line.
    void CheckCharacters();
    void EnableCharacters();

    // Movable reads this before it resumes the hint timer; it is false while a task voice plays.
    bool _taskSoundPlayed = false;
    bool _repetitionButtonLocked = false;
    // Right answers so far, and so also the zero-based index of the task in play.
    int _currentTaskIndex = 0;
};

} // namespace GameContents::QuillonCompany_math_676e9004
