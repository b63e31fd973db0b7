#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Settings.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

class SecondStage;

// The two-side game's entry: it starts the one stage with the scene's two kinds.
class Root : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<Settings> settings;
    engine::Ref<SecondStage> second;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("second", second);
    }

protected:
    void OnEnable() override;
};

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
