#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace GameContents::CountingKit {

// Of two pieces, the one that takes the finger; when both do, a coin toss picks one, and when
// neither does, the second.
template <class Piece>
Piece* OneThatTakesTheFinger(Piece* zero, Piece* one)
{
    if (zero->interactable && one->interactable) return engine::Random::Range(0, 2) == 0 ? zero : one;
    return zero->interactable ? zero : one;
}

// Arms `hint` from a piece to its open slot: the piece is the last of `pieces` whose `Piece`
// takes the finger (the first one when none does), the slot the last of `slots` with its id that
// `occupied` does not say is taken. Nothing is armed without a hint, a piece or such a slot: the
// next placement arms it again.
template <class Piece, class Slot>
void HintToOpenSlot(HintDragController* hint, const std::vector<engine::Ref<engine::SceneObject>>& pieces,
                    const std::vector<engine::Ref<Slot>>& slots, bool (Slot::*occupied)() const,
                    std::function<void()> callback)
{
    if (!hint || pieces.empty()) return;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto* piece = pieces[i] ? pieces[i]->GetComponent<Piece>() : nullptr;
        if (piece && piece->Interactable()) pick = i;
    }
    auto* pieceObject = pieces[pick].Get();
    auto* piece = pieceObject ? pieceObject->GetComponent<Piece>() : nullptr;
    if (!piece) return;
    Slot* target = nullptr;
    for (auto& slot : slots)
        if (slot && slot->Id() == piece->Id() && !(slot.Get()->*occupied)()) target = slot.Get();
    if (!target) return;
    hint->StartHint(pieceObject->GetTransform()->Position(), target->GetPosition(), std::move(callback));
}

} // namespace GameContents::CountingKit
