/*
 * Turns a tap on a pot into colour on the two brushes. Start copies the brushes, the colours and
 * the audio component from the game's controller, and Choose works on those copies. A tap reaches
 * Choose as the pot under the pointer or as null, and a blocked game ignores both.
 */
#include "GameContents/games/coloring/Coloring_fill_the_shape/Palette.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/AudioControllerForThisGame.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintBrush.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::Coloring_fill_the_shape {

void ItemPalette::SetColor(engine::Color color)
{
    if (auto* blob = mainSprite.Get()) blob->SetColor(color);
}

bool ItemPalette::Visible() const
{
    auto* blob = mainSprite.Get();
    return blob && blob->GetColor().a > 0;
}

// `controller` wins when both references are set; the result can still be null, so callers check
// it.
GameController* Palette::Controller() const { return controller ? controller.Get() : gameController.Get(); }

ItemPalette* Palette::Pot(int index) const
{
    return index >= 0 && index < int(palettes.size()) ? palettes[size_t(index)].Get() : nullptr;
}

void Palette::Start()
{
    auto* game = Controller();
    if (!game) return;
    brushMain = game->MainBrush();
    brushSecondary = game->SecondaryBrush();
    // Copied by value, so later changes to the controller's list don't reach the pots.
    paletteColors = game->colors;
    audioController = game->GetComponent<AudioControllerForThisGame>();
}

void Palette::OnPointerDown(engine::PointerEventData& event)
{
    auto* under = event.pointerCurrentRaycast.sceneObject.Get();
    Choose(under ? under->GetComponent<ItemPalette>() : nullptr);
}

// A used pot (faded out) still gives its colour; only the sound and the outline need its blob.
void Palette::Choose(ItemPalette* hit)
{
    auto* game = Controller();
    if (game && game->IsBlocked()) return;
    auto* audio = audioController.Get();
    if (hit && hit->Visible() && audio && audio->getColor) engine::SoundManager::PlayUISound(audio->getColor);
    // Runs for a null hit too: a tap beside the pots drops the outlines but keeps the main brush's
    // colour.
    for (auto& pot : palettes)
        if (auto* item = pot.Get(); item && item->OutlineSprite())
            engine::DOFade(item->OutlineSprite(), 0.0f, kOutlineFade).SetLink(item->GetSceneObject());
    auto* main = brushMain.Get();
    for (int i = 0; hit && i < Count(); ++i) {
        if (Pot(i) != hit) continue;
        if (hit->Visible() && hit->OutlineSprite())
            engine::DOFade(hit->OutlineSprite(), 1.0f, kOutlineFade).SetLink(hit->GetSceneObject());
        // From round 5 the pots stand for the second set of colours: with kRounds at 5, pot 1
        // gives colour 6. An index past the list leaves both brushes as they were.
        const int index = i + (game && game->_round > 4 ? GameController::kRounds : 0);
        if (index < int(paletteColors.size())) {
            const auto colour = paletteColors[size_t(index)];
            if (main) main->SetColor(colour);
            if (auto* secondary = brushSecondary.Get()) secondary->SetColor({colour.r * 1.3f, colour.g * 1.3f, colour.b * 1.3f, 1});
        }
        break;
    }
    // Must follow the loop, since it reads the main brush's new colour. Plain scaling would take
    // white to 1.3 a channel; SecondaryColor gives 0.95 instead, so the two brushes differ.
    if (!palettes.empty() && main && SameColor(main->GetColor(), GameController::kWhite))
        if (auto* secondary = brushSecondary.Get()) secondary->SetColor(SecondaryColor(main->GetColor()));
}

} // namespace GameContents::Coloring_fill_the_shape
