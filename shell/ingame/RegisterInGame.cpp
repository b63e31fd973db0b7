/*
 * Adds the in-game canvas, its cancel button and three reward components to the registry it is
 * given.
 */
#include "shell/ingame/RegisterInGame.h"

#include "shell/ingame/UIButtonCancelStartGameAfterDownload.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/rewards/UIBoxReward.h"
#include "shell/rewards/UIEndPopUp.h"
#include "shell/rewards/UIProgressReward.h"

#include "engine/core/Registry.h"

namespace Velmora::InGame {

void RegisterInGame(engine::Registry& registry)
{
    VELMORA_REGISTER_COMPONENTS(registry, UICanvasGame, UIButtonCancelStartGameAfterDownload);
    // The reward types live in another namespace; the names they are registered under leave that
    // qualifier out.
    registry.RegisterComponent<Rewards::UIProgressReward>("UIProgressReward");
    registry.RegisterComponent<Rewards::UIBoxReward>("UIBoxReward");
    registry.RegisterComponent<Rewards::UIEndPopUp>("UIEndPopUp");
}

} // namespace Velmora::InGame
