#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23 {

// The two-round fill-the-row game: a preview row, then a row of pictures with gaps; a gift box
// rises, opens on a tap and the missing pictures jump out as loose pieces, each dragged into
// the gap of its name. Presses, drags and releases on the box and the pieces (its children)
// reach it through the event system.
class GameController : public FillTheRowBase::DragRowController {
public:
    ObjectRef _gift;
    Objects _slots; // 0: the preview row's gap, 1: the play row's
    Objects _allItems;
    std::vector<engine::Ref<engine::Transform>> _allItemsPositions;
    Objects _firstRoundItems;
    Objects _secondRoundItems;
    std::vector<Objects> _allroundItems;
    std::vector<std::string> _firstRoundHiddenItemNames;
    std::vector<std::string> _secondRoundHiddenItemNames;
    std::vector<std::vector<std::string>> _allRoundHiddenItemNames;
    Objects _dynamicItemsPositions;
    Objects _staticItemsPositions;
    Objects _tempPosition;
    Objects _stageGC;
    Objects _roundDynamicItemsGC;
    Objects _roundStaticItemsGC;
    Objects _roundDynamicItemsGCForMoveBack;
    int _round = -1;
    bool startHint = false;
    ObjectRef _dragItem;
    bool isMove = false;
    bool _isDrag = false;
    engine::Vector2 mousePosition;
    int _sortOrder = 20;
    ObjectRef _initialPosition;
    ObjectRef _cursor;
    bool onAction = false;
    std::vector<engine::AudioClipPtr> _intos, _subIntros, _whatIsInside, _missingItems, _roundTasks, _compliments;
    engine::AudioClipPtr _outro;
    bool isOnGiftStage = true;
    double timer = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_eventSystem", _eventSystem)("_audioMan", _audioManager)("_gift", _gift)("_slots", _slots)("_allItems", _allItems)(
            "_allItemsPositions", _allItemsPositions)("_firstRoundItems", _firstRoundItems)(
            "_secondRoundItems", _secondRoundItems)("_firstRoundHiddenItemNames", _firstRoundHiddenItemNames)(
            "_secondRoundHiddenItemNames", _secondRoundHiddenItemNames)("_dynamicItemsPositions", _dynamicItemsPositions)(
            "_staticItemsPositions", _staticItemsPositions)("_tempPosition", _tempPosition)("_cursor", _cursor)(
            "_intos", _intos)("_subIntros", _subIntros)("_whatIsInside", _whatIsInside)("_missingItems", _missingItems)(
            "_roundTasks", _roundTasks)("_compliments", _compliments)("_outro", _outro);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    virtual void MoveGiftBoxDown();
    void ShowFirstHint();
    virtual void MoveBack(engine::SceneObject* go);
    // The routine of the piece hint, while it runs.
    bool HintRunning() const;

protected:
    void Awake() override;
    engine::AudioClipPtr RoundClip(const std::vector<engine::AudioClipPtr>& list, const char* what) const
    {
        return FillTheRowBase::RoundClipAt(list, _round, what);
    }
    const Objects* RoundItems() const;
    const std::vector<std::string>* RoundHiddenNames() const;
    bool IsHidden(const std::string& name) const;
    static float Length(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }
    void Start() override;
    void Update() override;

    // The round's steps; the letters game has its own.
    virtual engine::Routine NextRound();
    virtual engine::Routine StaticItemsAppear();
    virtual engine::Routine GiftBoxAppear();
    // The box's opening: the megaphone over the row's introduction, then the question with the
    // repeat button after it, and the box set low and small with its sound.
    engine::Routine GiftBoxIntro();
    // The box is open: the pieces come out.
    void GiftOpened();
    // A step of `sequence` playing the sound table's `name` while the controller lives.
    void AppendSound(engine::Sequence& sequence, const std::string& name);
    // The opening's end: the box sinks to half a view below the centre, then it is open; the
    // sequence goes with the controller.
    void SinkGiftAndOpen(engine::Sequence& sequence, engine::Transform* gift);
    virtual engine::Routine DynamicItemsAppear();
    virtual engine::Routine EndRound();
    // After the last round: input off, the repeat press dropped and the finish told (true);
    // before it, nothing (false).
    bool FinishAfterLastRound();
    // After the pieces' landing: the task, the pieces to their waiting places, input on, the hint.
    // How the round's pieces jump out of the open box onto their landing places.
    struct JumpOut {
        float power = 1.0f; // the jump's height
        float scale = 1.0f; // the size they grow to
        float gap = 0.1f;   // seconds between two pieces
        bool soundEach = false;
    };
    // The round's pieces made and jumping out one after another, then to their places.
    engine::Routine PiecesJumpOut(engine::AudioClipPtr missing, JumpOut how);
    engine::Routine PiecesToTheirPlaces(engine::AudioClipPtr missing);
    engine::Routine Hint();
    virtual void Setup();
    void OnRepeat() override;
    // The round is over once this many pieces remain.
    virtual size_t PiecesLeftAtTheEnd() const { return 0; }
    void StartHint();
    void StopHint();
    // The repeat handler on the hub, never twice.
    void Snap(engine::SceneObject* piece, engine::SceneObject* gap, bool inputBack);
    void Placed(engine::SceneObject* piece, engine::SceneObject* gap);
    void MakePieces(const std::vector<std::string>& names);

    // Scales of a pressed piece (it pops to this + 0.05), a placed and a returned one; a press
    // that stops the piece hint; the hand's move onto the piece takes the travel time or 0.1 s.
    float _popScale = 0.934f;
    float _placedScale = 1.05f;
    float _returnedScale = 0.934f;
    bool _pressStopsHint = true;
    bool _hintMovesAtTravelTime = false;

    FillTheRowBase::IdleHand _hand;
    // The piece moving onto its gap: a release during that move would place it twice.
    ObjectRef _snapping;
    engine::RoutineHandle _hintRoutine;
};

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23
