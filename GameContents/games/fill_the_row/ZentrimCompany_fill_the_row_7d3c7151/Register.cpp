#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_7d3c7151/Register.h"

#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_7d3c7151/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module, NamedSoundTable::SoundTableForm::FourSources);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151
