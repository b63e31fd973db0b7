/*
 * Runs the fishing game's score: each catch moves the bar, then a number word is spoken, and a
 * full bar ends the game. Start checks the scene and slides the bar in before the base class takes
 * over, and Begin frees the fisher and starts the hint counters. CatchBegins silences the hint,
 * and AddPoints starts its count again unless the bar is full.
 */
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Fishing.h"

#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameContents::LantorixManagement_tap_baa046fe {

void GameMng::CheckScene() const
{
    if (!fisher) engine::Log::Warning("[GameMng] no fisher: no fish can be caught");
    if (!_helper) engine::Log::Warning("[GameMng] no hint hand: no hint is shown");
    auto* bar = _slider.Get();
    if (!bar) {
        engine::Log::Warning("[GameMng] no score bar: the game never ends");
        return;
    }
    const auto silent = std::count_if(numbers.begin(), numbers.end(), [](const engine::AudioClipPtr& c) { return !c; });
    if (silent > 0)
        engine::Log::Warning("[GameMng] " + std::to_string(silent) + " number words are missing; their catches are silent");
    // A bar from 0 to 1 needs 1 / 0.05 = 20 catches. The small subtraction keeps a quotient a hair
    // above 20 from being rounded up to 21.
    const int needed = int(std::ceil((bar->MaxValue() - bar->Value()) / kStep - 0.001f));
    if (int(numbers.size()) < needed)
        engine::Log::Warning("[GameMng] " + std::to_string(numbers.size()) + " number words for " +
                             std::to_string(needed) + " catches; the later catches are silent");
}

void GameMng::Start()
{
    CheckScene();
    LantorixKit::CatchingScene::MoveBar(_slider.Get(), sliderDown.Get(), {});
    TaskGame::Start();
}

void GameMng::Begin()
{
    if (auto* f = fisher.Get()) f->busy = false;
    if (auto* checker = hintChecker.Get()) checker->StartHintCheck();
    if (auto* hand = _helper.Get()) hand->StartCount();
}

void GameMng::CatchBegins()
{
    if (auto* hand = _helper.Get()) hand->DontNeedShowHelp();
}

void GameMng::SayNumber()
{
    if (iteration < 0 || size_t(iteration) >= numbers.size()) {
        engine::Log::Warning("[GameMng] no number word for catch " + std::to_string(iteration + 1));
        return;
    }
    if (auto* source = _audioSource.Get(); source && numbers[size_t(iteration)])
        source->PlayOneShot(numbers[size_t(iteration)]);
}

void GameMng::AddPoints()
{
    ++_caught;
    // The bar step ends later, when the game object may be gone, so the callback holds a Ref and
    // checks it.
    engine::Ref<GameMng> self = this;
    LantorixKit::CatchingScene::StepBar(_slider, kStep, 0.2f, [self](bool full) {
        auto* game = self.Get();
        if (!game) return;
        game->SayNumber();
        if (full) {
            if (auto* raycaster = game->_graphicRaycaster.Get()) raycaster->SetEnabled(false);
            // Another catch can still land on the full bar; the flag keeps it from finishing the
            // game twice.
            if (!game->isFinish) game->FinishGame();
            return;
        }
        // Raised only after the word is spoken, so the first catch says numbers[0].
        ++game->iteration;
        if (auto* hand = game->_helper.Get()) hand->StartCount();
    });
}

void GameMng::FinishGame()
{
    isFinish = true;
    engine::Ref<GameMng> self = this;
    auto left = [self] {
        GameEventManager::TriggerFinish();
        if (auto* game = self.Get(); game && game->_helper) game->_helper->DontNeedShowHelp();
    };
    auto* bar = _slider.Get();
    auto* up = sliderUp.Get();
    // Without a bar or a target there is no slide to wait for, so the finish is sent at once.
    if (!bar || !up) {
        left();
        return;
    }
    engine::DOMove(bar->GetTransform(), up->Position(), 1.0f).SetEase(engine::Ease::InBack).OnComplete(left);
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
