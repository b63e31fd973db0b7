/*
 * Hands out a container's cells in list order through one index, which moves on by one at each
 * success and goes back only on Clear. AddToCell puts the piece under the cell at once, while
 * TakeCell only reserves the cell for a piece that comes later.
 */
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::SortByTypeKit {

bool SlotGrid::Add(engine::SceneObject* go) { return AddToCell(go) != nullptr; }

engine::Transform* SlotGrid::AddToCell(engine::SceneObject* go)
{
    if (!go || _lastFreeIndex < 0 || std::size_t(_lastFreeIndex) >= positionsSlots.size()) return nullptr;
    engine::Transform* cell = positionsSlots[std::size_t(_lastFreeIndex)].Get();
    if (!cell) {
        engine::Log::Warning("[SlotGrid] cell " + std::to_string(_lastFreeIndex) + " is missing");
        return nullptr;
    }
    go->GetTransform()->SetParent(cell, true);
    ++_lastFreeIndex;
    return cell;
}

engine::Transform* SlotGrid::TakeCell()
{
    if (!HasFreeCell()) return nullptr;
    engine::Transform* cell = positionsSlots[std::size_t(_lastFreeIndex)].Get();
    if (!cell) {
        engine::Log::Warning("[SlotGrid] cell " + std::to_string(_lastFreeIndex) + " is missing");
        return nullptr;
    }
    // Moved on before the piece arrives, so the next call gets another cell: with three cells,
    // index 2 gives the last and index 3 gives null.
    ++_lastFreeIndex;
    if (hasShadow)
        if (auto* shadow = cell->GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(shadow, 1.0f, 0.3f);
    return cell;
}

} // namespace GameContents::SortByTypeKit
