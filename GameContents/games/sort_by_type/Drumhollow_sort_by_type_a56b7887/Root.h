#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

class SecondStage;

// The three-kind game's entry: the music, the one stage, the finish.
class Root : public SortByTypeKit::GameEntry<Settings, SecondStage> {
protected:
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
