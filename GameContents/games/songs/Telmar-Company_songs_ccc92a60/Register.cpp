#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Register.h"

#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Song.h"

#include "engine/core/Registry.h"

namespace GameContents::Telmar_Company_songs_ccc92a60 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameController>("GameController");
    module.RegisterComponent<PageController>("PageController");
    module.RegisterComponent<RigboneController>("RigboneController");
    module.RegisterComponent<BookStorage>("BookStorage");
    module.RegisterMethod<GameController>("SkipButtonClick", &GameController::SkipButtonClick);
    module.RegisterMethod<GameController>("RaycastBlockerClick", &GameController::RaycastBlockerClick);
}

} // namespace GameContents::Telmar_Company_songs_ccc92a60
