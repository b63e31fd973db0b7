#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Settings.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

class SecondStage;

// The association game's entry: the start clip, one round per entry, the closing clip, the finish.
class Root : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<Settings> settings;
    engine::Ref<SecondStage> second;
    engine::Ref<engine::Image> bg;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("second", second)("bg", bg);
    }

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
