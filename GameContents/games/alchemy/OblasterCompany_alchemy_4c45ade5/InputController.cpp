/*
 * Turns touch phases into one drag at a time: Began picks an item and notes where it was grabbed,
 * Moved carries it along, and Ended raises OnDrop, leaving the verdict on the place to the
 * listener.
 */
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/InputController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

InputController::InputController(std::vector<Entities::Item*> items, Entities::Engine* engine)
    : _items(std::move(items)), _engine(engine)
{
}

Entities::Item* InputController::PickItem(engine::Vector3 position) const
{
    Entities::Item* best = nullptr;
    float bestDistance = 100000.0f;
    for (auto* item : _items) {
        if (!item || !item->View()) continue;
        const auto at = item->Position();
        const float distance = std::hypot(position.x - at.x, position.y - at.y, at.z);
        // The strict comparison keeps the earlier item on a tie; one at 100000 or farther is never
        // picked.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = item;
        }
    }
    return best;
}

void InputController::CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int /*pointer*/)
{
    switch (phase) {
    case engine::TouchPhase::Ended:
        if (!_isMoving) return;
        // Cleared before the event, so listeners already see the drag as over.
        _isMoving = false;
        OnDrop.Raise(_currentItem);
        return;
    case engine::TouchPhase::Moved:
        if (_isMoving && _currentItem && _currentItem->View())
            _currentItem->View()->GetTransform()->SetPosition({position.x - _delta.x, position.y - _delta.y, 0});
        return;
    case engine::TouchPhase::Began:
        break;
    default:
        return;
    }
    if (!OverInterface(position)) return;
    _currentItem = PickItem(position);
    if (!_currentItem) return;
    _currentItem->TapHandler();
    if (_currentItem->isBlocked) return;
    if (_engine && !_engine->IsActing() && !_currentItem->isComplite) {
        const auto at = _currentItem->Position();
        // Keeps the grab point under the finger: grabbed at (110, 170), an item at (100, 160)
        // gives (10, 10), and a finger at (300, 400) puts it at (290, 390).
        _delta = {position.x - at.x, position.y - at.y};
        _isMoving = true;
        return;
    }
    _currentItem = nullptr;
}

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
