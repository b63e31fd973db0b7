/*
 * Runs a three-round game as a loop of routines and movement tweens. Start plays two voices and an
 * animation, then DelayedStartRound moves parent to the round's place and starts the round there.
 * FinishRound is the way back in: it moves parent to the place at index 3, after which AfterRound
 * plays an outro, raises iteration and calls StartRound, which begins the next lap or ends the
 * game. The steps share iteration as their index, so it must not change between a round's start
 * and its outro.
 */
#include "GameContents/games/mix/LantorixManagement_mix_200d0d45/MainScenario.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_mix_200d0d45 {

namespace {
// An index outside the list yields a default-constructed value, so short or empty lists turn into
// empty references and names that the callers test for.
template <class T>
T At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : T{};
}
} // namespace

void MainScenario::Start()
{
    iteration = 0;
    StartRound();
}

void MainScenario::StartRound()
{
    if (iteration >= 3) {
        FinishGame();
        return;
    }
    if (iteration == 0) StartRoutine(Opening());
    else StartRoutine(PlayAnimation(false, false));
}

void MainScenario::FinishGame()
{
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

engine::Routine MainScenario::Opening()
{
    co_await PlayAudio(At(intros, 0));
    co_await PlayAudio(At(intros, 1));
    co_await PlayAnimation(false, false);
}

engine::Routine MainScenario::PlayAudio(engine::AudioClipPtr clip)
{
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
}

float MainScenario::LengthOf(const std::string& name) const
{
    auto* graphic = mainAnimation.Get();
    auto* data = graphic ? graphic->GetSkeletonData() : nullptr;
    auto* clip = data ? data->FindAnimation(name) : nullptr;
    return clip ? clip->Duration() : 0.0f;
}

float MainScenario::PlayOnce(const std::string& name)
{
    auto* graphic = mainAnimation.Get();
    if (auto* state = graphic ? graphic->GetAnimationState() : nullptr; state && !name.empty())
        state->SetAnimation(0, name, false);
    return LengthOf(name);
}

engine::Routine MainScenario::PlayAnimation(bool isFinish, bool thenStartRound)
{
    if (iteration == 0) {
        if (auto* source = _audioSource.Get(); source && firstEffectAudio) source->PlayOneShot(firstEffectAudio);
        PlayOnce(startAnimationName);
        // The opening waits for the first entry's length, whichever animation it played.
        co_await engine::WaitForSeconds{LengthOf(At(startAnimationsName, 0))};
    } else {
        if (auto clip = At(startEffectsAudio, iteration))
            if (auto* source = _secAudioSource.Get()) source->PlayOneShot(clip);
        // iteration1 advances once per call, so neighbouring calls share an entry. With iteration
        // at 1 the lead-in plays entries 0 and 1, and the closing after the round plays 1 and 2.
        co_await engine::WaitForSeconds{PlayOnce(At(startAnimationsName, iteration1))};
        iteration1 += 1;
        engine::Log::Info("iteration1" + std::to_string(iteration1));
        co_await engine::WaitForSeconds{PlayOnce(At(startAnimationsName, iteration1))};
    }
    // Raised before StartRound reads it: closing round 2 makes it 3, which StartRound takes as the
    // end of the game.
    if (isFinish) iteration += 1;
    if (thenStartRound) StartRound();
    else DelayedStartRound();
}

void MainScenario::DelayedStartRound()
{
    auto* place = At(transforms, iteration).Get();
    auto* mover = parent.Get();
    engine::Ref<MainScenario> self = this;
    // Runs when the move ends, so it goes through a Ref in case the scenario is gone by then, and
    // it reads iteration at that moment.
    auto arrive = [self] {
        auto* main = self.Get();
        if (!main) return;
        if (auto* round = At(main->rounds, main->iteration).Get()) round->StartRound();
        else engine::Log::Warning("[MainScenario] no round " + std::to_string(main->iteration));
    };
    // Without a place or something to move, the round starts at once instead of stalling.
    if (!place || !mover) {
        arrive();
        return;
    }
    engine::DOMove(mover, place->Position(), 2.0f).OnComplete(arrive);
}

void MainScenario::FinishRound()
{
    engine::Log::Info("iteration" + std::to_string(iteration));
    auto* place = At(transforms, 3).Get();
    auto* mover = parent.Get();
    engine::Ref<MainScenario> self = this;
    auto arrive = [self] {
        if (auto* main = self.Get()) main->StartRoutine(main->AfterRound());
    };
    if (!place || !mover) {
        arrive();
        return;
    }
    engine::DOMove(mover, place->Position(), 1.0f).OnComplete(arrive);
}

engine::Routine MainScenario::AfterRound()
{
    co_await PlayAudio(At(outros, iteration));
    co_await PlayAnimation(true, true);
}

} // namespace GameContents::LantorixManagement_mix_200d0d45
