#include "GameContents/games/sort_by_silhouette/ZentrimCompany_sort_by_silhouette_fd4a474b/Register.h"

#include "GameContents/kits/silhouette_shelf/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SafeAreaFitter.h"

namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    SilhouetteShelf::RegisterCardControllers(module, SilhouetteShelf::CardModule::Plain);
    // The panel is fitted to the safe area but on the edges its switches leave; the controllers
    // never call it.
    module.RegisterComponent<engine::SafeAreaFitter>("SafeAreaCanvasHelper");
}

} // namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b
