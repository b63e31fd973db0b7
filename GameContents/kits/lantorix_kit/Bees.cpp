/*
 * Runs a catching game in which flowers fall and a bee is sent to them by pointer. A spawner plays
 * its intro voice, then drops a flower at a random place after every delay; each flower moves
 * itself down and tests its own distance to the bee. Progress fills a bar, and the full bar stops
 * the spawning, plays the outro and reports the finish. The endless form reuses the spawning loop
 * but has its own start, voice and hint handling. References are fetched anew and tested before
 * use, as their objects may be gone by then.
 */
#include "GameContents/kits/lantorix_kit/Bees.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEventData.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixKit {

// --- the bee --------------------------------------------------------------------------------

void BeeController::Start()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, flyingAnimation, true);
}

// Turns the bee to face the point by its yaw alone, keeping the other two angles: 180 degrees for
// a point to its right, 0 for one to its left or straight above or below.
void BeeController::Click(engine::Vector2 point)
{
    auto* t = GetTransform();
    auto e = t->Rotation().EulerAngles();
    e.y = point.x > t->Position().x ? 180.0f : 0.0f;
    t->SetRotation(engine::Quaternion::Euler(e));
}

// Turns at once, then flies there in 0.5 s after a pause of 0.1 s, so the bee arrives 0.6 s after
// the call. The target's z is 0 whatever the bee's was.
void BeeController::DelayedMove(engine::Vector2 point)
{
    Click(point);
    engine::DOMove(GetTransform(), engine::Vector3(point.x, point.y, 0), 0.5f).SetDelay(0.1f);
}

// --- a flower -------------------------------------------------------------------------------

void FlowerController::Init(engine::GraphicRaycaster* graphicRaycaster, engine::Transform* target,
                            FlowerSpawner* spawner, int id, bool left)
{
    cam = engine::Camera::Main();
    canvas = engine::SceneObject::FindObjectOfType<engine::Canvas>();
    _graphicRaycaster = graphicRaycaster;
    isLeft = left;
    targetTransform = target;
    parent = spawner;
    // A kind outside the picture list leaves the image as the template has it and logs a warning;
    // the flower still falls. The sounds are checked against their own list, which may have
    // another length, and a missing one leaves the clip null.
    if (id >= 0 && id < int(sprites.size())) {
        if (auto* image = img.Get()) image->SetSprite(sprites[std::size_t(id)]);
    } else {
        engine::Log::Warning("[FlowerController] no picture for kind " + std::to_string(id));
    }
    _audioClip = id >= 0 && id < int(_audioClips.size()) ? _audioClips[std::size_t(id)] : nullptr;
    // Set last: Update does nothing until then, so a flower can't fall or be caught before its
    // spawner and bottom are known.
    move = true;
}

// Speed and catching distance are multiplied by this factor, so both keep their proportion to the
// canvas at any screen size. Without a canvas they are used as they are.
float FlowerController::ScaleFactor() const
{
    auto* c = canvas.Get();
    return c ? c->ScaleFactor() : 1.0f;
}

