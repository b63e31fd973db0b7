/*
 * Hands the keys to the kit's set-up and answers each sounded key with a single "tap" on the flash
 * of the same index. The key list and the flash list must therefore keep the same order.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Piano.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

void Piano::Start()
{
    // The same picture at rest and touched: a touch leaves the key as it looks.
    InstrumentKit::SetUpKeys(tuneButtons, keyDefStates, keyDefStates, sounds,
                             [this](PianoTuneButton* k) { OnTunePlayed(k); }, "Piano");
}

void Piano::OnTunePlayed(PianoTuneButton* btn)
{
    // Comes before the checks, so a key without a flash still puts the hint off.
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
    if (!btn) return;
    const int index = btn->TuneIndex();
    if (index < 0 || size_t(index) >= visualFX.size() || !visualFX[size_t(index)]) {
        engine::Log::Warning("[Piano] no flash for key " + std::to_string(index));
        return;
    }
    if (auto* state = visualFX[size_t(index)]->GetAnimationState()) state->SetAnimation(0, "tap", false);
}

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
