#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b {

// The patterns game: in three rounds a row of five pictures ends in an empty slot, and the child
// drags the loose picture that continues the pattern into it (A B A B A, A A B A A, A B C A B).
// The loose pictures are its children, so their presses, drags and releases reach it.
class GameController : public FillTheRowBase::DragRowController {
public:
    std::vector<engine::Ref<engine::Transform>> _staticPositions;
    std::vector<engine::Ref<engine::Transform>> _dynamicPositions;
    Objects _allItems;
    Objects _allItemsForDynamicUse;
    ObjectRef _slot;
    std::vector<std::string> _roundItemNames{"b-1", "b-1", "c-1"};
    std::vector<std::string> _draggableItemNames{"a-1", "b-1", "c-1"};
    std::vector<int> _firstRoundOrder{0, 1, 0, 1, 0};
    std::vector<int> _secondRoundOrder{0, 0, 1, 0, 0};
    std::vector<int> _thirdRoundOrder{0, 1, 2, 0, 1};
    std::vector<std::vector<int>> _allRoundsOrders;
    int _round = -1;
    engine::Vector2 _mousePosition;
    ObjectRef _dragItem;
    Objects _dynamicItemsRecycle;
    Objects _staticItemsRecycle;
    ObjectRef _cursor;
    bool onAction = false;
    bool isTaped = false;
    std::vector<engine::AudioClipPtr> intros;
    std::vector<engine::AudioClipPtr> taps;
    engine::AudioClipPtr outro;
    engine::AudioClipPtr task;

    template <class V>
    void Fields(V& v)
    {
        v("_eventSystem", _eventSystem)("_staticPositions", _staticPositions)("_dynamicPositions", _dynamicPositions)(
            "_allItems", _allItems)("_slot", _slot)("_cursor", _cursor)("_audioManager", _audioManager)("intros", intros)(
            "taps", taps)("outro", outro)("task", task);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void RoundSetup();
    void ClearList(Objects& list);
    void MoveBack(engine::SceneObject* picture);
    void OnRepeat() override;

protected:
    void Start() override;

private:
    engine::Routine NextRound();
    engine::Routine PlayRoundIntro(int a);
    engine::Routine EndRound();
    engine::Routine MoveListItems(Objects list, float distance);
    engine::Routine Hint();
    void SetOrder(engine::SceneObject* picture, int order);
};

} // namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b
