#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

class SecondStage;

// The association game's entry: the start clip, one round per entry, the closing clip, the finish.
class Root : public SortByTypeKit::GameEntryWithBackground<Settings, SecondStage> {
public:
    // Speaks `clip` as the module's one voice: nothing without a clip or while the voice the
    // last call started still plays; else it waits the clip's length.
    static engine::Routine PlayClip(Toolkit::ModuleContext& module, engine::AudioClipPtr clip, bool needOffMegafone);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
