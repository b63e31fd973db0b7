/*
 * Plays the catching game from the intro voice to the hub's finish. The controller speaks the
 * intro and shows the bar, and StartSpawning has the spawner send one bug to each slot. A tapped
 * bug reports its colour and slot to BugSpawner::OnTap, which makes the chameleon strike and the
 * controller step the bar; MoveToEnd flies the bug out and refills its slot. Finish speaks the end
 * voice and then tells the hub.
 */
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

using LantorixKit::ClipAt;

namespace {
// A missing rig, a missing state or an empty name plays nothing, so callers need no checks of
// their own.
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
    // The game opens in the last colour: five entries give id 4, and an empty list gives -1.
    lastEatId = int(colors.size()) - 1;
    SwitchToIdle(lastEatId);
    _completions.Listen(_rigVisual.Get());
}

void ChamObject::OnDestroy() { _completions.Stop(_rigVisual.Get()); }

void ChamObject::OnEntryComplete(engine::TrackEntry*)
{
    // Without this test the end of any other animation would restart the idle. During a strike the
    // first completion ends it, whichever track it comes from.
    if (!isEating) return;
    // If this comes before ChangeColor's one-second wait is over, lastEatId still holds the old
    // colour; ChangeColor then puts the new one on track 1.
    SwitchToIdle(lastEatId);
    isEating = false;
}

void ChamObject::SwitchToIdle(int id)
{
    Play(0, idleAnimationName, true);
    // Colour has a track of its own, so the idle loop on track 0 can be cleared and restarted
    // without touching it.
    Play(1, ClipAt(colors, id), false);
}

// The two ids differ in meaning: `id` is the bug's colour, `bugId` its slot, which picks the
// strike.
void ChamObject::Eat(int id, int bugId)
{
    isEating = true;
    StartRoutine(ChangeColor(id));
    // The idle loop is taken off so that it doesn't run along with the strike; SwitchToIdle brings
    // it back.
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTrack(0);
    Play(3, ClipAt(atackAnimations, bugId), false);
}

engine::Routine ChamObject::ChangeColor(int id)
{
    Play(2, ClipAt(bugColor, id), false);
    co_await engine::WaitForSeconds{1.0f};
    Play(1, ClipAt(colors, id), false);
    if (auto clip = ClipAt(colorsAudio, id))
        if (auto* source = _audioSource.Get()) source->PlayOneShot(clip);
    // Stored only after the wait, together with the visible change of colour.
    lastEatId = id;
}

// --- a bug ----------------------------------------------------------------------------------

void BugObject::Play(int track, const std::string& name, bool loop) { PlayOn(_rigVisual, track, name, loop); }

void BugObject::Spawn(engine::GraphicRaycaster* raycaster, int colour, BugSpawner* spawner, engine::Transform* target,
                      engine::Transform* end, int slot)
{
    id = colour;
    Join(raycaster, spawner, end, slot);
    Play(1, idlewingsAnimationName, true);
    Play(2, ClipAt(colors, id), true);
    if (auto* source = audioSource.Get()) {
        source->SetClip(bzzSound);
        source->Play();
        source->SetLoop(true);
    }
    FlyIn(target);
}

void BugObject::Arrived() { Play(0, idleFlyAnimationName, true); }

void BugObject::Tapped()
{
    if (auto* spawner = _spawner.Get()) spawner->OnTap(id, _slot);
}

engine::Routine BugObject::MoveToEnd()
{
    co_await engine::WaitForSeconds{delay};
    // Track 1 held the looping wings, which this replaces.
    Play(1, outAnimationName, false);
    auto* end = _endPos.Get();
    // Without an end place the flight is skipped and the bug vanishes at once.
    if (end) co_await engine::DOMove(GetTransform(), end->Position(), 1.0f).SetEase(engine::Ease::InBack).WaitForCompletion();
    GetSceneObject()->SetActive(false);
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    // The refill reads this bug's spawner and slot, so it comes before the destruction.
    Refill();
    engine::Object::Destroy(GetSceneObject());
}

void BugObject::Refill()
{
    if (auto* spawner = _spawner.Get()) spawner->SpawnById(_slot, true);
}

void BugObject::Silence()
{
    if (auto* source = audioSource.Get()) source->Stop();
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
    if (NoMore()) return;
    // The first round uses the slot number as the colour, so slot 2 gets colour 2. Later rounds
    // use only the length of colorsTemp, not its values.
    const int colour = randomize ? engine::Random::Range(0, int(colorsTemp.size())) : i;
    auto* bug = MakeFor(i, bugBlueprint.Get(), bugsParent.Get(), "BugSpawner", "bug");
    if (!bug) return;
    // The slot's spawn point is passed as the end place, so a bug leaves toward where its slot's
    // bugs come from.
    bug->Spawn(_graphicRaycaster.Get(), colour, this, ClipAt(bugsTarget, i).Get(), ClipAt(spawnPoints, i).Get(), i);
}

void BugSpawner::OnTap(int id, int bugId)
{
    if (auto* source = audioSource.Get(); source && eatSound) source->PlayOneShot(eatSound);
    if (auto* cham = _chamObject.Get()) cham->Eat(id, bugId);
    // The tap is counted at once, without waiting for the strike to finish.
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
    co_await LantorixKit::CatchingScene::Voice(_audioSource, clip, isNeedRep);
    // The flag picks what follows the voice: the intro goes on to the bar, the end voice to
    // FinishGame.
    if (thenSlider) ShowOrHideSlider(0);
    else co_await FinishGame();
}

void GameScController::PlayRep()
{
    // A press during the repeated voice is ignored, so copies don't overlap.
    if (auto* source = _audioSource1.Get(); source && source->IsPlaying()) return;
    StartRoutine(PlayRepAudio());
}

engine::Routine GameScController::PlayRepAudio() { return LantorixKit::CatchingScene::RepeatVoice(_audioSource1, repAudio); }

void GameScController::StartSpawning()
{
    // The routine is started on the spawner, so it runs as the spawner's and not the controller's.
    if (auto* spawner = _bugSpawner.Get()) spawner->StartRoutine(spawner->StartSpawn());
}

void GameScController::Eated()
{
    ++_eaten;
    StepBar(kStep);
}

void GameScController::Finish() { StartRoutine(PlayAudio(endAudio, false, false)); }

engine::Routine GameScController::FinishGame()
{
    // Repeat presses are cut off before the last second, so none can start a voice then. OnDestroy
    // makes the same call again later.
    Listen(false);
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