void FlowerController::Update()
{
    if (!move) return;
    auto* t = GetTransform();
    const float scale = ScaleFactor();
    // With a speed of 100, a scale of 2 and a frame of 0.02 s the flower drops 4 units.
    t->SetPosition(t->Position() - engine::Vector3(0, speed * scale * engine::Time::DeltaTime(), 0));
    auto* spawner = parent.Get();
    auto* bee = spawner ? spawner->_beeController.Get() : nullptr;
    if (bee && !bee->cantCatch) {
        const auto p = t->Position(), b = bee->GetTransform()->Position();
        // The distance is taken in the plane of the screen, so a difference in z between bee and
        // flower doesn't prevent a catch.
        const engine::Vector2 gap(p.x - b.x, p.y - b.y);
        if (gap.Magnitude() < distance * scale) {
            if (auto* effect = _blueprintParticle.Get()) {
                auto world = p;
                // The flower's position is in screen coordinates while the burst is placed in the
                // world, so the camera converts it. The burst is a separate object that removes
                // itself after a second, independent of the flower.
                if (auto* camera = cam.Get()) world = camera->ScreenToWorldPoint(p);
                world.z += 10;
                auto* burst = engine::Instantiate(effect, world, engine::Quaternion::Identity());
                burst->SetActive(true);
                engine::Object::Destroy(burst, 1.0f);
            }
            isBusy = true;
            // Stops the fall and, through the test at the top of Update, any second catch of the
            // same flower on later frames. From here the Voice routine removes it.
            move = false;
            StartRoutine(Voice());
            spawner->CatchStep();
        }
    }
    // The bottom may be null, since the spawner passes none for a place without a matching entry
    // in downPositions; the test is then skipped. Switching the object off first hides it at once,
    // whenever the destruction takes effect.
    auto* bottom = targetTransform.Get();
    if (bottom && t->Position().y < bottom->Position().y) {
        move = false;
        GetSceneObject()->SetActive(false);
        engine::Object::Destroy(GetSceneObject());
    }
}

// The flower fades in 0.2 s, but its object has to stay until the wait is over, because this
// routine runs on it. The wait ends half a second before the clip does: 1.0 s for a clip of 1.5 s.
engine::Routine FlowerController::Voice()
{
    if (auto* source = _audioSource.Get(); source && _audioClip) source->PlayOneShot(_audioClip);
    engine::DOFade(_canvasGroup, 0.0f, 0.2f);
    co_await engine::WaitForSeconds{engine::ClipSeconds(_audioClip) - 0.5f};
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    GetSceneObject()->SetActive(false);
    engine::Object::Destroy(GetSceneObject());
}

// --- the scene ------------------------------------------------------------------------------

void FlowerSpawner::Start()
{
    // Both flags are set before the routine starts, because the spawning loop runs on canSpawn and
    // the pointer handlers stop at IsFiniShGame. The first flower falls after the intro voice has
    // ended.
    IsFiniShGame = false;
    canSpawn = true;
    StartRoutine(PlaySound(_introAudio, true, true));
    ShowOrHideSlider(true);
    _repeat.Subscribe();
}

void FlowerSpawner::OnDestroy() { _repeat.Listen(false); }

void FlowerSpawner::RestartHand()
{
    if (auto* hand = helper7.Get()) hand->Restart();
}

void FlowerSpawner::OnPointerDown(engine::PointerEventData& eventData)
{
    // The flag is raised by FinishGame, after the outro voice. While the outro plays the bee can
    // still be steered, but its cantCatch keeps it from catching.
    if (IsFiniShGame) return;
    if (auto* bee = _beeController.Get()) {
        bee->Click(eventData.position);
        bee->DelayedMove(eventData.position);
    }
    RestartHand();
}

void FlowerSpawner::OnDrag(engine::PointerEventData& eventData)
{
    if (IsFiniShGame) return;
    if (auto* bee = _beeController.Get()) {
        bee->isMove = true;
        bee->DelayedMove(eventData.position);
    }
    RestartHand();
}

void FlowerSpawner::OnEndDrag(engine::PointerEventData&)
{
    if (IsFiniShGame) return;
    if (auto* bee = _beeController.Get()) bee->isMove = false;
    RestartHand();
}

// Sends the bee to where the flower is at this moment. The catch is decided later, in the flower's
// Update, when the two are close enough.
void FlowerSpawner::OnPop(FlowerController* flower)
{
    auto* bee = _beeController.Get();
    if (!bee || !flower) return;
    const auto p = flower->GetTransform()->Position();
    bee->DelayedMove({p.x, p.y});
}

void FlowerSpawner::ShowOrHideSlider(bool show)
{
    CatchingScene::MoveBar(_slider.Get(), (show ? sliderDownTransform : sliderUpTransform).Get(), nullptr);
}

