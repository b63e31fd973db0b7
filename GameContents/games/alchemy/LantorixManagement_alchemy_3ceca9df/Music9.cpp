#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Music9.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/anim/AnimationClipState.h"
#include "engine/anim/AnimationState.h"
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

#include <algorithm>

namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9 {

namespace {
template <class T>
T At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : T{};
}
} // namespace

// --- the mascot -----------------------------------------------------------------------------

void PelloObject::Start()
{
    SwitchToIdle();
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) {
            state->OnComplete().Add(this, &PelloObject::OnEntryComplete);
            _listening = true;
        }
}

void PelloObject::OnDestroy()
{
    if (!_listening) return;
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->OnComplete().Remove(this, &PelloObject::OnEntryComplete);
    _listening = false;
}

void PelloObject::OnEntryComplete(engine::TrackEntry*)
{
    if (_isDancing) SwitchToIdle();
    _isDancing = false;
}

void PelloObject::SwitchToIdle()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, _idleAnimationName, true);
}

void PelloObject::Dance(int)
{
    _isDancing = true;
    auto* rig = _rigVisual.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return;
    state->ClearTrack(0);
    if (!_danceAnimations.empty())
        state->SetAnimation(0, _danceAnimations[std::size_t(engine::Random::Range(0, int(_danceAnimations.size())))], false);
}

// --- a note ---------------------------------------------------------------------------------

void NoteObject::Start()
{
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener(this, &NoteObject::Tap);
}

void NoteObject::OnDisable()
{
    if (_subscribed)
        if (auto* spawner = _parent.Get()) spawner->finish().Remove(this, &NoteObject::OnFinish);
    _subscribed = false;
}

void NoteObject::Spawn(engine::GraphicRaycaster* raycaster, NoteSpawner* spawner, engine::Transform* target,
                       engine::Transform* end, int id, std::shared_ptr<engine::Sprite> sprite, bool isSingle)
{
    _graphicRaycaster = raycaster;
    _parent = spawner;
    _endPos = end;
    _id = id;
    _isSingle = isSingle;
    if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
    if (spawner && !_subscribed) {
        spawner->finish().Add(this, &NoteObject::OnFinish);
        _subscribed = true;
    }
    if (auto* idle = _idleAnimation.Get())
        for (auto* state : idle->States()) state->SetSpeed(_animationSpeed);
    if (!target) return;
    engine::Ref<NoteObject> self = this;
    engine::DOMove(GetTransform(), target->Position(), 1.0f).OnComplete([self] {
        if (auto* note = self.Get())
            if (auto* image = note->_image.Get()) image->SetRaycastTarget(true);
    });
}

void NoteObject::Tap()
{
    if (_tapped) return;
    _tapped = true;
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
    if (auto* image = _image.Get()) image->SetRaycastTarget(false);
    if (auto* spawner = _parent.Get()) spawner->OnTap(_id, _isSingle);
    StartRoutine(MoveToEnd());
}

engine::Routine NoteObject::MoveToEnd()
{
    co_await engine::WaitForSeconds{_delay};
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    if (auto* end = _endPos.Get())
        co_await engine::DOMove(GetTransform(), end->Position(), 1.0f).SetEase(engine::Ease::InBack).WaitForCompletion();
    GetSceneObject()->SetActive(false);
    if (auto* spawner = _parent.Get()) spawner->SpawnById(_id);
    engine::Object::Destroy(GetSceneObject());
}

void NoteObject::OnFinish()
{
    if (_tapped) return;
    engine::Ref<NoteObject> self = this;
    LantorixKit::CatchingScene::FlyHome(this, _endPos.Get(), [self] {
        if (auto* note = self.Get()) note->Leave();
    });
}

void NoteObject::Leave()
{
    GetSceneObject()->SetActive(false);
    if (auto* spawner = _parent.Get()) spawner->SpawnById(_id);
    engine::Object::Destroy(GetSceneObject());
}

// --- the spawner ----------------------------------------------------------------------------

engine::Routine NoteSpawner::DelayedStartSpawnBugs()
{
    for (int i = 0; i < int(spawnPoints.size()); ++i) {
        SpawnById(i);
        co_await engine::WaitForSeconds{delay};
    }
}

