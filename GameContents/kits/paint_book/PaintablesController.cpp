#include "GameContents/kits/paint_book/PaintablesController.h"

#include "GameContents/kits/paint_book/Paintable.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PaintBook {

void PaintablesController::Awake() { engine::Resources::UnloadUnusedAssets(); }

void PaintablesController::Start()
{
    auto* blueprint = _paintableBlueprint.Get();
    if (!blueprint) {
        engine::Log::Warning("[PaintablesController] no tile template");
        return;
    }
    const engine::Camera* cam = loadManager ? loadManager->cam.Get() : load ? load->cam.Get() : nullptr;
    for (int gx = 0; gx < Paintable::kGrid; ++gx)
        for (int gy = 0; gy < Paintable::kGrid; ++gy) {
            auto* tile = engine::Instantiate(blueprint, GetTransform());
            // Set up while the copy of the (inactive) template still sleeps: its paint surface
            // is then made once, at the tile's size, when it wakes, not first at the default
            // size and then again.
            tile->Initialize(gx, gy, cam);
            tile->GetSceneObject()->SetActive(true);
            paintables.push_back(tile);
        }
    if (!profile->tilesLeftOn) GetSceneObject()->SetActive(false);
}

void PaintablesController::WaitInput()
{
    if (auto* block = blockInput.Get()) block->SetActive(false);
}

} // namespace GameContents::PaintBook
