#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/SecondStage.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

void Register(engine::Registry& registry)
{
    // Plate items of text kinds, taken as they are dragged over the slot of their kind and
    // jumping into its next free cell; quick wobbles.
    using Form = SortByTypeKit::SortByTypeSettings;
    auto settings = Form::OfTextKinds(Form::ItemForm::Jump, Form::SlotForm::Cell, true);
    settings.UseQuickWobble();
    settings.pressClipField = "onTouch";
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, settings);
    // The panel's own anchor follows the safe area's right edge.
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterPlainSafeAreaHelper(module);
    SortByTypeKit::RegisterGame<Root, SecondStage, Settings>(registry, context, kTypePrefix);
}

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
