/*
 * Runs a counting game in which the player taps the fence holding as many figures as the number
 * shown. GameController leads: SetUpRound draws the counts and fills the fences, then
 * WaitStartPlay or NextRound shows the number, arms the hint and lets the fences take taps, in
 * that order. A tap travels from Fence through OnClock to OnClickedFanse, which compares counts,
 * not fences. A wrong tap keeps the round; a right one ends it, and after the last round the chain
 * of voice callbacks raises the finish event. Tween and voice callbacks hold an engine::Ref and
 * test it, since their object may be destroyed before they run.
 */
#include "GameContents/games/counting/CorvaneCompany_counting_d03f57ae/Fences.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <string>

namespace GameContents::CorvaneCompany_counting_d03f57ae {

namespace {
// Bounds the random redraws in DrawFree, so a range with nothing left to draw cannot loop forever.
constexpr int kMostDraws = 1000;

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
} // namespace

// --- a figure ---------------------------------------------------------------------------------

void EnemyController::Start()
{
    // Zero scale keeps the figure out of sight until Appear grows it after its own delay.
    GetTransform()->SetLocalScale({0, 0, 0});
    StartRoutine(Appear());
}

engine::Routine EnemyController::Appear()
{
    // The upper end is exclusive, so the delay runs from 0.5 to 1.999 seconds and the figures of a
    // fence do not all pop up at once.
    co_await engine::WaitForSeconds{float(engine::Random::Range(500, 2000)) / 1000.0f};
    // Covers a figure sent away before its Start ran: StopAllRoutines had no Appear to stop then,
    // and growing now would work against the shrinking in Hide.
    if (_hiding) co_return;
    engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1}, 0.3f);
    SetRandomRigboneAnimation();
}

// Loops the animation on track 0, replacing what ran there; without a skeleton or its state
// nothing happens.
void EnemyController::Play(const char* name)
{
    if (auto* rig = cerrentSkeletonAnimation.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, name, true);
}

void EnemyController::SetRandomRigboneAnimation()
{
    auto* t = GetTransform();
    if (t->ChildCount() == 0) return;
    const int r = engine::Random::Range(0, 100);
    // Of the draws 0 to 99, the 49 values 51 to 99 choose the second child and the rest the first.
    // Further children are never chosen, so the loop below switches them off.
    const int look = r > 50 && t->ChildCount() > 1 ? 1 : 0;
    for (int i = 0; i < t->ChildCount(); ++i) {
        auto* child = t->GetChild(i)->GetSceneObject();
        child->SetActive(i == look);
        // Play addresses this reference, so it has to point at the chosen look before "idle" is
        // started.
        if (i == look) cerrentSkeletonAnimation = child->GetComponent<engine::SkeletonGraphic>();
    }
    Play("idle");
}

void EnemyController::Move(int place)
{
    // GetRandomPos has already marked this place as taken; here the figure only records it and
    // sets off.
    currentPosition = place;
    auto* f = fence.Get();
    auto* target = f && place >= 0 && place < int(f->positions.size()) ? f->positions[std::size_t(place)].transform.Get() : nullptr;
    if (!target) return;
    if (_cotask) StopRoutine(_cotask);
    _cotask = StartRoutine(MoveObject(target->Position(), duration));
}

engine::Routine EnemyController::MoveObject(engine::Vector3 position, float seconds)
{
    // Set before the pauses so that Fence::Update passes this figure over for the whole trip: with
    // the default duration that is 2 + 2 + 5 = 9 seconds.
    isMove = true;
    SetRandomRigboneAnimation();
    co_await engine::WaitForSeconds{2.0f};
    const float x = GetTransform()->Position().x;
    // A target to the left turns the figure half round about the y axis, one to the right turns it
    // back; with equal x it keeps its facing.
    if (position.x < x) GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    else if (position.x > x) GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    co_await engine::WaitForSeconds{2.0f};
    Play("walk");
    engine::Ref<EnemyController> self = this;
    // The routine ends here while the tween walks on, so stopping routines does not stop a walk.
    // Hide and RightAnimation therefore kill the tween as well.
    _tweener = engine::DOMove(GetTransform(), position, seconds);
    _tweener.OnComplete([self] {
        if (auto* e = self.Get()) {
            e->Play("idle");
            e->isMove = false;
        }
    });
}

