/*
 * Picks a random piece that is not installed and one of its slots, then repeats the hand's move
 * between them on a countdown. ChooseToShowHint stores the two ends and starts the countdown;
 * Update runs it down and passes the ends to the hint controller. Repeats keep the same ends until
 * the next choice.
 */
#include "GameContents/kits/color_sort_kit/HintManager.h"

#include "GameContents/kits/color_sort_kit/DraggableElement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameContents::ColorSortKit {

void HintManager::ChooseToShowHint(const std::vector<engine::Ref<engine::SceneObject>>& draggableElements)
{
    std::vector<DraggableElement*> candidates;
    for (auto& o : draggableElements) {
        auto* element = o ? o->GetComponent<DraggableElement>() : nullptr;
        if (!element || element->IsInstalled()) continue;
        // A piece no slot accepts has nowhere to point the hand at.
        bool hasSlot = false;
        for (auto& s : element->slotObjects) hasSlot = hasSlot || bool(s);
        if (!hasSlot) {
            engine::Log::Warning("[HintManager] " + o->Name() + " has no slot: no hint for it");
            continue;
        }
        candidates.push_back(element);
    }
    if (candidates.empty()) {
        StopHint();
        return;
    }
    auto* piece = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    std::vector<engine::SceneObject*> slots;
    for (auto& s : piece->slotObjects)
        if (s) slots.push_back(s.Get());
    // The candidate check let through only pieces with at least one set slot, so this list is not
    // empty.
    auto* slot = slots[size_t(engine::Random::Range(0, int(slots.size())))];
    _from = piece->GetTransform();
    _to = slot->GetTransform();
    engine::Log::Info(piece->GetSceneObject()->Name() + " to:" + slot->Name());
    StartHint();
}

void HintManager::StartHint()
{
    _hint = true;
    // A full wait comes first: with `_time` at 8 the hand appears about 8 s after this call.
    _currentTime = _time;
}

void HintManager::StopHint()
{
    _hint = false;
    if (_hintObj) _hintObj->GetSceneObject()->SetActive(false);
    _currentTime = _time;
}

void HintManager::Update()
{
    if (!_hint) return;
    if (_currentTime >= 0.0f) _currentTime -= engine::Time::DeltaTime();
    if (_currentTime < 0.0f) {
        // Rearmed before the checks, so a missing hand or end means another full wait, not a new
        // try each frame.
        _currentTime = _time;
        if (!_hintObj || !_from || !_to) return;
        _hintObj->GetSceneObject()->SetActive(true);
        _hintObj->ShowHint(_from.Get(), _to.Get(), 0.35f, 1.5f);
    }
}

} // namespace GameContents::ColorSortKit
