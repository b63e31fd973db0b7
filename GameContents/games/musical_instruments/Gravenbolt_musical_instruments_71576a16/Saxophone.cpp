/*
 * Adds an idle hint to the shared wind instrument: Start hands over a callback that draws a random
 * key, and the destructor withdraws it because it captures this.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71576a16/Saxophone.h"

#include "engine/core/Random.h"

namespace GameContents::Gravenbolt_musical_instruments_71576a16 {

Saxophone::~Saxophone()
{
    _hintSupply.Withdraw();
}

void Saxophone::Start()
{
    WindInstrument::Start();
    _hintSupply.Start(hintTapController.Get(), [this] { return OnHintShouldBeShown(); });
}

engine::Transform* Saxophone::OnHintShouldBeShown()
{
    // Without keys there is no valid index to draw.
    if (tuneButtons.empty()) return nullptr;
    auto* key = tuneButtons[size_t(engine::Random::Range(0, int(tuneButtons.size())))].Get();
    return key ? key->GetTransform() : nullptr;
}

} // namespace GameContents::Gravenbolt_musical_instruments_71576a16
