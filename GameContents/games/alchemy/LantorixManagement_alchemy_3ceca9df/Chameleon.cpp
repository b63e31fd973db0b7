#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Chameleon.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

namespace {
template <class T>
T At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : T{};
}

void PlayOn(const engine::Ref<engine::SkeletonGraphic>& rig, int track, const std::string& name, bool loop)
{
    auto* graphic = rig.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (state && !name.empty()) state->SetAnimation(track, name, loop);
}
} // namespace

// --- the chameleon --------------------------------------------------------------------------

void ChamObject::Play(int track, const std::string& name, bool loop) { PlayOn(_rigVisual, track, name, loop); }

void ChamObject::Start()
{
    lastEatId = int(colors.size()) - 1;
    SwitchToIdle(lastEatId);
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) {
            state->OnComplete().Add(this, &ChamObject::OnEntryComplete);
            _listening = true;
        }
}

void ChamObject::OnDestroy()
{
    if (!_listening) return;
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->OnComplete().Remove(this, &ChamObject::OnEntryComplete);
    _listening = false;
}

void ChamObject::OnEntryComplete(engine::TrackEntry*)
{
    if (!isEating) return;
    SwitchToIdle(lastEatId);
    isEating = false;
}

void ChamObject::SwitchToIdle(int id)
{
    Play(0, idleAnimationName, true);
    Play(1, At(colors, id), false);
}

void ChamObject::Eat(int id, int bugId)
{
    isEating = true;
    StartRoutine(ChangeColor(id));
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTrack(0);
    Play(3, At(atackAnimations, bugId), false);
}

engine::Routine ChamObject::ChangeColor(int id)
{
    Play(2, At(bugColor, id), false);
    co_await engine::WaitForSeconds{1.0f};
    Play(1, At(colors, id), false);
    if (auto clip = At(colorsAudio, id))
        if (auto* source = _audioSource.Get()) source->PlayOneShot(clip);
    lastEatId = id;
}

// --- a bug ----------------------------------------------------------------------------------

void BugObject::Play(int track, const std::string& name, bool loop) { PlayOn(_rigVisual, track, name, loop); }

void BugObject::Start()
{
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener(this, &BugObject::Tap);
}

void BugObject::OnDisable()
{
    if (_subscribed)
        if (auto* spawner = parent.Get()) spawner->finish().Remove(this, &BugObject::OnFinish);
    _subscribed = false;
}

void BugObject::Spawn(engine::GraphicRaycaster* raycaster, int colour, BugSpawner* spawner, engine::Transform* target,
                      engine::Transform* end, int slot)
{
    _graphicRaycaster = raycaster;
    id = colour;
    parent = spawner;
    endPos = end;
    bugId = slot;
    if (spawner && !_subscribed) {
        spawner->finish().Add(this, &BugObject::OnFinish);
        _subscribed = true;
    }
    Play(1, idlewingsAnimationName, true);
    Play(2, At(colors, id), true);
    if (auto* source = audioSource.Get()) {
        source->SetClip(bzzSound);
        source->Play();
        source->SetLoop(true);
    }
    if (!target) return;
    engine::Ref<BugObject> self = this;
    engine::DOMove(GetTransform(), target->Position(), 1.0f).OnComplete([self] {
        if (auto* bug = self.Get()) bug->Play(0, bug->idleFlyAnimationName, true);
    });
}

void BugObject::Tap()
{
    if (_tapped) return;
    _tapped = true;
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
    if (auto* spawner = parent.Get()) spawner->OnTap(id, bugId);
    StartRoutine(MoveToEnd());
}

engine::Routine BugObject::MoveToEnd()
{
    co_await engine::WaitForSeconds{delay};
    Play(1, outAnimationName, false);
    auto* end = endPos.Get();
    if (end) co_await engine::DOMove(GetTransform(), end->Position(), 1.0f).SetEase(engine::Ease::InBack).WaitForCompletion();
    GetSceneObject()->SetActive(false);
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    if (auto* spawner = parent.Get()) spawner->SpawnById(bugId, true);
    engine::Object::Destroy(GetSceneObject());
}