// Serves both ends of the game: after the intro it goes on to the flowers, after the outro it
// finishes the game. With thenSpawn it stays suspended for as long as flowers are spawned.
engine::Routine FlowerSpawner::PlaySound(engine::AudioClipPtr clip, bool thenSpawn, bool isShowRep)
{
    co_await CatchingScene::Voice(_audioSource, clip, isShowRep);
    if (thenSpawn) co_await StartSpawnFlowers();
    else FinishGame();
}

void FlowerSpawner::PlayRep()
{
    // A repeat asked for while one is still sounding is dropped, so the voice doesn't overlap
    // itself.
    auto* source = _audioSource1.Get();
    if (source && source->IsPlaying()) return;
    StartRoutine(PlayRepAudio());
}

engine::Routine FlowerSpawner::PlayRepAudio() { return CatchingScene::RepeatVoice(_audioSource1, repAudio); }

engine::Routine FlowerSpawner::StartSpawnFlowers()
{
    if (auto* hand = helper7.Get()) {
        hand->StartCount();
        hand->parentTransform = flowersParent;
    }
    co_await SpawnFlowers();
}

engine::Routine FlowerSpawner::SpawnFlowers()
{
    // An index is drawn from the positions below, so an empty list has to be turned away before
    // the loop.
    if (spawnPositions.empty() || !flowerBlueprint) {
        engine::Log::Warning("[FlowerSpawner] no spawn position or flower template; no flower falls");
        co_return;
    }
    while (canSpawn) {
        const int b = engine::Random::Range(0, int(spawnPositions.size()));
        // At least one kind is assumed: with a flowersCount of 0 the range is still 0 to 1 and
        // kind 0 is drawn.
        const int kind = engine::Random::Range(0, std::max(1, flowersCount));
        auto* place = spawnPositions[std::size_t(b)].Get();
        auto* blueprint = flowerBlueprint.Get();
        if (place && blueprint) {
            auto* flower = engine::Instantiate(blueprint, flowersParent.Get());
            flower->GetTransform()->SetPosition(place->Position());
            flower->GetTransform()->SetRotation(engine::Quaternion::Identity());
            flower->GetSceneObject()->SetActive(true);
            auto* bottom = std::size_t(b) < downPositions.size() ? downPositions[std::size_t(b)].Get() : nullptr;
            // The first half of the places counts as left, rounded down: of five places, 0 and 1
            // are left and 2 to 4 are not.
            flower->Init(_graphicRaycaster.Get(), bottom, this, kind, b < int(spawnPositions.size()) / 2);
        }
        // Waited for on every pass, even when no flower could be made; without it such a pass
        // would loop without giving up the frame. canSpawn is looked at again after the delay.
        co_await engine::WaitForSeconds{delay};
    }
}

void FlowerSpawner::AddIteration()
{
    ++_caught;
    if (auto* hand = helper7.Get()) hand->DontNeedShowHelp();
    // The bar's step ends later, when the spawner may have been destroyed. The callback therefore
    // holds a reference it can test and not a bare this.
    engine::Ref<FlowerSpawner> self = this;
    CatchingScene::StepBar(_slider, kStep, 0.1f, [self](bool full) {
        auto* spawner = self.Get();
        if (!spawner) return;
        if (full) {
            // Two catches can both end their steps full; the scene ends once.
            if (!spawner->canSpawn) return;
            spawner->_repeat.Listen(false);
            if (auto* flowers = spawner->flowersParent.Get()) flowers->GetSceneObject()->SetActive(false);
            if (auto* raycaster = spawner->_graphicRaycaster.Get()) raycaster->SetEnabled(false);
            // Doubles as the mark that the ending has begun: it stops the spawning loop and makes
            // the test above turn away a second full step.
            spawner->canSpawn = false;
            if (auto* bee = spawner->_beeController.Get()) bee->cantCatch = true;
            spawner->StartRoutine(spawner->PlaySound(spawner->_outroAudio, false, false));
            spawner->ShowOrHideSlider(false);
            return;
        }
        if (auto* hand = spawner->helper7.Get()) hand->StartCount();
        spawner->iteration += 1;
        // One routine at a time speaks the numbers. A catch made while it runs just raises
        // iteration, and the routine catches up by itself.
        if (!spawner->_cotask.IsRunning()) spawner->_cotask = spawner->StartRoutine(spawner->AddSlidePoints());
    });
}

