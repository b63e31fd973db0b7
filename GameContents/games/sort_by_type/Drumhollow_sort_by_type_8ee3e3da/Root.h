#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <utility>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

class SecondStage;

// The association game's entry: the start clip, one round per entry, the closing clip, the finish.
class Root : public SortByTypeKit::GameEntryWithBackground<Settings, SecondStage> {
public:
    // Speaks `clip` as the module's one voice (the kit's scene voice).
    static engine::Routine PlayClip(Toolkit::ModuleContext& module, engine::AudioClipPtr clip, bool needOffMegafone)
    {
        return SortByTypeKit::SceneVoice::Speak(module, std::move(clip), needOffMegafone);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