std::shared_ptr<engine::Sprite> NoteSpawner::GetNextRandomNoteSprite()
{
    if (_notSpawnedSprites.empty()) {
        _notSpawnedSprites = _singleNoteSprites;
        _notSpawnedSprites.insert(_notSpawnedSprites.end(), _doubleNoteSprites.begin(), _doubleNoteSprites.end());
    }
    if (_notSpawnedSprites.empty()) return nullptr;
    const int index = engine::Random::Range(0, int(_notSpawnedSprites.size()));
    auto sprite = _notSpawnedSprites[std::size_t(index)];
    _notSpawnedSprites.erase(_notSpawnedSprites.begin() + index);
    return sprite;
}

void NoteSpawner::SpawnById(int i)
{
    auto* game = _gameScController.Get();
    if (game && game->cantSpawn) {
        _finish.Raise();
        return;
    }
    auto sprite = GetNextRandomNoteSprite();
    auto* from = At(spawnPoints, i).Get();
    auto* blueprint = noteBlueprint.Get();
    if (!from || !blueprint) {
        engine::Log::Warning("[NoteSpawner] no spawn point or note template for slot " + std::to_string(i));
        return;
    }
    auto* note = LantorixKit::CatchingScene::MakeAt(blueprint, from, notesParent.Get());
    if (!note) return;
    ++_spawned;
    const bool isSingle = std::find(_singleNoteSprites.begin(), _singleNoteSprites.end(), sprite) != _singleNoteSprites.end();
    note->Spawn(_graphicRaycaster.Get(), this, At(notesTarget, i).Get(), from, i, sprite, isSingle);
    if (game)
        if (auto* sounds = game->_sounds.Get()) sounds->PlayFly();
}

void NoteSpawner::OnTap(int id, bool isSingle)
{
    if (auto* pello = _pelloObject.Get()) pello->Dance(id);
    if (auto* game = _gameScController.Get()) game->Eated(isSingle);
}

// --- the scene ------------------------------------------------------------------------------

void GameScController_Music9::Start() { StartRoutine(Opening()); }

engine::Routine GameScController_Music9::Opening()
{
    if (auto* sounds = _sounds.Get()) {
        sounds->PlayMusic();
        sounds->PlayIntro();
    }
    while (_sounds && _sounds->IsIntroPlaying()) co_yield nullptr;
    ShowOrHideSlider(0);
    if (auto* hand = helper9.Get()) hand->StartCount();
}

void GameScController_Music9::Spawned(int, bool)
{
    if (auto* sounds = _sounds.Get()) sounds->PlayFly();
}

void GameScController_Music9::ShowOrHideSlider(int i)
{
    engine::Ref<GameScController_Music9> self = this;
    LantorixKit::CatchingScene::MoveBar(_slider.Get(), At(sliderPoses, i).Get(), [self, i] {
        auto* game = self.Get();
        if (game && i == 0)
            if (auto* spawner = game->_noteSpawner.Get()) spawner->StartRoutine(spawner->DelayedStartSpawnBugs());
    });
}

void GameScController_Music9::Eated(bool isSingle)
{
    ++_tapped;
    if (auto* sounds = _sounds.Get()) {
        if (isSingle) sounds->PlayNoteSingle();
        else sounds->PlayNoteDouble();
    }
    if (auto* hand = helper9.Get()) hand->DontNeedShowHelp();
    engine::Ref<GameScController_Music9> self = this;
    LantorixKit::CatchingScene::StepBar(_slider, kStep, 0.2f, [self](bool full) {
        auto* game = self.Get();
        if (!game) return;
        if (full) {
            if (game->_ending) return;
            game->_ending = true;
            game->cantSpawn = true;
            game->ShowOrHideSlider(1);
            game->StartRoutine(game->FinishGame());
            return;
        }
        if (auto* hand = game->helper9.Get()) hand->StartCount();
    });
}

engine::Routine GameScController_Music9::FinishGame()
{
    if (auto* sounds = _sounds.Get()) sounds->PlayOutro();
    while (_sounds && _sounds->IsOutroPlaying()) co_yield nullptr;
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9
