#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

class SecondStage;

// The association game's entry: the start clip, one round per entry, the closing clip, the finish.
class Root : public SortByTypeKit::GameEntryWithBackground<Settings, SecondStage> {
protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
