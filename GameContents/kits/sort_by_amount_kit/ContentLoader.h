#pragma once
#include "GameContents/kits/sort_by_amount_kit/AmountData.h"
#include "GameContents/kits/sort_by_amount_kit/CommonData.h"
#include "GameContents/kits/sort_by_amount_kit/MiniGameConfig.h"

#include "GameContents/kits/tap_kit/KeyedLoader.h"

namespace GameContents::SortByAmountKit {

// The second type's loader: the tap kit's keyed loader with the intro voice
// ("<id>/Audio/intro.mp3"; without it the intro lasts no time).
class ContentLoader : public TapKit::KeyedLoader<MiniGameConfig, SortByAmountKit::CommonData, MiniGameData> {
public:
    explicit ContentLoader(const GameTemplateData& templateData);
};

} // namespace GameContents::SortByAmountKit