// Speaks one number, waits 0.6 s and starts itself again while catches outnumber the numbers
// handled. After three quick catches iteration is 3: entry 0 plays, iterationSound becomes 1, then
// entries 1 and 2 follow and it stops at 3. Past the end of the list nothing is played, but the
// count still moves on.
engine::Routine FlowerSpawner::AddSlidePoints()
{
    if (iterationSound < int(numbers.size()))
        if (auto* source = _audioSource2.Get(); source && numbers[std::size_t(iterationSound)])
            source->PlayOneShot(numbers[std::size_t(iterationSound)]);
    co_await engine::WaitForSeconds{0.6f};
    iterationSound += 1;
    if (iteration > iterationSound) _cotask = StartRoutine(AddSlidePoints());
}

void FlowerSpawner::FinishGame()
{
    IsFiniShGame = true;
    GameEventManager::TriggerFinish();
}

// --- the endless form ------------------------------------------------------------------------

void EndlessFlowerSpawner::Start()
{
    // Replaces the base start instead of extending it: no bar is shown and a press is listened for
    // in place of the repeat event. A missing hand is logged and the game goes on.
    canSpawn = true;
    StartRoutine(PlaySound(_introAudio));
    _press.Listen(true);
    if (auto* hand = helper7.Get()) hand->StartCount();
    else engine::Log::Warning("[FlowerSpawner] no hint hand; the flowers fall without one");
}

// Listening ends on disabling as well as on destruction, so a press doesn't reach a spawner that
// has been switched off.
void EndlessFlowerSpawner::OnDisable() { _press.Listen(false); }
void EndlessFlowerSpawner::OnDestroy() { _press.Listen(false); }

void EndlessFlowerSpawner::RestartHand()
{
    // Any restart also sets the timer back, so the hint is armed again only after a full kRearm
    // without one.
    time = 0;
    FlowerSpawner::RestartHand();
}

void EndlessFlowerSpawner::OnPop(FlowerController* flower)
{
    RestartHand();
    FlowerSpawner::OnPop(flower);
}

// The icon is up for as long as the intro sounds and the repetition button comes after it. Nothing
// follows the spawning here, so this routine leads to neither an outro nor a finish.
engine::Routine EndlessFlowerSpawner::PlaySound(engine::AudioClipPtr clip)
{
    GameEventManager::TriggerShowIconMegafone();
    co_await CatchingScene::PlayUntilSilent(_audioSource, clip);
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    co_await SpawnFlowers();
}

void EndlessFlowerSpawner::PlayRep()
{
    // Listening stops before the replay starts, so a further press can't begin a second one over
    // it. The press is handed on to the replay routine.
    _press.Listen(false);
    StartRoutine(PlayRepAudio());
}

engine::Routine EndlessFlowerSpawner::PlayRepAudio() { return CatchingScene::ReplayOnPress(_press, _audioSource1, repAudio); }

void EndlessFlowerSpawner::Update()
{
    auto* hand = helper7.Get();
    time += engine::Time::DeltaTime();
    if (time >= kRearm) {
        time = 0;
        if (hand) hand->StartCount();
    }
    auto* flowers = flowersParent.Get();
    // Fewer than two flowers give no target, because the one picked below is the last but one.
    if (!hand || !flowers || flowers->ChildCount() < 2) return;
    if (hand->isShow) {
        // The hand rides the chosen flower down; once it is gone the hand stays where it is.
        if (auto* target = trHelper.Get()) hand->GetTransform()->SetPosition(target->Position());
        return;
    }
    // Chosen anew on each frame while the hand is hidden, so that it has a current flower when it
    // appears; once shown, the choice stays fixed. Of five children it is index 3.
    trHelper = flowers->GetChild(flowers->ChildCount() - 2);
}

} // namespace GameContents::LantorixKit
