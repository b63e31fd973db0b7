#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Trash.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

class FirstStage;
class SecondStage;

// The waste game's entry: starts the music, draws three kinds and runs the tap stage, then the
// drag stage, then reports the finish to the shell.
class Root : public Toolkit::ToolkitBehaviour {
public:
    std::shared_ptr<TrashSettings> settings;
    std::vector<TrashType> trashTypes;
    engine::Ref<FirstStage> first;
    engine::Ref<SecondStage> second;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("trashTypes", trashTypes)("first", first)("second", second);
    }

    // The kinds of `settings` listed in `trashTypes`, three of them (or all, if fewer) in random order.
    ChosenSet Choose() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