void EnemyController::Hide()
{
    _hiding = true;
    StopAllRoutines();
    if (_tweener.IsActive()) _tweener.Kill();
    engine::Ref<engine::SceneObject> obj = GetSceneObject();
    // The object is destroyed only once the 0.3 second shrink is over.
    engine::DOScale(GetTransform(), engine::Vector3{0, 0, 0}, 0.3f).OnComplete([obj] {
        if (auto* o = obj.Get()) engine::Object::Destroy(o);
    });
}

void EnemyController::RightAnimation()
{
    _hiding = true;
    StopAllRoutines();
    if (_tweener.IsActive()) _tweener.Kill();
    StartRoutine(Jump());
}

engine::Routine EnemyController::Jump()
{
    // A delay of 0.1 to 0.599 seconds per figure spreads out the jumps.
    co_await engine::WaitForSeconds{float(engine::Random::Range(100, 600)) / 1000.0f};
    Play("jump");
    co_await engine::WaitForSeconds{3.0f};
    // Hide stops all routines of this figure, this one included, so it must stay the last step.
    Hide();
}

// --- a fence ----------------------------------------------------------------------------------

void Fence::Init(int count)
{
    enemyCount = count;
    // EndRound leaves the places marked, so they are freed here before the new figures draw
    // theirs.
    for (auto& p : positions) p.isFilled = false;
    for (int i = 0; i < count; ++i) {
        const int place = GetRandomPos(-1);
        auto* at = place >= 0 ? positions[std::size_t(place)].transform.Get() : nullptr;
        auto* blueprint = enemyBlueprint.Get();
        if (!at || !blueprint) {
            engine::Log::Warning("[Fence] " + GetSceneObject()->Name() + ": no free place or no figure for figure " +
                                 std::to_string(i));
            continue;
        }
        // The copy is parented first and then put at the place's world position, so the parent's
        // own offset does not shift it.
        auto* copy = engine::Instantiate(blueprint, enemyParent.Get(), false);
        copy->SetName(std::to_string(i));
        copy->GetTransform()->SetPosition(at->Position());
        copy->SetActive(true);
        auto* enemy = copy->GetComponent<EnemyController>();
        if (!enemy) continue;
        enemy->fence = this;
        enemy->currentPosition = place;
        enemyControllers.push_back(enemy);
    }
    if (_cotask) StopRoutine(_cotask);
    _cotask = StartRoutine(UpdateLayers());
    startGame = true;
}

int Fence::GetRandomPos(int previous)
{
    std::vector<int> free;
    for (int i = 0; i < int(positions.size()); ++i)
        if (!positions[std::size_t(i)].isFilled) free.push_back(i);
    if (free.empty()) return -1;
    const int pick = free[std::size_t(engine::Random::Range(0, int(free.size())))];
    // `previous` was still marked while the free list was built, so it cannot be picked again.
    // With ten places and nine figures one place is free: a figure leaving 3 for a free 7 makes 3
    // the next free place.
    positions[std::size_t(pick)].isFilled = true;
    if (previous >= 0 && previous < int(positions.size())) positions[std::size_t(previous)].isFilled = false;
    return pick;
}

engine::Routine Fence::UpdateLayers()
{
    for (;;) {
        // Collected anew on each pass, since figures may be destroyed during the wait.
        std::vector<EnemyController*> live;
        for (auto& e : enemyControllers)
            if (e) live.push_back(e.Get());
        // Higher figures come first and get the lower sibling indices, so those standing lower are
        // drawn over them. The stable sort keeps figures of equal height from swapping places.
        std::stable_sort(live.begin(), live.end(), [](EnemyController* a, EnemyController* b) {
            return a->GetTransform()->Position().y > b->GetTransform()->Position().y;
        });
        for (int i = 0; i < int(live.size()); ++i) live[std::size_t(i)]->GetTransform()->SetSiblingIndex(i);
        co_await engine::WaitForSeconds{0.5f};
    }
}

void Fence::Update()
{
    if (!startGame) return;
    // The timer starts at 0, so the first move is due on the first update after the first Init.
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    std::vector<EnemyController*> live;
    for (auto& e : enemyControllers)
        if (e) live.push_back(e.Get());
    if (!live.empty()) {
        EnemyController* taken = live[std::size_t(engine::Random::Range(0, int(live.size())))];
        if (taken->IsMove()) {
            // When the drawn figure is already under way, the first standing one in list order
            // goes instead. If all are moving, this turn passes and the timer is drawn again.
            taken = nullptr;
            for (auto* e : live)
                if (!e->IsMove()) {
                    taken = e;
                    break;
                }
        }
        // The figure's own place stays taken until it has a new one, so a full fence has no move.
        if (taken) {
            const int place = GetRandomPos(taken->currentPosition);
            if (place >= 0) taken->Move(place);
        }
    }
    timer = engine::Random::Range(minMoveTime, maxMoveTime);
}

