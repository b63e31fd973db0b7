#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

// Marks a weight while it lies in the right box.
class DragItemController : public engine::Behaviour {
public:
    bool isOnScales = false;
    template <class V>
    void Fields(V& v)
    {
        v("isOnScales", isOnScales);
    }
    void IsOnScale(bool isOn) { isOnScales = isOn; }
};

// The scales: in each of three rounds objects drop into the left box and are counted aloud; the
// child drags weights (named by their values) into the right box until both sides weigh the
// same, while the beam tilts towards the heavier side. The weights are its children, so their
// presses, drags and releases reach it.
class GameController : public FillTheRowBase::DragRowController {
public:
    static constexpr float kLabelDrop = 0.15f; // the label's centre below the left box's

    Objects _roundItems;
    Objects _boxStickers;
    Objects _numbers;
    Objects _weights;
    Objects _shelfPositions;
    ObjectRef _rightBox;
    ObjectRef _leftBox;
    engine::Ref<engine::Transform> _barLeft, _barRight;
    ObjectRef _handle;
    std::vector<int> _amountInEachRound;
    std::vector<engine::AudioClipPtr> intros, outros, tasks;
    ObjectRef _rightNum, _leftNum;
    Objects _garbageCollectorForRight, _garbageCollectorForLeft, _garbageCollectorForItems;
    Objects _onScale;
    ObjectRef _dragItem;
    bool _isDrag = false;
    engine::Vector2 _mousePosition;
    int _round = -1;
    bool _isFinish = false;
    bool _canPlaySound = false;
    std::string _previousState, _currentState;
    double timer = 0;
    ObjectRef _cursor;

    template <class V>
    void Fields(V& v)
    {
        v("_audioManager", _audioManager)("_eventSystem", _eventSystem)("_roundItems", _roundItems)(
            "_boxStickers", _boxStickers)("_numbers", _numbers)("_weights", _weights)("_shelfPositions", _shelfPositions)(
            "_rightBox", _rightBox)("_leftBox", _leftBox)("_barLeft", _barLeft)("_barRight", _barRight)("_handle", _handle)(
            "_amountInEachRound", _amountInEachRound)("intros", intros)("outros", outros)("tasks", tasks)("_cursor", _cursor);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void WeightsSetup();
    void CalculateLeftSide(int value);
    void CalculateRightSide();
    void Put(engine::SceneObject* weight);
    void MoveBack(engine::SceneObject* weight);
    void ReArrange();
    void ShowHint();
    void OnRepeat() override;
    void TopLayer(engine::SceneObject* item);
    void MidLayer(engine::SceneObject* item);
    void DefaultLayer(engine::SceneObject* item);
    // The sum the right box holds.
    int RightSum() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RoundSetup();
    engine::Routine WeightsAppear();
    engine::Routine NextRound(std::vector<int> amount);
    engine::Routine MoveWeights();
    engine::Routine EndRound();
    void ShowZeros();
    void Layer(engine::SceneObject* item, int base);
    // The number picture shown for `value` at `bar`; none when no picture bears that value.
    engine::SceneObject* ShowNumber(int value, engine::Transform* bar, Objects& shown, ObjectRef& chosen);
    // Where the round's label hangs on the left box, and the part of the pan the box paints that
    // is left to the counted things: under the label.
    engine::Vector3 LabelSpot() const;
    engine::Rect CountedArea() const;
    static float SpriteWidth(const engine::SceneObject* object);
    static float SpriteHeight(const engine::SceneObject* object);
};

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
