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

namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151 {

// Plates and shadows: in two stages of three rounds the centre shows two copies of an item
// beside its basket (a plate or a shadow), and the child drags the same item from the top row
// onto the basket. The pieces are its children, so their presses, drags and releases reach it.
class GameController : public FillTheRowBase::DragRowController {
public:
    ObjectRef _bg;
    std::vector<engine::Ref<engine::Transform>> _multipleItemsPositions;
    std::vector<engine::Ref<engine::Transform>> _sameItemsPositions;
    Objects _firstStageItems;
    Objects _secondStageItems;
    Objects _baskets;
    float _staticItemsScale = 0.93f;
    float _dynamicItemsScale = 0.7f;
    Objects _staticRoundItems;
    Objects _draggableRoundItems;
    Objects _roundItems;
    int _round = -1;
    int _sortingOrder = 4;
    int _stage = 0;
    ObjectRef _dragItem;
    ObjectRef _staticItem;
    engine::Ref<engine::Transform> _initialPosition;
    engine::Vector2 mousePosition;
    engine::Vector2 clickPosition;
    bool _isDrag = false;
    std::vector<engine::AudioClipPtr> intros;
    engine::AudioClipPtr mainTask;
    std::vector<engine::AudioClipPtr> roundTasks;
    std::vector<engine::AudioClipPtr> compliments;
    bool isOver = false;
    bool isPlaced = false;
    double timer = 0;
    ObjectRef _cursor;

    template <class V>
    void Fields(V& v)
    {
        v("_eventSystem", _eventSystem)("_audioManager", _audioManager)("_bg", _bg)(
            "_multipleItemsPositions", _multipleItemsPositions)("_sameItemsPositions", _sameItemsPositions)(
            "_firstStageItems", _firstStageItems)("_secondStageItems", _secondStageItems)("_baskets", _baskets)(
            "_staticItemsScale", _staticItemsScale)("_dynamicItemsScale", _dynamicItemsScale)("_cam", _cam)(
            "intros", intros)("mainTask", mainTask)("roundTasks", roundTasks)("compliments", compliments)("isOver", isOver)(
            "_cursor", _cursor);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void RoundSetup();
    void ShowHint();
    void OnTap(engine::Transform* transform, float scale, float rotation);
    void WrongAnimation(engine::SceneObject* go);
    void MoveBack(engine::SceneObject* go);
    void OnRepeat() override;
    // The drop point: the centre place that holds the basket.
    engine::Vector3 DropPoint() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine NextRound();
    engine::Routine EndRound();
    void RightDrop(engine::SceneObject* piece);
    void SetOrder(engine::SceneObject* piece, int order);
    void TintBackground(engine::Color color, float duration);
    engine::SceneObject* Target() const;
};

} // namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151
