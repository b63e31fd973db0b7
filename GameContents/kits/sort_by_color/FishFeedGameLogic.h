#pragma once
#include "GameContents/kits/sort_by_color/FishBehaviour.h"
#include "GameContents/kits/sort_by_color/PipeFishFeed.h"

#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"

#include <vector>

namespace GameContents::SortByColor {

// One turn's fish, for the pipe of the same index.
struct Fishes {
    std::vector<engine::Ref<FishBehaviour>> fishes;

    template <class V>
    void Fields(V& v)
    {
        v("fishes", fishes);
    }
};

// The feeding step: one turn per pipe, in the step's order; in each the turn's fish come in,
// and the right pipe's tap feeds them before they leave for the next turn's fish.
class FishFeedGameLogic : public Toolkit::SingleTapLogicElement<PipeFishFeed> {
public:
    std::vector<int> dir{-2200, 2200}; // local x values the leaving fish swim to
    std::vector<Fishes> allFishes;     // group k belongs to tapActions[k]

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("dir", dir)("allFishes", allFishes);
    }

    engine::Routine Init() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;

private:
    std::vector<engine::Ref<FishBehaviour>> GroupOf(int pipe) const;
    bool PausesHints();
    void CheckSceneData();
};

} // namespace GameContents::SortByColor
