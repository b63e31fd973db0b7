/*
 * Runs a tapping scene in which notes fly to their places, are tapped and fly off, each tap making
 * the mascot dance and moving a bar on. The controller's Opening waits for the task voice before
 * it brings in the bar and the hand, and StartSpawning later sends one note per spawn point. A tap
 * goes from the note to the spawner's OnTap, which passes it to the mascot and to Eated. A note
 * that has gone asks for another in its slot until NoMore refuses, and FinishGame plays the
 * closing voice and reports the end.
 */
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

using LantorixKit::ClipAt;

// --- the mascot -----------------------------------------------------------------------------

void PelloObject::Start()
{
    SwitchToIdle();
    _completions.Listen(_rigVisual.Get());
}

void PelloObject::OnDestroy() { _completions.Stop(_rigVisual.Get()); }

void PelloObject::OnEntryComplete(engine::TrackEntry*)
{
    // A completion that arrives while the flag is clear, as one from the looping idle would,
    // changes nothing, so the idle is not restarted on itself.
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
    // Emptying track 0 first lets a tap in the middle of a dance cut it short and begin a new one.
    state->ClearTrack(0);
    // The index relies on Range leaving out its upper bound: with three dances it gives 0, 1 or 2.
    if (!_danceAnimations.empty())
        state->SetAnimation(0, _danceAnimations[std::size_t(engine::Random::Range(0, int(_danceAnimations.size())))], false);
}

// --- a note ---------------------------------------------------------------------------------

void NoteObject::Spawn(engine::GraphicRaycaster* raycaster, NoteSpawner* spawner, engine::Transform* target,
                       engine::Transform* end, int id, std::shared_ptr<engine::Sprite> sprite, bool isSingle)
{
    Join(raycaster, spawner, end, id);
    _isSingle = isSingle;
    if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
    if (auto* idle = _idleAnimation.Get())
        for (auto* state : idle->States()) state->SetSpeed(_animationSpeed);
    // The flight starts last, once the slot, the kind, the picture and the idle speed are in
    // place.
    FlyIn(target);
}

void NoteObject::Arrived()
{
    // Touches are let in on landing and shut out again by Tapped, so a second touch does not hit a
    // note that is already leaving.
    if (auto* image = _image.Get()) image->SetRaycastTarget(true);
}

void NoteObject::Tapped()
{
    if (auto* image = _image.Get()) image->SetRaycastTarget(false);
    if (auto* spawner = _spawner.Get()) spawner->OnTap(_slot, _isSingle);
}

engine::Routine NoteObject::MoveToEnd()
{
    co_await engine::WaitForSeconds{_delay};
    // Opening the canvas before the flight lets the player tap another note during the second this
    // one needs to leave. After the flight, each tap would keep the canvas closed for that second
    // too.
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    if (auto* end = _endPos.Get())
        co_await engine::DOMove(GetTransform(), end->Position(), 1.0f).SetEase(engine::Ease::InBack).WaitForCompletion();
    Gone();
}

void NoteObject::Refill()
{
    if (auto* spawner = _spawner.Get()) spawner->SpawnById(_slot);
}

// --- the spawner ----------------------------------------------------------------------------

engine::Routine NoteSpawner::DelayedStartSpawnBugs()
{
    // With a delay of 0.5 seconds, four notes start at about 0, 0.5, 1 and 1.5 seconds; the wait
    // also follows the last one.
    for (int i = 0; i < int(spawnPoints.size()); ++i) {
        SpawnById(i);
        co_await engine::WaitForSeconds{delay};
    }
}

std::shared_ptr<engine::Sprite> NoteSpawner::GetNextRandomNoteSprite()
{
    // The pictures work like a bag that is refilled when empty. With two single and two double
    // pictures, four draws show each once and the fifth refills the bag, so a picture can repeat
    // across that border.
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
    // The check comes before the draw, so a refused call takes no picture out of the bag.
    if (NoMore()) return;
    auto sprite = GetNextRandomNoteSprite();
    auto* note = MakeFor(i, noteBlueprint.Get(), notesParent.Get(), "NoteSpawner", "note");
    if (!note) return;
    // The kind follows from finding the same sprite pointer among the single pictures: a sprite
    // placed in both sets counts as single, and the null from two empty sets as double.
    const bool isSingle = std::find(_singleNoteSprites.begin(), _singleNoteSprites.end(), sprite) != _singleNoteSprites.end();
    // The spawn point is also passed as the end, so a tapped note leaves towards the place it came
    // from.
    note->Spawn(_graphicRaycaster.Get(), this, ClipAt(notesTarget, i).Get(), ClipAt(spawnPoints, i).Get(), i, sprite, isSingle);
    if (auto* game = _gameScController.Get())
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
    // Without sounds the loop above ends at once and the scene opens with no wait.
    ShowOrHideSlider(0);
    if (auto* hand = helper9.Get()) hand->StartCount();
}

void GameScController_Music9::Spawned(int, bool)
{
    if (auto* sounds = _sounds.Get()) sounds->PlayFly();
}

void GameScController_Music9::StartSpawning()
{
    if (auto* spawner = _noteSpawner.Get()) spawner->StartRoutine(spawner->DelayedStartSpawnBugs());
}

void GameScController_Music9::Eated(bool isSingle)
{
    ++_tapped;
    if (auto* sounds = _sounds.Get()) {
        if (isSingle) sounds->PlayNoteSingle();
        else sounds->PlayNoteDouble();
    }
    StepBar(kStep);
}

engine::Routine GameScController_Music9::FinishGame()
{
    if (auto* sounds = _sounds.Get()) sounds->PlayOutro();
    while (_sounds && _sounds->IsOutroPlaying()) co_yield nullptr;
    // Leaves a second of pause between the closing voice and the finish signal.
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9
