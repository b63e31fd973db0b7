#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Settings.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

class SecondStage;

// The three-kind game's entry: the music, the one stage, the finish.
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
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
