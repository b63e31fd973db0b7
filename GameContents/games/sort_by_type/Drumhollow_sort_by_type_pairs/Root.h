#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Settings.h"
#include "GameContents/kits/sort_by_type_kit/GameEntry.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_pairs {

class SecondStage;

// The m-element combinations of 1..n, one after another in lexicographic order, all in one array
// that each Next overwrites.
class CombinationSequence {
public:
    CombinationSequence(int m, int n);
    // False once there is none left.
    bool Next();
    const std::vector<int>& Current() const { return _result; }

private:
    int _m, _n;
    std::vector<int> _result;
    std::vector<int> _stack;
};

// The pair game's entry: one turn for every pair of kinds, a short fade to black between turns,
// then the finish.
class Root : public SortByTypeKit::GameEntryWithBackground<Settings, SecondStage> {
public:
    static CombinationSequence Combinations(int m, int n) { return CombinationSequence(m, n); }

protected:
    void Start() override;

private:
    engine::Routine Game();
};

} // namespace GameContents::Drumhollow_sort_by_type_pairs
