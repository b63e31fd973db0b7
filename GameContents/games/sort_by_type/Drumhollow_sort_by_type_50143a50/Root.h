#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"

#include "engine/core/Ref.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

class SecondStage;

// The two-side game's entry: it starts the one stage with the scene's two kinds.
class Root : public SortByTypeKit::GameEntry<Settings, SecondStage> {
protected:
    void OnEnable() override;
};

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
