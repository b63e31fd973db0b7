#pragma once
#include "GameContents/kits/tap_kit/InputController.h"

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GameContents::TapKit {

// The drag form of the touch reader: a press over an interface object (not on a selected
// button) picks the nearest item of the list, which then follows the pointer at the offset it
// had; the release drops it (OnDrop), and a release without a drag is a repeat (OnRepeat).
// `T` offers Position(), IsActing(), View() and TapHandler(). An item on its way into a box
// is acting and is not picked, so it cannot be counted twice.
// The column form picks the item nearest in x among those whose top is not below the press,
// moves it sideways only, and keeps the list in order of x while it moves (live reorder: `T`
// then also offers DeployPosition(), SetDeployPosition() and MoveTo(position, time)).
template <class T>
class DragInputController : public InputController {
public:
    engine::Event<> OnRepeat;
    engine::Event<T*> OnDrop;
    // Each drag step, after the item has been put under the finger.
    engine::Event<T*> OnMove;

    // The sport form: a release without a drag is no repeat, and only an item nearer than its
    // own width can be picked.
    bool repeatOnTap = true;
    bool pickWithinWidth = false;
    // The column form; `canvas` gives the horizontal scale of the items' heights.
    bool pickNearestInX = false;
    engine::Transform* canvas = nullptr;
    // A drag has started on this item (after its TapHandler).
    engine::Event<T*> OnTapItem;
    // How far a passed item stands right of its slot while the gap is open.
    float reorderShift = 60.0f;
    // The form whose items are picked by a press on their own object (SetCurItem): a touch that
    // begins picks nothing here.
    bool picksThroughItems = false;

    DragInputController() { pressAlsoMoves = true; }

    bool IsMoving() const { return _isMoving; }
    T* CurrentItem() const { return _currentItem; }
    // The list is the game's own; it may change between frames.
    void SetItems(std::vector<T*>* items) { _items = items; }
    std::vector<T*>* Items() const { return _items; }

    // A press on `item` itself: it is current and follows the pointer from `pointer` on; over
    // the interface (and not on a selected button) it pulses and keeps the pointer's offset,
    // else it keeps the offset of the drag before.
    void SetCurItem(T* item, engine::Vector3 pointer)
    {
        _currentItem = item;
        if (item && OverInterface(pointer)) {
            item->TapHandler();
            OnTapItem.Raise(item);
            const engine::Vector3 at = item->Position();
            _delta = {pointer.x - at.x, pointer.y - at.y};
        }
        _isMoving = item != nullptr;
    }

    void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int /*pointer*/) override
    {
        switch (phase) {
        case engine::TouchPhase::Ended:
            if (_isMoving) {
                _isMoving = false;
                T* item = _currentItem;
                _currentItem = nullptr;
                OnDrop.Raise(item);
            } else if (repeatOnTap) {
                OnRepeat.Raise();
            }
            return;
        case engine::TouchPhase::Moved:
            if (_isMoving && _currentItem) {
                Move(position.x, position.y);
                OnMove.Raise(_currentItem);
            }
            return;
        case engine::TouchPhase::Began: {
            if (picksThroughItems || !OverInterface(position)) return;
            T* item = PickItem(position);
            if (!item) return;
            item->TapHandler();
            OnTapItem.Raise(item);
            _isMoving = true;
            _currentItem = item;
            const engine::Vector3 at = item->Position();
            _delta = {position.x - at.x, position.y - at.y};
            return;
        }
        default:
            return;
        }
    }

    // The drag ends here: later moves and the release of this touch do nothing.
    void EndDrag()
    {
        _isMoving = false;
        _currentItem = nullptr;
    }

    // The nearest item by distance, the earlier of equally near ones; none without a list.
    T* PickItem(engine::Vector3 point) const
    {
        if (!_items) return nullptr;
        if (pickNearestInX) return PickColumn(point);
        T* best = nullptr;
        float nearest = 100000.0f;
        for (T* item : *_items) {
            if (!item || item->IsActing() || !item->View()) continue;
            const float d = engine::Vector3::Distance(item->Position(), point);
            if (pickWithinWidth && !(d < WorldWidth(*item->View()))) continue;
            if (d < nearest) {
                nearest = d;
                best = item;
            }
        }
        return best;
    }

    // The world width of a view's rectangle; 0 (logged) without one.
    static float WorldWidth(engine::SceneObject& view)
    {
        auto* rect = dynamic_cast<engine::RectTransform*>(view.GetTransform());
        if (!rect) {
            engine::Log::Error("Cannot calculate item size - RectTransform is missing");
            return 0.0f;
        }
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return corners[2].x - corners[0].x;
    }

    // The column form's pick: no limit to the side, none below the items.
    T* PickColumn(engine::Vector3 point) const
    {
        const float scale = canvas ? canvas->LossyScale().x : 1.0f;
        T* best = nullptr;
        float nearest = 100000.0f;
        for (T* item : *_items) {
            if (!item || !item->View()) continue;
            const engine::Vector3 at = item->Position();
            if (!(point.y <= at.y + item->Height() * scale)) continue;
            const float d = std::abs(point.x - at.x);
            if (d < nearest) {
                nearest = d;
                best = item;
            }
        }
        return best;
    }

    void Move(float x, float y)
    {
        if (!_currentItem || !_currentItem->View()) return;
        auto* t = _currentItem->View()->GetTransform();
        if (pickNearestInX) {
            t->SetPosition({x - _delta.x, t->Position().y, 0});
            if constexpr (requires(T& item) { item.SetDeployPosition(item.DeployPosition()); }) Reorder();
            return;
        }
        t->SetPosition({x - _delta.x, y - _delta.y, 0});
    }

    // One exchange at most per move: the dragged item takes the passed one's slot; the passed
    // one takes the dragged one's (shifted right when the drag goes left, as the items right of
    // the gap stand).
    void Reorder()
        requires requires(T& item) { item.SetDeployPosition(item.DeployPosition()); }
    {
        if (!_items || !_currentItem) return;
        auto& row = *_items;
        const auto found = std::find(row.begin(), row.end(), _currentItem);
        if (found == row.end()) return;
        const size_t i = size_t(found - row.begin());
        const float x = _currentItem->Position().x;
        const engine::Vector3 slot = _currentItem->DeployPosition();
        if (i + 1 < row.size() && row[i + 1] && x > row[i + 1]->Position().x) {
            T* other = row[i + 1];
            std::swap(row[i], row[i + 1]);
            _currentItem->SetDeployPosition(other->DeployPosition());
            other->SetDeployPosition(slot);
            other->MoveTo(slot, 0.2f);
            return;
        }
        if (i >= 1 && row[i - 1] && x < row[i - 1]->Position().x) {
            T* other = row[i - 1];
            std::swap(row[i], row[i - 1]);
            _currentItem->SetDeployPosition(other->DeployPosition());
            other->SetDeployPosition(slot);
            other->MoveTo({slot.x + reorderShift, slot.y, 0}, 0.2f);
        }
    }

private:
    engine::Vector2 _delta;
    bool _isMoving = false;
    T* _currentItem = nullptr;
    std::vector<T*>* _items = nullptr;
};

} // namespace GameContents::TapKit
