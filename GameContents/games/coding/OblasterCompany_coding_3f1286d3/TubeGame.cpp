/*
 * Runs one round of the pipe game as a chain of coroutines: the opening plays through, the hint
 * timer starts, and landings then come in through RemoveCurrentObject. They are counted there, and
 * the one that reaches iterationCount starts the closing sequence, which ends by reporting the
 * finish. A gap's number is the state that rocks and hints share: RemoveRock sets it to 0 while
 * the rock is in place and puts it back on a tap, and OnHintShouldBeShown offers a drag just to
 * gaps numbered 1 or more.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/TubeGame.h"

#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/assets/Instantiate.h"
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::AudioClipExtensions;
using GameControllerKit::DragAndDropSystem;

void SpawnBurst(engine::SceneObject* blueprint, engine::Vector3 at)
{
    // An empty blueprint means no effect is wanted, so callers pass their reference on without
    // checking it.
    if (!blueprint) return;
    auto* burst = engine::Instantiate(blueprint, at, engine::Quaternion::Identity());
    if (!burst) return;
    burst->SetActive(true);
    engine::Object::Destroy(burst, 3.0f);
}

// ---------------------------------------------------------------- segments and rocks

bool TubeController::WithFlag() const { return flag && flag->Enabled() && flag->GetSceneObject()->ActiveSelf(); }

engine::Vector3 TubeController::TubePosition() const
{
    // The pipe's own object marks the place where a piece counts as landed; the segment's origin
    // stands in when there is no pipe.
    auto* pulse = pipePulseAnimationUnit.Get();
    return pulse ? pulse->GetTransform()->Position() : GetTransform()->Position();
}

bool TubeController::IsRockActive() const
{
    // A rock still at scale zero has not grown in yet, so it does not count and gets no tap hint.
    auto* r = rock.Get();
    return withRock && r && r->GetSceneObject()->ActiveSelf() && r->Enabled() && r->GetTransform()->LocalScale().x > 0;
}

void TubeController::EnableRock(engine::AudioClipPtr sound, int index, bool invisibleObstacle,
                                std::shared_ptr<engine::Sprite> obstacleSprite)
{
    withRock = true;
    if (auto* r = rock.Get()) {
        // An invisible obstacle still sets withRock, but its inactive object makes IsRockActive
        // false.
        if (invisibleObstacle) r->GetSceneObject()->SetActive(false);
        else {
            r->SetEnabled(true);
            if (obstacleSprite) r->SetSprite(std::move(obstacleSprite));
        }
    }
    if (auto* pulse = pipePulseAnimationUnit.Get()) pulse->SetAudioClip(std::move(sound));
    if (auto* gap = numberDragCondition.Get()) gap->number = index;
}

void TubeController::EnableFlag()
{
    if (auto* f = flag.Get()) {
        f->GetSceneObject()->SetActive(true);
        f->SetEnabled(true);
    }
}

void RemoveRock::Awake()
{
    if (auto* gap = tubeDragCondition.Get()) {
        // Remembers the gap's number before closing it; Tap needs this value to open the gap
        // again. The number must therefore be set before this runs.
        _originTubeNumber = gap->number;
        gap->number = 0;
    }
}

void RemoveRock::OnPointerClick(engine::PointerEventData&) { Tap(); }

void RemoveRock::Tap()
{
    // Comes before the busy check, so even a tap on a rock that is already shrinking puts the hint
    // off.
    if (auto* hint = HintController::shared()) hint->ResetTimer();
    if (_busy) return;
    AudioClipExtensions::PlaySound(disappearSound, 1, false);
    _busy = true;
    // The gap opens at the tap, not at the end of the 0.5 s shrink, so a piece can match it while
    // the rock is still going.
    if (auto* gap = tubeDragCondition.Get()) gap->number = _originTubeNumber;
    // The tween's callback runs later, so it holds a checked reference and not a bare this.
    engine::Ref<RemoveRock> self(this);
    engine::DOScale(GetTransform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack).SetLink(GetSceneObject()).OnComplete([self] {
        auto* rock = self.Get();
        if (!rock) return;
        rock->GetSceneObject()->SetActive(false);
        SpawnBurst(rock->particleBlueprint.Get(), rock->GetTransform()->Position());
    });
}

bool PathBuilderTubes::HaveBlueprints() const
{
    // all_of is true for an empty list, hence the separate test for one.
    return !blueprints.empty() &&
           std::all_of(blueprints.begin(), blueprints.end(), [](const auto& b) { return bool(b.tubeController); });
}

TubeController* PathBuilderTubes::GetBlueprintFromDirection(Direction direction) const
{
    // The first entry for a direction wins; the result is null when none matches or when the
    // matching entry has no controller.
    for (const auto& b : blueprints)
        if (b.direction == direction) return b.tubeController.Get();
    return nullptr;
}

// ---------------------------------------------------------------- the game

void TubeGameController::OnCodingStart() { SceneStart().Forget(); }

void TubeGameController::OnCodingDestroy()
{
    // The callback set in SceneStart captures a bare this, and the shared hint controller could
    // call it after this game is gone.
    if (auto* hint = HintController::shared()) hint->OnDragHintShouldBeShown = nullptr;
}

engine::Task<> TubeGameController::GetAnimationFromAnimationUnits(std::vector<engine::Ref<AnimationUnit>> animationUnits,
                                                                  float delayBetweenActions)
{
    // The tasks are kept so that units can overlap; the list came in by value and so outlives each
    // suspension.
    std::vector<engine::Task<>> running;
    for (const auto& unit : animationUnits) {
        if (unit) running.push_back(unit->GetAnimation());
        // The pause follows each entry, the last and empty ones too: three units at 0.1 s start at
        // 0, 0.1 and 0.2 s, and the wait for all begins at 0.3 s.
        if (delayBetweenActions > 0) co_await engine::Tasks::Delay(delayBetweenActions);
    }
    co_await engine::Tasks::WhenAll(std::move(running));
}

engine::Task<> TubeGameController::SceneStart()
{
    // The game can be destroyed during any wait, so self is tested after one before members are
    // touched again.
    engine::Ref<TubeGameController> self(this);
    co_await PlayTaskSoundAsync(IntroSound, false);
    if (!self) co_return;
    if (auto* cart = cartAnimationUnit.Get()) {
        cart->state = RigboneState::pose2_idle;
        co_await cart->GetAnimation();
        if (!self) co_return;
    }
    co_await GetAnimationFromAnimationUnits(hidePipeAnimationUnits, 0);
    if (!self) co_return;
    // Started without waiting, so the shelf moves while the rocks grow in; it is awaited below
    // once they are done.
    engine::Task<> shelf = shelfAnimationUnit ? shelfAnimationUnit->GetAnimation() : engine::Task<>{};
    co_await GetAnimationFromAnimationUnits(rockScaleInAnimationUnits, 0);
    if (shelf.Valid()) co_await shelf;
    if (!self) co_return;
    co_await PlayTaskSoundAsync(TaskSound, true);
    if (!self) co_return;
    // Hints are hooked up last, so the timer is not started from here until the task voice has
    // finished.
    if (auto* hint = HintController::shared()) {
        hint->OnDragHintShouldBeShown = [this] { return OnHintShouldBeShown(); };
        hint->StartTimer();
    }
}

void TubeGameController::RemoveCurrentObject(engine::SceneObject* item)
{
    if (auto* hint = HintController::shared()) hint->ResetTimer();
    // An empty item restarts the hint timer but is not counted as a landing.
    if (!item) return;
    const engine::Vector3 at = item->GetTransform()->Position();
    SpawnBurst(particleStarBlueprint.Get(), at);
    // The piece must sit on the pipe to within 0.00001 units, the root of 1e-10, for its segment
    // to be marked as filled.
    for (const auto& tube : tubeControllers)
        if (tube && (tube->TubePosition() - at).SqrMagnitude() < 1e-10f) {
            tube->isFilled = true;
            break;
        }
    // Counts even when no segment matched. The equality holds for one landing, so later ones do
    // not ask for the end again.
    if (++currentIteration == iterationCount) EndGameHandler();
}

void TubeGameController::EndGameHandler()
{
    // Keeps a second call, from wherever it comes, from running the closing sequence twice.
    if (_ending) return;
    _ending = true;
    EndGame().Forget();
}

engine::Task<> TubeGameController::PlayStartSound(std::vector<engine::AudioClipPtr> sounds, bool)
{
    for (const auto& clip : sounds) co_await PlayTaskSoundAsync(clip, false);
}

engine::Task<> TubeGameController::EndGame()
{
    engine::Ref<TubeGameController> self(this);
    // Runs the same unit as SceneStart did; a unit that alternates, such as MoveAnimationUnit, now
    // goes the other way.
    if (auto* shelf = shelfAnimationUnit.Get()) co_await shelf->GetAnimation();
    if (!self) co_return;
    co_await GetAnimationFromAnimationUnits(hidePipeBgAnimationUnits, 0.1f);
    if (!self) co_return;
    // Not awaited: the end voices play over the cart's drive, and the finish does not wait for
    // them.
    PlayStartSound(endSounds, false).Forget();
    if (auto* cart = cartAnimationUnit.Get()) {
        cart->state = RigboneState::idle_to_pose2;
        co_await cart->GetAnimation();
        if (!self) co_return;
    }
    co_await engine::Tasks::Delay(2.5f);
    if (!self) co_return;
    GameEventManager::TriggerFinish();
}

HintController::TransformPair TubeGameController::OnHintShouldBeShown()
{
    auto* hint = HintController::shared();
    std::vector<GameControllerKit::NumberDragCondition*> open;
    // A gap under a rock has number 0 and drops out here, so its piece is not suggested until the
    // rock is tapped.
    for (const auto& tube : tubeControllers)
        if (tube && !tube->isFilled && tube->numberDragCondition && tube->numberDragCondition->number >= 1)
            open.push_back(tube->numberDragCondition.Get());
    for (const auto& piece : numberConditionDragItems) {
        auto* drag = piece ? piece->GetComponent<DragAndDropSystem>() : nullptr;
        // Passes over pieces that have no drag component or an inactive one.
        if (!drag || !drag->active) continue;
        // List order decides: with pieces 1 and 2 and gap 1 closed, piece 1 finds nothing and
        // piece 2 is shown.
        auto gap = std::find_if(open.begin(), open.end(), [&](auto* g) { return g->number == piece->number; });
        if (gap == open.end()) continue;
        engine::Log::Info("[TubeGameController] hint: drag the piece to its gap");
        if (hint) hint->ShowDragHint(piece->GetTransform(), (*gap)->GetTransform());
        return {piece->GetTransform(), (*gap)->GetTransform()};
    }
    // Reached when no piece can be placed; tapping a rock away may open a gap for one.
    for (const auto& tube : tubeControllers)
        if (tube && tube->IsRockActive()) {
            if (hint) hint->ShowTapHint(tube->GetTransform());
            // A tap hint has no drag pair, so the caller gets the same empty pair as when there is
            // nothing to show.
            return {nullptr, nullptr};
        }
    if (hint) hint->StopTimer();
    return {nullptr, nullptr};
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