void Fence::EndRound(bool isRight)
{
    // Ends the moves and the taps before the figures leave; Init and StartPointer turn them on
    // again in the next round.
    startGame = false;
    startPointer = false;
    if (_cotask) StopRoutine(_cotask);
    _cotask = {};
    for (auto& e : enemyControllers) {
        if (!e) continue;
        if (isRight) e->RightAnimation();
        else e->Hide();
    }
    // The figures destroy themselves when their exit ends, so the list can be emptied now and the
    // next Init fills it from the start.
    enemyControllers.clear();
}

void Fence::OnPointerClick(engine::PointerEventData&)
{
    // Taps before StartPointer are dropped, so no answer counts while the round is still being
    // presented.
    if (startPointer) OnClock.Raise(enemyCount);
}

// --- the presenter ----------------------------------------------------------------------------

void PlaerController::Play(int track, const char* name, bool loop)
{
    if (auto* rig = rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(track, name, loop);
}

void PlaerController::Start()
{
    if (auto* rig = rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) {
            engine::Ref<PlaerController> self = this;
            // One-shot animations are followed up from here: FinishAnimation decides what comes
            // next by the name of the one that ended.
            state->OnComplete().Add([self](engine::TrackEntry* entry) {
                if (auto* p = self.Get()) p->FinishAnimation(entry);
            });
        }
    Play(0, "cloud-disappearance", false);
}

void PlaerController::Init(std::shared_ptr<engine::Sprite> sprite)
{
    if (auto* image = numebrImage.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
        // The picture is set while invisible; StartRound scales it up, so the number is not given
        // away early.
        image->GetTransform()->SetLocalScale({0, 0, 0});
    }
}

void PlaerController::StartRound()
{
    // Track 0 carries the cloud and track 1 the gestures, so both can play together. When the
    // cloud has appeared, FinishAnimation starts "fun" and after that the idle loop.
    Play(0, "cloud-appearance", false);
    if (auto* image = numebrImage.Get()) engine::DOScale(image->GetTransform(), engine::Vector3{1, 1, 1}, 1.0f);
}

void PlaerController::Right()
{
    Play(0, "cloud-disappearance", false);
    Play(1, engine::Random::Range(0, 100) < 51 ? "tap" : "tap2", false);
    if (auto* image = numebrImage.Get()) engine::DOScale(image->GetTransform(), engine::Vector3{0, 0, 0}, 0.3f);
}

void PlaerController::Wrong() { Play(1, "wrong", false); }

void PlaerController::FinishAnimation(engine::TrackEntry* entry)
{
    const std::string name = entry && entry->Animation() ? entry->Animation()->Name() : "";
    // The looping "idle" matches neither branch, so its own completions do not restart it.
    if (name == "fun" || name == "wrong" || name == "tap" || name == "tap2") Play(1, "idle", true);
    else if (name == "cloud-appearance") Play(1, "fun", false);
    if (auto* rig = rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->SetTimeScale(1);
}

// --- the voices -------------------------------------------------------------------------------

void AudioController::Start() { _repeat.Listen(true); }

// Plays a clip on the shared source, cutting off what was playing, and calls `callback` after the
// clip's length. Task voices also shut off the repeat press and swap its button for the megaphone
// until they end. If the routine is stopped midway, neither the restoring part nor the callback
// runs.
engine::Routine AudioController::PlaySound(engine::AudioClipPtr clip, bool isTask, std::function<void()> callback)
{
    if (auto* source = audioSource.Get()) {
        if (source->IsPlaying()) source->Stop();
        source->SetClip(clip);
        if (clip) source->Play();
    }
    if (isTask) {
        _repeat.Listen(false);
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
    }
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    if (isTask) {
        _repeat.Listen(true);
        GameEventManager::TriggerShowButtonRepetition();
        GameEventManager::TriggerHideIconMegafone();
    }
    if (callback) callback();
}

float AudioController::PlayStartRound()
{
    _cotask = StartRoutine(PlaySound(soundStartRound, true, nullptr));
    // The caller uses this length to wait until the voice is over.
    return engine::ClipSeconds(soundStartRound);
}

void AudioController::PlayTask() { StartRoutine(PlaySound(soundStartRound, true, nullptr)); }

void AudioController::PlayLeter(int value, bool endGame)
{
    // A voice still held in _cotask is dropped with its callback; the number voice started below
    // is a task voice too and restores the repeat button itself.
    if (_cotask) StopRoutine(_cotask);
    engine::AudioClipPtr number;
    // The list starts at the number one, so value 3 is found at index 2.
    if (value >= 1 && value <= int(soundsLeter.size())) number = soundsLeter[std::size_t(value - 1)];
    else engine::Log::Warning("[AudioController] no spoken number " + std::to_string(value));
    engine::Ref<AudioController> self = this;
    _cotask = StartRoutine(PlaySound(number, true, [self, endGame] {
        auto* audio = self.Get();
        if (!audio) return;
        engine::AudioClipPtr compliment;
        if (!audio->soundCompliments.empty())
            compliment = audio->soundCompliments[std::size_t(engine::Random::Range(0, int(audio->soundCompliments.size())))];
        // The compliment starts only when the number has been spoken, and in the last round the
        // closing voice only after the compliment.
        audio->_cotask = audio->StartRoutine(audio->PlaySound(compliment, true, [self, endGame] {
            if (auto* a = self.Get(); a && endGame) a->PlayEndGame();
        }));
    }));
}

void AudioController::PlayEndGame()
{
    engine::Ref<AudioController> self = this;
    StartRoutine(PlaySound(soundEndGame, true, [self] {
        auto* audio = self.Get();
        // The flag lets the finish event go out once, even if the closing voice is played again.
        if (!audio || audio->_finished) return;
        audio->_finished = true;
        GameEventManager::TriggerFinish();
    }));
}

// Not a task voice, so the repeat button is left as it is.
void AudioController::PlayWrong(std::function<void()> callback) { StartRoutine(PlaySound(soundWrong, false, std::move(callback))); }

// --- the play ---------------------------------------------------------------------------------

void GameController::CheckScene() const
{
    const int n = int(fences.size());
    // Targets are drawn from 2 to maxEnemy, which gives maxEnemy - 1 different ones: 8 for the
    // default 9.
    if (rounds > maxEnemy - 1)
        engine::Log::Warning("[GameController] " + std::to_string(rounds) + " rounds but only " +
                             std::to_string(maxEnemy - 1) + " distinct targets; later targets repeat");
    if (n > maxEnemy)
        engine::Log::Warning("[GameController] " + std::to_string(n) + " fences but counts only up to " +
                             std::to_string(maxEnemy) + "; some counts repeat");
    // Pictures are indexed by the number itself, so showing 9 takes ten entries, with index 0
    // unused by the targets.
    if (int(imageSprites.size()) < maxEnemy + 1)
        engine::Log::Warning("[GameController] " + std::to_string(imageSprites.size()) + " number pictures for numbers up to " +
                             std::to_string(maxEnemy));
    if (auto* audio = audioController.Get()) {
        if (int(audio->soundsLeter.size()) < maxEnemy)
            engine::Log::Warning("[GameController] " + std::to_string(audio->soundsLeter.size()) +
                                 " spoken numbers for numbers up to " + std::to_string(maxEnemy));
        if (audio->soundCompliments.empty()) engine::Log::Warning("[GameController] no compliment");
    }
    // One place more than the highest count is needed, because a figure can only move to a free
    // place.
    for (auto& f : fences)
        if (f && int(f->positions.size()) < maxEnemy + 1)
            engine::Log::Warning("[GameController] " + f->GetSceneObject()->Name() + " has " +
                                 std::to_string(f->positions.size()) + " places for up to " + std::to_string(maxEnemy) +
                                 " figures; a full fence's figures stand still");
}

int GameController::DrawFree(int a, int b, const std::vector<int>& taken)
{
    int v = engine::Random::Range(a, b);
    for (int i = 0; i < kMostDraws && Has(taken, v); ++i) v = engine::Random::Range(a, b);
    if (!Has(taken, v)) return v;
    // Reached when the draws kept hitting taken values. For DrawFree(2, 10, {2, 3, 5}) this scan
    // would give 4.
    for (int k = a; k < b; ++k)
        if (!Has(taken, k)) return k;
    return v;
}

void GameController::Listen(bool on)
{
    for (auto& f : fences)
        if (f) {
            if (on) f->OnClock.Add(this, &GameController::OnClickedFanse);
            else f->OnClock.Remove(this, &GameController::OnClickedFanse);
        }
}

void GameController::Start()
{
    CheckScene();
    SetUpRound();
    StartRoutine(WaitStartPlay());
}

void GameController::OnDestroy()
{
    // Repeats the removal once per registered listener, so a handler added more than once is gone
    // too.
    for (auto& f : fences)
        if (f)
            for (std::size_t n = f->OnClock.Count(); n > 0; --n) f->OnClock.Remove(this, &GameController::OnClickedFanse);
}

void GameController::SetUpRound()
{
    // Rounds count from 1, so currentRound equals `rounds` during the last one.
    ++currentRound;
    currentRoundEnemys = DrawFree(2, maxEnemy + 1, previusNumbers);
    previusNumbers.push_back(currentRoundEnemys);
    // Starts with the target, so the other fences draw around it and their counts differ from it
    // and from one another while free values last.
    std::vector<int> round{currentRoundEnemys};
    if (auto* p = plaerController.Get()) {
        if (currentRoundEnemys >= 0 && currentRoundEnemys < int(imageSprites.size()))
            p->Init(imageSprites[std::size_t(currentRoundEnemys)]);
        else
            p->Init(nullptr);
    }
    // The last fence of the list never holds the target.
    const int right = engine::Random::Range(0, std::max(0, int(fences.size()) - 1));
    for (int i = 0; i < int(fences.size()); ++i) {
        auto* f = fences[std::size_t(i)].Get();
        if (!f) continue;
        f->OnClock.Add(this, &GameController::OnClickedFanse);
        if (i == right) {
            currentFance = f;
            f->Init(currentRoundEnemys);
            continue;
        }
        // The first draw covers 1 to maxEnemy - 1; only a clash goes to DrawFree, which may also
        // return maxEnemy. With target 5 and a first draw of 5, the new value comes from 1 to 9
        // without 5.
        int value = engine::Random::Range(1, maxEnemy);
        if (Has(round, value)) value = DrawFree(1, maxEnemy + 1, round);
        round.push_back(value);
        f->Init(value);
    }
    engine::Log::Info("[GameController] round " + std::to_string(currentRound) + ": " +
                      std::to_string(currentRoundEnemys) + " at fence " + std::to_string(right));
}

// Points the hint at the fence chosen by SetUpRound, so it must run after it.
void GameController::ArmHint()
{
    auto* hint = hintController.Get();
    auto* f = currentFance.Get();
    if (hint && f) hint->StartHintTap(f->GetTransform()->Position(), [] {});
}

engine::Routine GameController::WaitStartPlay()
{
    co_await engine::WaitForSeconds{0.7f};
    const float voice = audioController ? audioController->PlayStartRound() : 0.0f;
    // Holds the number back until the opening voice has been heard; without an audio controller
    // there is no wait.
    co_await engine::WaitForSeconds{voice};
    if (auto* p = plaerController.Get()) p->StartRound();
    ArmHint();
    // The number picture takes 1 second to grow, so taps open half a second after it is fully
    // shown.
    co_await engine::WaitForSeconds{1.5f};
    for (auto& f : fences)
        if (f) f->StartPointer();
}

void GameController::OnClickedFanse(int enemyCount)
{
    // Done first, so further taps are ignored while this answer plays out. A wrong answer listens
    // again after its sound, a right one when SetUpRound adds the handler for the next round.
    Listen(false);
    if (auto* hint = hintController.Get()) hint->ResetHint();
    if (enemyCount == currentRoundEnemys) {
        if (auto* p = plaerController.Get()) p->Right();
        if (auto* audio = audioController.Get()) audio->PlayLeter(currentRoundEnemys, currentRound == rounds);
        // Figures on the matching fence jump before they leave, the others shrink away at once.
        for (auto& f : fences)
            if (f) f->EndRound(f->EnemyCount() == currentRoundEnemys);
        StartRoutine(NextRound());
        return;
    }
    if (auto* p = plaerController.Get()) p->Wrong();
    engine::Ref<GameController> self = this;
    if (auto* audio = audioController.Get()) audio->PlayWrong([self] {
            if (auto* g = self.Get()) g->Listen(true);
        });
}

engine::Routine GameController::NextRound()
{
    if (auto* hint = hintController.Get()) hint->StopHint();
    // The slowest exit takes about 0.6 + 3 + 0.3 = 3.9 seconds, so the old figures are gone before
    // SetUpRound fills the fences again.
    co_await engine::WaitForSeconds{5.0f};
    // After the last round nothing is set up; the finish comes from the voice chain begun in
    // PlayLeter.
    if (currentRound >= rounds) co_return;
    SetUpRound();
    if (auto* p = plaerController.Get()) p->StartRound();
    ArmHint();
    co_await engine::WaitForSeconds{1.5f};
    for (auto& f : fences)
        if (f) f->StartPointer();
}

} // namespace GameContents::CorvaneCompany_counting_d03f57ae
