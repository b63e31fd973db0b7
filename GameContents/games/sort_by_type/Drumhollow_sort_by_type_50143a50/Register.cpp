#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

void Register(engine::Registry& registry)
{
    Toolkit::ToolkitProfile profile;
    // A released item goes back under its row place at once and flies back below the others.
    profile.drag.endDragReturnsToHolder = true;
    // Plate items of text kinds, judged at their release over a grid container; quick wobbles,
    // items named by spawning order, a hand that releases where its move ends.
    using Form = SortByTypeKit::SortByTypeSettings;
    auto settings = Form::OfTextKinds(Form::ItemForm::Plate, Form::SlotForm::Grid, false);
    settings.UseQuickWobble();
    settings.namedSpawns = true;
    settings.handReleasesAfterMove = true;
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, settings, std::move(profile));
    SortByTypeKit::RegisterGame<Root, SecondStage, Settings>(registry, context, kTypePrefix);
}

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
