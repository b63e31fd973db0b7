/*
 * Makes the song's four component types known to the engine registry under kTypePrefix, and
 * registers GameController's two click methods by name so that they can be looked up as strings.
 */
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Register.h"

#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Song.h"

#include "engine/core/Registry.h"

namespace GameContents::Telmar_Company_songs_ccc92a60 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, PageController, RigboneController, BookStorage);
    module.RegisterMethod<GameController>("SkipButtonClick", &GameController::SkipButtonClick);
    module.RegisterMethod<GameController>("RaycastBlockerClick", &GameController::RaycastBlockerClick);
}

} // namespace GameContents::Telmar_Company_songs_ccc92a60
