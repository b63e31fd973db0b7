#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_pairs {

void Register(engine::Registry& registry)
{
    // Items carrying child figures, of text kinds, taken by their parent figure's slot as soon as
    // they are dragged over it; quick wobbles and flights back, a hand that releases where its
    // move ends.
    using Form = SortByTypeKit::SortByTypeSettings;
    auto settings = Form::OfTextKinds(Form::ItemForm::Figure, Form::SlotForm::Figure, true);
    settings.UseQuickWobble();
    settings.returnFlight = 0.3f;
    settings.handReleasesAfterMove = true;
    settings.pressClipField = "tapClip";
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, settings);
    SortByTypeKit::RegisterGame<Root, SecondStage, Settings>(registry, context, kTypePrefix);
}

} // namespace GameContents::Drumhollow_sort_by_type_pairs
