/*
 * Declares the scene's root component, which holds the settings and the objects it drives and
 * passes them by name to a visitor through Fields.
 */
#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Settings.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::CatchBase {
class RigboneProvider;
}

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

// Declared only, as Ref<Stage> needs no more here; Root.cpp includes Stage.h to call it.
class Stage;

// The word-transport game's entry: one stage per entry of the settings, then the finish.
class Root : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<Settings> settings;
    engine::Ref<Stage> stage;
    engine::Ref<engine::Image> bg;
    engine::Ref<CatchBase::RigboneProvider> transport;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("stage", stage)("bg", bg)("transport", transport);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    // Runs as a routine because it waits for the stages.
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
