/*
 * Declares the sorting pieces, the cans they are dropped on and the GameMain behaviour that joins
 * them to the collecting stage. A TrashSortable and a TrashCan each carry a TrashType, and
 * GameMain, as the comparer for drops, matches the two. As the hint source it reads the same lists
 * of cans and pieces. Scene references and tuning values go through the Fields templates, while
 * state that changes during play mostly stays out of them.
 */
#pragma once
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Trash.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/drag/Checkables.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace GameContents::LessonTemplate {
// Forward declarations are enough here because the members only hold Refs to these classes. Code
// that calls into them includes their headers.
class BlackoutPanel;
class HLGHelper;
class InteractorMovable;
class LineAppearDemo;
} // namespace GameContents::LessonTemplate

namespace GameContents::Drumhollow_platformer_5076e449 {

class BoatController;
class WorldScroller;

// A piece of the sorting stage, dragged onto the can of its type.
class TrashSortable : public engine::Behaviour, public LessonTemplate::ICheckable {
public:
    // Together with _trashType this is the key by which the sorting stage finds the template for a
    // collected piece.
    int _levelNumber = 1;
    TrashType _trashType = TrashType::Electronic;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;

    // Hands each field to the visitor under a name, in one chain of calls. The names are plain
    // strings, so renaming a member doesn't change them.
    template <class V>
    void Fields(V& v)
    {
        v("_levelNumber", _levelNumber)("_trashType", _trashType)("InMo", InMo);
    }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    TrashType GetTrashType() const { return _trashType; }
    int LevelNumber() const { return _levelNumber; }
    void Initialize() {}

protected:
    void Start() override;

private:
    void Selected();
    void BeginsReturn();
    void BeginSnap(LessonTemplate::ICheckableAgainst* target, bool isCorrect);
    // Run-time state, left out of Fields. It guards Start against adding the handlers twice.
    bool _subscribed = false;
};

// A can of one type.
class TrashCan : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    // Set by a correct drop and cleared when the next sorting stage is set up. Hints look only at
    // cans where it is false.
    bool _isDone = false;
    TrashType _trashType = TrashType::Electronic;

    template <class V>
    void Fields(V& v)
    {
        v("_trashType", _trashType);
    }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }
    TrashType GetTrashType() const { return _trashType; }
};

// The boat game: collecting stages and sorting stages, level after level (1, 2, 3, 1, ...),
// until the child leaves by the shell's back button.
class GameMain : public engine::Behaviour,
                 public LessonTemplate::ISnapMatchComparer,
                 public LessonTemplate::IHintGetter {
public:
    // Null before the first Awake and after that instance is destroyed.
    static GameMain* Inst;

    engine::Ref<engine::Transform> _parentForTrashSortables;
    // Templates for all levels. The sorting stage copies from them and keeps the copies in
    // _usedTrashSortableList.
    std::vector<engine::Ref<TrashSortable>> _trashSortableList;
    std::vector<engine::Ref<TrashCan>> _cansList;
    // The scene's panel of fill indicators: no step shows, hides or moves it (the sorting
    // backdrop, drawn over it, covers it while the child sorts).
    engine::Ref<engine::SceneObject> _indicatorsPanel;
    // The rows that lay out pieces and cans. An unset one is skipped, and the stage goes on
    // without that layout.
    engine::Ref<LessonTemplate::HLGHelper> _hlgSort, _hlgCans;
    engine::Ref<LessonTemplate::LineAppearDemo> _topLSDemo, _bottomLSDemo;
    engine::Ref<BoatController> _boatController;
    engine::Ref<TrashGenerator> _trashGenerator;
    engine::Ref<TrashCounter> _trashCounter;
    engine::Ref<WorldScroller> _worldScroller;
    engine::Ref<engine::SceneObject> _sortingBackground;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;
    // Runs from 1 to 3 in play. It chooses the intro voice and the generator's templates.
    int _currentLevelNumber = 1;
    // Pieces whose closing animation has ended, not pieces dropped, so it lags behind the cans'
    // done flags.
    int _currrentSortedCount = 0;
    bool _isInSortMode = false;
    // The copies made for the current level. Entries turn null as sorted pieces are destroyed.
    std::vector<engine::Ref<TrashSortable>> _usedTrashSortableList;
    // True from the start of a stage's setup or the end of a level until the task voice calls
    // back.
    bool RepetitionButtonLocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("_parentForTrashSortables", _parentForTrashSortables)("_trashSortableList", _trashSortableList)(
            "_cansList", _cansList)("_indicatorsPanel", _indicatorsPanel)("_hlgSort", _hlgSort)("_hlgCans", _hlgCans)(
            "_topLSDemo", _topLSDemo)("_bottomLSDemo", _bottomLSDemo)("_boatController", _boatController)(
            "_trashGenerator", _trashGenerator)("_trashCounter", _trashCounter)("_worldScroller", _worldScroller)(
            "_sortingBackground", _sortingBackground)("_blackoutPanel", _blackoutPanel)(
            "_currentLevelNumber", _currentLevelNumber);
    }

    int CurrentLevelNumber() const { return _currentLevelNumber; }
    // Stores the number unchecked. The generator treats anything below 1 as the first level, and
    // LevelEnd turns 3 or more into 1.
    void SetCurrentLevelNumber(int level) { _currentLevelNumber = level; }
    bool IsInSortMode() const { return _isInSortMode; }

    engine::Routine InitializeBoatGameMode();
    engine::Routine InitializeSortGameMode();
    void AllTrashCollected();
    void RepetitionButtonHandler();
    void SortedOne();
    // Called for a drop, with the can first and the piece second. Objects of other classes give
    // false.
    bool CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BoatVoice();
    void SortingVoice();
    engine::Routine LevelEnd();
    // Binds the repeat press to the same handler as the G key. It is only set up here; Start
    // subscribes it and OnDestroy takes it off.
    CountingKit::RepeatSubscription _repeat{this, &GameMain::RepetitionButtonHandler};
    // The sorting stage starts once per level, however many collections report the full counts.
    bool _sortingStarted = false;
};

} // namespace GameContents::Drumhollow_platformer_5076e449
