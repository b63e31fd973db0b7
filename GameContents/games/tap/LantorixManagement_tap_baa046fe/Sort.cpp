/*
 * Runs the falling-picture game from the intro to the finish signal. The scenario plays the intro,
 * moves the bar to its lower place and then starts both spawners, which make pictures from a
 * template and tell each one where it may go. A tap replaces a picture's fall with a move in two
 * legs, and between the legs onPut brings the scenario to step the bar. The full bar stops the
 * spawners and leads to the outro. Tween callbacks hold a Ref and look it up first, because the
 * object may be gone by the time they run.
 */
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Sort.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_tap_baa046fe {

namespace {

// The walk begins at the parent, so a transform does not count as below itself; a null `t` gives
// false.
bool IsBelow(engine::Transform* t, engine::Transform* ancestor)
{
    for (auto* p = t ? t->Parent() : nullptr; p; p = p->Parent())
        if (p == ancestor) return true;
    return false;
}

} // namespace

// --- a picture ------------------------------------------------------------------------------

void SortElmnt::Init(engine::Transform* fallTarget, engine::Transform* behind, engine::Transform* leftUp,
                     engine::Transform* rightUp, engine::Vector3 leftDown, engine::Vector3 rightDown,
                     SortGameScenario* scenario)
{
    target = fallTarget;
    parentBehind = behind;
    leftSideUp = leftUp;
    rightSideUp = rightUp;
    leftSideDown = leftDown;
    rightSideDown = rightDown;
    sortGameScenario = scenario;
    // One draw settles both the sprite and the kind. With six sprites and `determinate` 3, ids 0
    // to 2 go left and 3 to 5 go right. An empty sprite list leaves id at 0 and the image as it
    // was.
    id = groupSprites.empty() ? 0 : engine::Random::Range(0, int(groupSprites.size()));
    isFirstGroupElmnt = id < determinate;
    if (auto* image = img.Get(); image && id < int(groupSprites.size())) {
        image->SetSprite(groupSprites[std::size_t(id)]);
        image->SetNativeSize();
    }
    MoveTo();
}

void SortElmnt::MoveTo()
{
    auto* t = GetTransform();
    auto* end = target.Get();
    // Only the height comes from the target, so the picture falls straight down: from x 120
    // towards a target at (0, -600) it goes to (120, -600). Without a target it stays at its
    // height for `duration` and is then removed.
    const engine::Vector3 to{t->Position().x, end ? end->Position().y : t->Position().y, 0};
    engine::Ref<SortElmnt> self = this;
    _fall = engine::DOMove(t, to, duration).OnComplete([self] {
        auto* picture = self.Get();
        if (!picture) return;
        // A picture that carries the hand gives it back before it goes.
        auto* game = picture->sortGameScenario.Get();
        if (auto* hand = game ? game->_helper.Get() : nullptr; hand && IsBelow(hand->GetTransform(), picture->GetTransform()))
            hand->ChangeParent();
        picture->GetSceneObject()->SetActive(false);
        engine::Object::Destroy(picture->GetSceneObject());
    });
}

void SortElmnt::PressObject()
{
    if (_tapped) return;
    // Set before anything is started, so a second tap on the same picture cannot raise onPut again
    // and step the bar twice.
    _tapped = true;
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(false);
    // A fall left running would pull against the move below and, on completing, remove the picture
    // that was just tapped.
    if (_fall.IsActive()) _fall.Kill();
    auto* game = sortGameScenario.Get();
    if (game && id >= 0 && id < int(audioclips.size())) game->PlayFruit(audioclips[std::size_t(id)]);
    // The kind picks the container. If its upper place is not set, the picture waits half a second
    // where it is and then takes the second leg as usual.
    auto* up = (isFirstGroupElmnt ? leftSideUp : rightSideUp).Get();
    const auto above = up ? up->Position() : GetTransform()->Position();
    engine::Ref<SortElmnt> self = this;
    engine::DOMove(GetTransform(), above, 0.5f).OnComplete([self] {
        auto* picture = self.Get();
        if (!picture) return;
        if (auto* source = picture->_audioSource.Get(); source && picture->popSound) source->PlayOneShot(picture->popSound);
        // The point counts after the first leg, before the drop into the container. Listeners run
        // inside Raise and may remove the picture, which is why `self` is looked at again before
        // the picture is used.
        if (auto* scenario = picture->sortGameScenario.Get()) scenario->onPut.Raise();
        if (!self) return;
        if (auto* behind = picture->parentBehind.Get()) picture->GetTransform()->SetParent(behind, true);
        engine::DOMove(picture->GetTransform(), picture->isFirstGroupElmnt ? picture->leftSideDown : picture->rightSideDown,
                       0.5f);
    });
}

// --- a spawner ------------------------------------------------------------------------------

void SortSpawner::StartSpawn(SortGameScenario* sortGameScenario)
{
    scenario = sortGameScenario;
    canSpawn = true;
    StartRoutine(StartSpawnElmnts());
}

engine::Routine SortSpawner::StartSpawnElmnts()
{
    if (spawnPoints.empty() || !spawnerElmnt) {
        engine::Log::Warning("[SortSpawner] no spawn point or picture template on " + GetSceneObject()->Name() +
                             "; it makes no picture");
        co_return;
    }
    // A stop lets the wait under way end with one more picture.
    do {
        // The wait precedes the picture: with a delay of 1.5 the first one appears 1.5 s after the
        // start and the second at 3 s.
        co_await engine::WaitForSeconds{delay};
        Spawn();
    } while (canSpawn);
}

void SortSpawner::Spawn()
{
    const int a = engine::Random::Range(0, int(spawnPoints.size()));
    auto* point = spawnPoints[std::size_t(a)].Get();
    auto* blueprint = spawnerElmnt.Get();
    if (!point || !blueprint) return;
    auto* picture = LantorixKit::CatchingScene::MakeAt(blueprint, point, elmntsParent.Get());
    if (!picture) return;
    ++_spawned;
    // Spreads the resting places by spawn index so that pictures from different points do not land
    // on one spot. For index 2 and a container at (100, 40), a dy of -5 gives (110, 30) and a dy
    // of 5 gives (110, 50); index 0 lands on the container's own place.
    auto inner = [a](engine::Transform* t, float dy) {
        const auto p = t ? t->Position() : engine::Vector3{};
        return engine::Vector3{p.x + 5.0f * float(a), p.y + dy * float(a), 0};
    };
    picture->Init(targetPos.Get(), elmntsParentBehind.Get(), bagTransformUp.Get(), boxTransformUp.Get(),
                  inner(bagTransformDown.Get(), -5.0f), inner(boxTransformDown.Get(), 5.0f), scenario.Get());
    lastPos = picture->GetTransform();
}

void SortSpawner::StopSpawn()
{
    canSpawn = false;
    auto* falling = elmntsParent.Get();
    if (!falling) return;
    auto* group = falling->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    if (!group) {
        falling->GetSceneObject()->SetActive(false);
        return;
    }
    // The callback holds the parent itself, not the spawner, so the parent is still hidden if the
    // spawner goes away during the fade.
    engine::Ref<engine::Transform> held = elmntsParent;
    engine::DOFade(engine::Ref<engine::CanvasGroup>(group), 0.0f, 0.3f).OnComplete([held] {
        if (auto* t = held.Get()) t->GetSceneObject()->SetActive(false);
    });
}

// --- the game -------------------------------------------------------------------------------

void SortGameScenario::Start()
{
    for (auto* spawner : {_sortSpawner.Get(), _sortSpawner1.Get()}) {
        auto* picture = spawner ? spawner->spawnerElmnt.Get() : nullptr;
        if (picture && picture->audioclips.size() < picture->groupSprites.size())
            engine::Log::Warning("[SortGameScenario] " + std::to_string(picture->audioclips.size()) + " names for " +
                                 std::to_string(picture->groupSprites.size()) + " pictures; the others are silent");
    }
    engine::Ref<SortGameScenario> self = this;
    StartRoutine(PlayAudio(_introAudio, [self]() -> engine::Routine {
        if (auto* game = self.Get()) return game->StartSpawn();
        return {};
    }));
    Listen(true);
}

// Adding and removing follow the enabled state, which keeps the handler subscribed once; a picture
// put while the scenario is disabled earns no point.
void SortGameScenario::OnEnable() { onPut.Add(this, &SortGameScenario::AddPoints); }

void SortGameScenario::OnDisable() { onPut.Remove(this, &SortGameScenario::AddPoints); }

void SortGameScenario::OnDestroy() { Listen(false); }

// The callback's routine is awaited before the icon is hidden. StartSpawn returns without waiting
// for the bar, so after the intro the icon goes while the bar is still moving; after the outro the
// finish signal comes first and the icon is hidden second.
engine::Routine SortGameScenario::PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> callback)
{
    GameEventManager::TriggerShowIconMegafone();
    co_await LantorixKit::CatchingScene::PlayUntilSilent(_audioSource, clip);
    if (callback) co_await callback();
    GameEventManager::TriggerHideIconMegafone();
}