void BugObject::OnFinish()
{
    if (_tapped) return;
    engine::Ref<BugObject> self = this;
    LantorixKit::CatchingScene::FlyHome(this, endPos.Get(), [self] {
        if (auto* bug = self.Get()) bug->Leave();
    });
}

void BugObject::Leave()
{
    GetSceneObject()->SetActive(false);
    if (auto* spawner = parent.Get()) spawner->SpawnById(bugId, true);
    if (auto* source = audioSource.Get()) source->Stop();
    engine::Object::Destroy(GetSceneObject());
}

// --- the spawner ----------------------------------------------------------------------------

engine::Routine BugSpawner::StartSpawn()
{
    for (int i = 0; i < int(spawnPoints.size()); ++i) {
        SpawnById(i, false);
        co_await engine::WaitForSeconds{delay};
    }
}

void BugSpawner::SpawnById(int i, bool randomize)
{
    auto* game = _gameScController.Get();
    if (game && game->cantSpawn) {
        _finish.Raise();
        return;
    }
    const int colour = randomize ? engine::Random::Range(0, int(colorsTemp.size())) : i;
    auto* from = At(spawnPoints, i).Get();
    auto* blueprint = bugBlueprint.Get();
    if (!from || !blueprint) {
        engine::Log::Warning("[BugSpawner] no spawn point or bug template for slot " + std::to_string(i));
        return;
    }
    auto* bug = LantorixKit::CatchingScene::MakeAt(blueprint, from, bugsParent.Get());
    if (!bug) return;
    ++_spawned;
    bug->Spawn(_graphicRaycaster.Get(), colour, this, At(bugsTarget, i).Get(), from, i);
}

void BugSpawner::OnTap(int id, int bugId)
{
    if (auto* source = audioSource.Get(); source && eatSound) source->PlayOneShot(eatSound);
    if (auto* cham = _chamObject.Get()) cham->Eat(id, bugId);
    if (auto* game = _gameScController.Get()) game->Eated();
}

// --- the scene ------------------------------------------------------------------------------

void GameScController::Start()
{
    StartRoutine(PlayAudio(introAudio, true, true));
    Listen(true);
    if (auto* hand = helper7.Get()) hand->StartCount();
}

void GameScController::OnDestroy() { Listen(false); }

engine::Routine GameScController::PlayAudio(engine::AudioClipPtr clip, bool thenSlider, bool isNeedRep)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    auto* source = _audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
    while ((source = _audioSource.Get()) && source->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (isNeedRep) GameEventManager::TriggerShowButtonRepetition();
    if (thenSlider) ShowOrHideSlider(0);
    else co_await FinishGame();
}

void GameScController::PlayRep()
{
    if (auto* source = _audioSource1.Get(); source && source->IsPlaying()) return;
    StartRoutine(PlayRepAudio());
}

engine::Routine GameScController::PlayRepAudio() { return LantorixKit::CatchingScene::RepeatVoice(_audioSource1, repAudio); }

void GameScController::ShowOrHideSlider(int i)
{
    engine::Ref<GameScController> self = this;
    LantorixKit::CatchingScene::MoveBar(_slider.Get(), At(sliderPoses, i).Get(), [self, i] {
        auto* game = self.Get();
        if (game && i == 0)
            if (auto* spawner = game->_bugSpawner.Get()) spawner->StartRoutine(spawner->StartSpawn());
    });
}

void GameScController::Eated()
{
    ++_eaten;
    if (auto* hand = helper7.Get()) hand->DontNeedShowHelp();
    engine::Ref<GameScController> self = this;
    LantorixKit::CatchingScene::StepBar(_slider, kStep, 0.2f, [self](bool full) {
        auto* game = self.Get();
        if (!game) return;
        if (full) {
            if (game->_ending) return;
            game->_ending = true;
            game->cantSpawn = true;
            game->ShowOrHideSlider(1);
            game->StartRoutine(game->PlayAudio(game->endAudio, false, false));
            return;
        }
        if (auto* hand = game->helper7.Get()) hand->StartCount();
    });
}

engine::Routine GameScController::FinishGame()
{
    Listen(false);
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
