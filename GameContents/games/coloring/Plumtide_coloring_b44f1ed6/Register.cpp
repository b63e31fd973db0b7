/*
 * Makes this game's component types known to the engine's registry under the module's prefix, and
 * exposes one method by name. It creates no objects itself.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/Register.h"

#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/HintController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScroll.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScrollMain.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ScrollContent.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/UIColorButton.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // A component type that scene documents of this module are to name has to be in this list,
    // including types that other code here only finds through GetComponent.
    VELMORA_REGISTER_COMPONENTS(module, DefaultGameController, PieceImage, UIColorButton, HintController,
        InfiniteScroll, ScrollContent, InfiniteScroll_main);
    // Movement is registered under a string, so renaming the C++ method does not change the name
    // it is looked up by.
    module.RegisterMethod<InfiniteScroll_main>("Movement", &InfiniteScroll_main::Movement);
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