void SortGameScenario::Arm()
{
    if (auto* hand = _helper.Get()) hand->StartCount();
}

engine::Routine SortGameScenario::StartSpawn()
{
    GameEventManager::TriggerShowButtonRepetition();
    engine::Ref<SortGameScenario> self = this;
    // Nothing here is awaited. The hand's count and the spawners start from the callback, so no
    // picture falls until the bar has arrived.
    LantorixKit::CatchingScene::MoveBar(_slider.Get(), sliderDown.Get(), [self] {
        auto* game = self.Get();
        if (!game) return;
        game->Arm();
        for (auto* spawner : {game->_sortSpawner.Get(), game->_sortSpawner1.Get()})
            if (spawner) spawner->StartSpawn(game);
    });
    co_return;
}

void SortGameScenario::PlayFruit(engine::AudioClipPtr clip)
{
    auto* source = fruitSource.Get();
    if (!source) return;
    // A name still being spoken is cut off, so quick taps do not talk over each other. This
    // happens for a null clip too, which then leaves silence.
    if (source->IsPlaying()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    if (clip) source->PlayOneShot(clip);
}

void SortGameScenario::AddPoints()
{
    ++_counted;
    // The hint is called off while the bar is stepping and armed again once the step ends short of
    // full. After the last step it stays off.
    if (auto* hand = _helper.Get()) hand->DontNeedShowHelp();
    engine::Ref<SortGameScenario> self = this;
    LantorixKit::CatchingScene::StepBar(_slider, kStep, 0.2f, [self](bool full) {
        auto* game = self.Get();
        if (!game) return;
        if (!full) {
            game->Arm();
            return;
        }
        if (auto* raycaster = game->_graphicRaycaster.Get()) raycaster->SetEnabled(false);
        // Several steps can be under way at once and more than one may report a full bar; the flag
        // lets the ending begin once.
        if (!game->isFinish) game->FinishGame();
    });
}

void SortGameScenario::FinishGame()
{
    isFinish = true;
    for (auto* spawner : {_sortSpawner.Get(), _sortSpawner1.Get()})
        if (spawner) spawner->StopSpawn();
    engine::Ref<SortGameScenario> self = this;
    auto arrived = [self] {
        auto* game = self.Get();
        if (!game) return;
        game->Listen(false);
        game->StartRoutine(game->PlayAudio(game->_outroAudio, [self]() -> engine::Routine {
            if (auto* g = self.Get()) return g->FinishGameInvoke();
            return {};
        }));
    };
    auto* bar = _slider.Get();
    auto* up = sliderUp.Get();
    // A scene without the bar or its upper place skips the move and goes straight to the outro, so
    // the game still finishes.
    if (!bar || !up) {
        arrived();
        return;
    }
    engine::DOMove(bar->GetTransform(), up->Position(), 1.0f).SetEase(engine::Ease::InBack).OnComplete(arrived);
}

engine::Routine SortGameScenario::FinishGameInvoke()
{
    GameEventManager::TriggerFinish();
    co_return;
}

void SortGameScenario::PlayRep()
{
    // The subscription comes off before the replay starts, so a further press cannot start a
    // second replay over the first. ReplayOnPress receives it together with the end check.
    Listen(false);
    // Not back on the press once the end has begun.
    StartRoutine(
        LantorixKit::CatchingScene::ReplayOnPress(_press, _audioSource1, repAudio, [this] { return isFinish; }));
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
