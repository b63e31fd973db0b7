/*
 * Plays the wrong sound when the picture is tapped while the main brush holds a colour other than
 * the round's.
 */
#include "GameContents/games/coloring/Coloring_fill_the_shape/WrongSound.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintBrush.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::Coloring_fill_the_shape {

void WrongSound::OnPointerDown(engine::PointerEventData& event) { Check(event.pointerCurrentRaycast.sceneObject.Get()); }

void WrongSound::Check(const engine::SceneObject* under)
{
    auto* game = controller.Get();
    auto* main = game ? game->MainBrush() : nullptr;
    // SameColor allows a tiny difference: 0.5 matches 0.500001 but not 0.5001.
    if (!main || SameColor(main->GetColor(), game->RoundColor())) return;
    // Matched by object name, so renaming the picture in the scene silences it.
    if (under && under->Name() == kPictureName && game->wrong) engine::SoundManager::PlayUISound(game->wrong);
}

} // namespace GameContents::Coloring_fill_the_shape
