/*
 * Makes this game's components known to the registry under the module's prefix, so that a name
 * such as "Coloring_fill_the_shape.DinamicInterval" can be created on a scene object. The game's
 * own types go through the macro, while the paint book's spacing gets a hand-written factory
 * because its upper limit is set here.
 */
#include "GameContents/games/coloring/Coloring_fill_the_shape/Register.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/AudioControllerForThisGame.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/CreateEmptyPoints.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/Palette.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/WrongSound.h"

#include "GameContents/kits/paint_book/DinamicInterval.h"

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::Coloring_fill_the_shape {

namespace {
constexpr int kMaxInterval = 25;
}

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, CustomGameControllerWith8, AudioControllerForThisGame, Palette,
        ItemPalette, CreateEmptyPoints, WrongSound);
    // The paint book's spacing, between 10 and 25 here.
    module.RegisterComponent<PaintBook::DinamicInterval>(
        "DinamicInterval", std::function<PaintBook::DinamicInterval*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // Only the upper limit is changed; the lower one, 10, is the component's own. The
            // limit is written once AddComponent has returned, so code that runs during the adding
            // still sees the component's default.
            auto* interval = obj.AddComponent<PaintBook::DinamicInterval>();
            interval->_maxInterval = kMaxInterval;
            return interval;
        }));
}

} // namespace GameContents::Coloring_fill_the_shape
