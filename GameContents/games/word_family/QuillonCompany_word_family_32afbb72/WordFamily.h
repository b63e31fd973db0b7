/*
 * Declares the settings, pieces and controller of a drag puzzle in which word beginnings are
 * joined to one shared ending. Classes with a Fields template hand stored members to a visitor
 * under string keys; members left out of Fields keep their defaults until code sets them. Both
 * drop targets, the ending and the ghost, are reached through ICheckableAgainst, and a dragged
 * beginning through ICheckable. GameMain implements the match comparer and the hint getter, so the
 * two sides meet there, and it holds the round's answer count, locks and routine handles.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>


namespace GameContents::QuillonCompany_word_family_32afbb72 {

using Callback = std::function<void()>;
using SpritePtr = std::shared_ptr<engine::Sprite>;

using LetterType = LessonTemplate::LetterType;

// The colours, sprites and tween values shared by the puzzle pieces. The index and width helpers
// are static, so they can be used without loaded settings.
class PuzzleSettings {
public:
    // The colour list and the three sprite lists are separate vectors, and nothing in this class
    // ties their lengths together. An index that fits one list need not fit another.
    std::vector<engine::Color> _colorsList;
    std::vector<SpritePtr> _rightSprites, _jaggedSprites, _leftSprites;
    float _snapScaleMin = 0.9f, _snapScaleTime = 0.3f;
    // Unset stays in place unless the visitor supplies an ease; the same holds for the other ease
    // fields of the settings classes.
    engine::Ease _snapEase = engine::Ease::Unset;
    float _selectScale = 1.1f, _selectSacelTime = 0.3f;
    engine::Ease _selectEase = engine::Ease::Unset;
    float w1Left = 0, w2Left = 0, w3Left = 0;
    template <class V>
    void Fields(V& v)
    {
        // The calls are chained, so the visitor's call operator must return something that accepts
        // the next key and field. Keys repeat the members' spelling exactly, including
        // _selectSacelTime; renaming a key changes what the visitor sees even though the code
        // still compiles.
        v("_colorsList", _colorsList)("_rightSprites", _rightSprites)("_jaggedSprites", _jaggedSprites)(
            "_leftSprites", _leftSprites)("_snapScaleMin", _snapScaleMin)("_snapScaleTime", _snapScaleTime)(
            "_snapEase", _snapEase)("_selectScale", _selectScale)("_selectSacelTime", _selectSacelTime)(
            "_selectEase", _selectEase)("w1Left", w1Left)("w2Left", w2Left)("w3Left", w3Left);
    }
    // An index inside 0..totalCount-1 as it is, a negative one 0, a larger one wrapped round.
    static int FixIndexCyclic(int index, int totalCount);
    SpritePtr GetLeftSpriteByIndexNoRange(int index) const;
    engine::Color GetColorByIndexNoRange(int index) const;
    SpritePtr GetRightSpriteByIndexNoRange(int index) const;
    SpritePtr GetJaggedSpriteByIndexNoRange(int index) const;
    // A beginning's card: 264 wide for one letter, 430 for more.
    static float GetWidhtByCount(int count) { return count == 1 ? 264.0f : 430.0f; }
};

class LetterSettings {
public:
    // Both start white, so without visited values the light and dark colours are the same.
    engine::Color _lightColor = engine::Color::White(), _darkColor = engine::Color::White();
    float _highilightFullTIme = 0.4f;
    engine::Ease _highlightEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_lightColor", _lightColor)("_darkColor", _darkColor)("_highilightFullTIme", _highilightFullTIme)(
            "_highlightEase", _highlightEase);
    }
};

class FinalShapeSettings {
public:
    float _fadeInTime = 0.3f, _fadeOutTime = 0.3f;
    engine::Ease _fadeEase = engine::Ease::Unset;
    template <class V>
    void Fields(V& v)
    {
        v("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime)("_fadeEase", _fadeEase);
    }
};

class GameSettings {
public:
    float _waitAfterIntroTime = 0, _waitAfterAnswerFinishTime = 0;
    template <class V>
    void Fields(V& v)
    {
        v("_waitAfterIntroTime", _waitAfterIntroTime)("_waitAfterAnswerFinishTime", _waitAfterAnswerFinishTime);
    }
};

// The four parts are shared pointers that start null and are filled through Fields. Code that
// reaches a part through the singleton depends on that visit having happened first.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InMo;
    std::shared_ptr<LetterSettings> Letter;
    std::shared_ptr<FinalShapeSettings> FinalShape;
    std::shared_ptr<GameSettings> Game;
    template <class V>
    void Fields(V& v)
    {
        v("InMo", InMo)("Letter", Letter)("FinalShape", FinalShape)("Game", Game);
    }
};

// A coloured letter on a piece.
class Letter : public engine::Behaviour {
public:
    LetterType _myLetterType = LetterType::A;
    engine::Ref<engine::Image> _myOutline, _myInside;
    engine::AudioClipPtr _myPhoneticSound;
    // These two are not passed to Fields, so they hold run-time state rather than authored data,
    // and read white until something assigns them.
    engine::Color _originalColorInside = engine::Color::White(), _originalColorOutLine = engine::Color::White();
    template <class V>
    void Fields(V& v)
    {
        v("_myLetterType", _myLetterType)("_myOutline", _myOutline)("_myInside", _myInside)(
            "_myPhoneticSound", _myPhoneticSound);
    }
    void SetMyColor(engine::Color c);
    void Highlight(Callback callback);
    void StopHighlightingInstant();
};

// FinalShape and PuzzleLeft refer to each other. This forward declaration lets FinalShape name the
// piece before its class is defined.
class PuzzleLeft;

// A word's picture; its beginning is a child of it as authored.
class FinalShape : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;
    bool _dontPlayRestSound = false;
    // This direction of the link is authored through Fields. The way back,
    // PuzzleLeft::MyFinalShape, is not, so it has to be set at run time.
    engine::Ref<PuzzleLeft> MyPuzzleLeft;
    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_dontPlayRestSound", _dontPlayRestSound)("MyPuzzleLeft", MyPuzzleLeft);
    }
    void FadeIn();
    void FadeOut(Callback completed);
};

// A word beginning, dragged onto the ending.
class PuzzleLeft : public LessonTemplate::WiredPiece<PuzzleLeft>, public LessonTemplate::ICheckable {
public:
    engine::Ref<engine::HorizontalLayoutGroup> _hlgLetters;
    engine::Ref<engine::Image> _myMainImg;
    engine::AudioClipPtr _mySound;
    std::vector<engine::Ref<Letter>> _myLetters;
    std::string _lettersString;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    // Left out of Fields, so it is empty until code links the piece to its picture. Anything that
    // follows it must run after that; the tests do so only once the game is in play.
    engine::Ref<FinalShape> MyFinalShape;
    std::shared_ptr<PuzzleSettings> Se;
    template <class V>
    void Fields(V& v)
    {
        v("_hlgLetters", _hlgLetters)("_myMainImg", _myMainImg)("_mySound", _mySound)("_myLetters", _myLetters)(
            "_lettersString", _lettersString)("InMo", InMo);
    }
    // Returns a reference to the member, so it is valid only as long as the piece exists.
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    bool IsDone() const { return _isDone; }
    // Lets code that holds only an ICheckable pointer get back to the piece's scene object.
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }

    // The comparer is a raw pointer and is not owned here, so it must outlive any use the piece
    // makes of it. GameMain implements this interface and can therefore be passed itself.
    void Initialize(LessonTemplate::ISnapMatchComparer* comparer);
    void SetMyColors(const SpritePtr& sprite, engine::Color color);
    void CheckWidenIfNeeded();
    void HighlightLetters(Callback onComplete);
    void SetDone();

    void OnSeletHandler();
    void OnDeselectHandler();
    void OnMovedToPositionHandler();
    void OnBeginMoveToInitialPositionHandler();
    // The target may be the ending or the ghost, as both implement ICheckableAgainst, so it must
    // not be cast to PuzzleRight without a check. The match result arrives as isCorrect,
    // separately from the target.
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);

protected:
    void Awake() override;

private:
    // Private and absent from Fields, so a new piece starts as not done whatever its scene data
    // holds. It can turn true while the finger is still down, so it does not mean the drag has
    // ended.
    bool _isDone = false;
};

// The common ending.
class PuzzleRight : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    engine::Ref<engine::HorizontalLayoutGroup> _hlgLetters;
    engine::Ref<engine::Image> _myMainImg, _myJaggedImg;
    engine::AudioClipPtr _mySound;
    std::string _lettersString;
    std::vector<engine::Ref<Letter>> _myLetters;
    template <class V>
    void Fields(V& v)
    {
        v("_hlgLetters", _hlgLetters)("_myMainImg", _myMainImg)("_myJaggedImg", _myJaggedImg)("_mySound", _mySound)(
            "_lettersString", _lettersString)("_myLetters", _myLetters);
    }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override;
    // The target interface asks for a writable done state, whereas a beginning offers only IsDone
    // and the argument-free SetDone.
    void SetIsDone(bool value) override;

    // Takes the settings and an index, unlike PuzzleLeft::SetMyColors, which is given a sprite and
    // colour already looked up.
    void SetColors(const PuzzleSettings& pset, int index);
    float GetJaggedPartWidht() const;
    void HighlightLetters(Callback onComplete);
    // As a routine it can spread its work over many frames. The void method below takes no
    // callback, so its caller gets no completion signal from it.
    engine::Routine HighlightAndNameLettersCrtn();
    void HighlightAndNameLetters();
    void StopHighlightingAndNamingLetters();
    // An empty optional means that no routine handle is stored, so test it before using the value.
    std::optional<engine::RoutineHandle> _highlightAndNameCrnt;
};

// The drop slot shown where a beginning joins the ending while a piece is held.
class PuzzleGhost : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override;
    void SetIsDone(bool value) override;
    // Width and height come from the caller, which lets one ghost serve beginnings of different
    // widths, such as 264 and 430.
    void SetSize(float width, float height);
};

// Carries nothing but the link to the ending, so that GameMain can reach the ending from its own
// authored fields.
class CommonTask : public engine::Behaviour {
public:
    engine::Ref<PuzzleRight> MyPuzzleRight;
    template <class V>
    void Fields(V& v)
    {
        v("MyPuzzleRight", MyPuzzleRight);
    }
};

// The word-family game: every beginning joined to the one ending, word by word.
class GameMain : public LessonTemplate::RepeatPressLesson<GameMain, CountingKit::RepeatSubscription,
                                                          LessonTemplate::ISnapMatchComparer,
                                                          LessonTemplate::IHintGetter> {
public:
    std::vector<engine::Ref<FinalShape>> FinalShapeList;
    // The member has the same name as its type, so the type is written with its full namespace.
    // Inside this class the plain name means the member; the same goes for PuzzleSettings on the
    // next field.
    engine::Ref<GameContents::QuillonCompany_word_family_32afbb72::CommonTask> CommonTask;
    std::shared_ptr<GameContents::QuillonCompany_word_family_32afbb72::PuzzleSettings> PuzzleSettings;
    engine::Ref<LessonTemplate::HLGGetter> _hlgGetter;
    engine::Ref<engine::RectTransform> _parentForHlg, _parentForPl, _parentForPr, _parentForFsh;
    engine::Ref<PuzzleGhost> _puzzleGhost;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::shared_ptr<GameSettings> Se;
    template <class V>
    void Fields(V& v)
    {
        v("FinalShapeList", FinalShapeList)("CommonTask", CommonTask)("PuzzleSettings", PuzzleSettings)(
            "_hlgGetter", _hlgGetter)("_parentForHlg", _parentForHlg)("_parentForPl", _parentForPl)(
            "_parentForPr", _parentForPr)("_parentForFsh", _parentForFsh)("_puzzleGhost", _puzzleGhost)(
            "_graphicRaycaster", _graphicRaycaster);
    }

    // Both arguments are interface pointers, so the target can be the ghost as well as the ending.
    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    // The results come back through the three reference arguments; read them only when the call
    // returns true. Before any answer, start.x is that of the first row slot, while end lies left
    // of the ending at the ending's height.
    bool GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint) override;

    void IntroSoundPlayed();
    engine::AudioClipPtr GetTaskSound() const;
    void CheckStopExplanationDemoCrnt();
    void CheckSetFitnees();
    void RepetitionButtonHandler() override;
    void TestRepetitionButton() { RepetitionButtonHandler(); }
    void PuzzleSettled(PuzzleLeft* pl);
    void LeftPuzzleClicked(PuzzleLeft* puzzleLeft);
    void LeftPuzzleReleased();
    void EnableGraphicRaycaster();
    void DisableGraphicRaycaster();
    void AskHintTimerReset();
    void AskHintTimerUnpause();
    // Only sets the flag. Clearing it takes a direct write to the public field.
    void SetLockHintManipulationsTrue() { LockHintManipulations = true; }

    // True once a beginning has joined; it is false again by the time the joined piece is hidden
    // and the next can be dragged.
    bool RepetitionButtonLocked = false;
    bool LockHintManipulations = false;
    // Goes true separately from InPlay, so being in play does not mean that the task has been
    // spoken.
    bool TaskSoundPlayed = false;

    // What the game is at, for the tests.
    const std::vector<engine::Ref<PuzzleLeft>>& PuzzleLeftList() const { return _puzzleLeftList; }
    // A plain pointer that passes no ownership. The tests read this and Row only after InPlay
    // turns true.
    PuzzleRight* Right() const { return _puzzleRight.Get(); }
    LessonTemplate::HLGHelper* Row() const { return _puzzlesHlgHelper.Get(); }
    int AnswersCount() const { return _aswrsCount; }
    bool InPlay() const { return _inPlay; }

protected:
    void Start() override;

private:
    // Setup is a routine and may take several frames, so callers wait for InPlay rather than
    // assume a ready game after Start.
    engine::Routine InitalizeGame();
    engine::Routine StartExplanationDemoCrtn();
    engine::Routine AnswerFoundCrnt(PuzzleLeft* pl);
    void DemoAllSoundsEnd(PuzzleLeft* pl, Callback callback);
    engine::Routine DemoLettersEnd(PuzzleLeft* pl, Callback callback);
    void CreateFinalShapes();
    void Speak(const engine::AudioClipPtr& clip, bool megaphone, Callback callback);

    engine::Ref<PuzzleLeft> _lastClickedPuzzle;
    engine::Ref<PuzzleRight> _puzzleRight;
    engine::Ref<LessonTemplate::HLGHelper> _puzzlesHlgHelper;
    // The order matches the row: piece 0 stands in slot 0, piece 1 in slot 1. It follows the order
    // of the words in the scene.
    std::vector<engine::Ref<PuzzleLeft>> _puzzleLeftList;
    std::optional<engine::RoutineHandle> _explanationDemoCrtn;
    // Counts joined beginnings from 0; with two words it stands at 2 when the game finishes.
    int _aswrsCount = 0;
    bool _inPlay = false;
};

} // namespace GameContents::QuillonCompany_word_family_32afbb72
