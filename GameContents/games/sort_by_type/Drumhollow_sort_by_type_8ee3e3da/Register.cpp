/*
 * Builds the kit's settings for this association game, registers the kit's module with them, and
 * then registers the game's own root, stage and settings types.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Register.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/SecondStage.h"
#include "GameContents/kits/sort_by_type_kit/KitRegistration.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

void Register(engine::Registry& registry)
{
    // Cards of text kinds, judged at their release over the one slot; touching speaks a word.
    using Form = SortByTypeKit::SortByTypeSettings;
    auto settings = Form::OfTextKinds(Form::ItemForm::Card, Form::SlotForm::Single, false);
    // Comes before RegisterGame, which needs the context returned here. Both calls take the same
    // prefix, so the module's and the game's types share it.
    auto context = SortByTypeKit::RegisterModule(registry, kTypePrefix, settings);
    SortByTypeKit::RegisterGame<Root, SecondStage, Settings>(registry, context, kTypePrefix);
}

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
