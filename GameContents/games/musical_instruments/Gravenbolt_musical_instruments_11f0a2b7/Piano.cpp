/*
 * Turns key presses into notes that rise from the keys, and melody buttons into playback on one
 * audio source. Both components subscribe in Start, the piano to each key and the controller to
 * its toggle group, and both restart the idle hint's timer whenever they are used. Pictures,
 * outlines and clips are found by index, so the order of those lists matters.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_11f0a2b7/Piano.h"

#include "GameContents/kits/board_game_kit/ObjectsPool.h"
#include "GameContents/kits/instrument_kit/TuneFX.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7 {

void Piano::Start()
{
    for (auto& ref : tuneButtons)
        if (auto* key = ref.Get()) key->OnTunePlayed.Add([this](PianoTuneButton* k) { OnTunePlayed(k); });
}

void Piano::OnTunePlayed(PianoTuneButton* btn)
{
    // Comes before the early returns, so a press that shows no note still counts as play.
    if (auto* hint = hintShowController.Get()) hint->ResetTimer();
    if (!btn || tuneSprites.empty()) return;
    // One index serves picture and outline, which keeps the pair together; the colour is drawn
    // separately.
    const int a = engine::Random::Range(0, int(tuneSprites.size()));
    std::shared_ptr<engine::Sprite> outline;
    if (size_t(a) < outlineSprites.size()) outline = outlineSprites[size_t(a)];
    else engine::Log::Warning("[Piano] no outline for note picture " + std::to_string(a));
    const engine::Color color = colors.empty() ? engine::Color::White() : colors[size_t(engine::Random::Range(0, int(colors.size())))];

    auto* pool = BoardGameKit::ObjectsPool::SharedInstance;
    auto* obj = pool ? pool->GetPooledObject() : nullptr;
    // Every effect busy: the press still sounds, it only shows no note.
    if (!obj) return;
    auto* fx = obj->GetComponent<InstrumentKit::TuneFX>();
    if (!fx) return;
    obj->SetActive(true);
    const auto at = btn->GetTransform()->Position();
    obj->GetTransform()->SetPosition(at);
    fx->StartMoving({at.x, at.y + RISE}, tuneSprites[size_t(a)], outline, color);
}

void MelodiesPlayController::Start()
{
    audioSource = GetComponent<engine::AudioSource>();
    if (auto* group = toggleGroup.Get()) {
        group->OnButtonSelected.Add([this](ToggleButton* b) { OnButtonSelected(b); });
        group->OnButtonDeselected.Add([this](ToggleButton* b) { OnButtonDeselected(b); });
    }
}

engine::AudioClipPtr MelodiesPlayController::ClipOf(ToggleButton* button) const
{
    if (!button || button->index < 0 || size_t(button->index) >= audioClips.size()) {
        engine::Log::Warning("[MelodiesPlayController] no melody for button " + std::to_string(button ? button->index : -1));
        return nullptr;
    }
    return audioClips[size_t(button->index)];
}

void MelodiesPlayController::ResetHint()
{
    if (auto* hint = hintShowController.Get()) hint->ResetTimer();
}

void MelodiesPlayController::OnButtonSelected(ToggleButton* button)
{
    if (auto clip = ClipOf(button); clip && audioSource.Get()) {
        audioSource->Stop();
        audioSource->SetClip(clip);
        audioSource->Play();
    }
    ResetHint();
}

void MelodiesPlayController::OnButtonDeselected(ToggleButton* button)
{
    // Stops the shared source whatever it is playing. When one button replaces another, the old
    // one must therefore be reported before the new one is selected, or the new melody would be
    // cut off.
    if (auto clip = ClipOf(button); clip && audioSource.Get()) {
        audioSource->SetClip(clip);
        audioSource->Stop();
    }
    ResetHint();
}

} // namespace GameContents::Gravenbolt_musical_instruments_11f0a2b7
