/*
 * Plays the pair game as one routine: each pair of the settings' kinds becomes a turn on the same
 * stage, with a fade through black between turns and the finish event after the last. The pairs
 * come from a stack-driven generator that hands out indices. The turn list is built in full before
 * play starts, because its length decides which turn is the last.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/SecondStage.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_pairs {

CombinationSequence::CombinationSequence(int m, int n) : _m(m), _n(n), _result(std::size_t(m > 0 ? m : 0))
{
    _stack.push_back(0);
}

bool CombinationSequence::Next()
{
    if (_m <= 0) return false;
    // The stack holds the values of the current prefix, so popping one resumes counting from it.
    // For m = 2, n = 3 it starts as [0]; the first call gives {1, 2} and leaves [1, 2]. The second
    // pops 2 and gives {1, 3}. The third pops 3, which cannot grow, then 1, and gives {2, 3}.
    while (!_stack.empty()) {
        int index = int(_stack.size()) - 1;
        int value = _stack.back();
        _stack.pop_back();
        while (value < _n && index < _m) {
            _result[std::size_t(index)] = value + 1;
            ++value;
            ++index;
            _stack.push_back(value);
            if (index == _m) return true;
        }
    }
    return false;
}

void Root::Start()
{
    CatchBase::RandomCollectionExtension::Reseed();
    PlayMusic();
    StartRoutine(Game());
}

engine::Routine Root::Game()
{
    if (!StageToStart()) co_return;
    std::vector<std::vector<ItemData>> turns;
    // Fewer than two kinds give no pair, so the turn loop is skipped and the finish follows at
    // once.
    auto pairs = Combinations(2, int(settings->items.size()));
    while (pairs.Next()) {
        const auto& pair = pairs.Current();
        // Combination values count from 1, hence the - 1 for the vector index.
        turns.push_back({settings->items[std::size_t(pair[0] - 1)], settings->items[std::size_t(pair[1] - 1)]});
    }
    if (settings->taskClip.size() < turns.size())
        engine::Log::Warning("[Root] " + std::to_string(turns.size()) + " turns but " + std::to_string(settings->taskClip.size()) +
                             " task clips: the later turns have no task voice");
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const bool isEnd = i + 1 == turns.size();
        engine::AudioClipPtr task = i < settings->taskClip.size() ? settings->taskClip[i] : nullptr;
        auto* stage = second.Get();
        if (!stage) co_return;
        co_await SortByTypeKit::StageContract::Awaiting(stage->StartGame(settings, turns[i], task, settings->introClip, isEnd));
        // The last turn leaves before the fade, so the finish comes without a dark screen.
        if (isEnd) break;
        if (auto* veil = bg.Get()) engine::DOColor(veil, engine::Color{0, 0, 0, 1}, 0.3f);
        co_await engine::WaitForSeconds{0.3f};
        if (auto* veil = bg.Get()) engine::DOColor(veil, engine::Color{0, 0, 0, 0}, 0.3f);
        co_await engine::WaitForSeconds{0.3f};
    }
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Drumhollow_sort_by_type_pairs
