/*
 * Plays a song as notes that fall down lanes towards a draggable catcher. The controller fades the
 * music out, and the end of that fade starts a routine that spawns one note per timing entry and
 * draws the lane for the next. Each note runs its own fall and ends either at its target,
 * silently, or at a trigger contact, with its sound. The catcher's touch handlers only set a
 * wanted position, and its per-frame update glides there. The global music volume is shared with
 * the rest of the program, so it is saved at the start and put back on destruction.
 */
#include "GameContents/games/songs/CorvaneCompany_songs_40685126/FallingNotes.h"

#include "protocol/GameEventManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace GameContents::CorvaneCompany_songs_40685126 {

// The falling note.

engine::RectTransform* Item::rect() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }
engine::Image* Item::image() const { return GetComponent<engine::Image>(); }

// Must run once the note stands on its spawn point and before Play, because the current position
// is stored here as the start of the fall.
void Item::SetNote(const Note& value, engine::RectTransform* target, GameController* controller)
{
    note = value;
    targetObject = target;
    gameController = controller;
    const auto p = GetTransform()->Position();
    initialPosition = {p.x, p.y};
    if (sprites.empty()) {
        engine::Log::Warning("[Item] no note pictures: the note keeps its own");
        return;
    }
    if (auto* img = image()) img->SetSprite(sprites[size_t(engine::Random::Range(0, int(sprites.size())))]);
}

void Item::Play()
{
    if (_moveCotask) StopRoutine(_moveCotask);
    _moveCotask = StartRoutine(MoveToTarget());
}

engine::Routine Item::MoveToTarget()
{
    float elapsed = 0;
    const float duration = gameController ? gameController->MoveDuration() : 4.0f;
    while (elapsed < duration) {
        // Without a target the note aims at where it already is, and so stays at its start until
        // the time runs out.
        engine::Vector3 target = targetObject ? targetObject->Position() : GetTransform()->Position();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        GetTransform()->SetPosition({initialPosition.x + (target.x - initialPosition.x) * t,
                                     initialPosition.y + (target.y - initialPosition.y) * t, 0});
        GetTransform()->Rotate({0, 0, engine::Time::DeltaTime() * 30});
        elapsed += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // The loop ends before t reaches 1, so the last stretch is closed here. No sound is played on
    // this path: the note was missed.
    if (targetObject) GetTransform()->SetPosition(targetObject->Position());
    engine::SceneObject::Destroy(GetSceneObject());
}

// The other collider is not looked at: whatever enters the trigger counts as a catch. The fall is
// stopped first so that it cannot go on moving the note.
void Item::OnTriggerEnter2D(engine::Collider2D*)
{
    if (_moveCotask) StopRoutine(_moveCotask);
    _moveCotask = {};
    if (auto* burst = particle.Get()) {
        auto* copy = engine::Instantiate(burst, GetTransform()->Position(), engine::Quaternion::Identity());
        copy->SetActive(true);
        engine::SceneObject::Destroy(copy, 2.0f);
    }
    engine::SceneObject::Destroy(GetSceneObject());
    if (note.audioClip) engine::SoundManager::PlaySound(note.audioClip, 1.0f, false);
}

void Item::OnDestroy()
{
    if (_moveCotask) StopRoutine(_moveCotask);
}

// The catcher.

void DragObject::Start()
{
    // The wanted position starts at the catcher's own place, so Update does not pull it away
    // before the first touch.
    if (auto* s = sleg.Get()) moveToPosition = {s->Position().x, s->Position().y};
    StartRoutine(Starter());
}

engine::Routine DragObject::Starter()
{
    co_await engine::WaitForSeconds{3.0f};
    ArmHint(true);
}

// With the flag set, the hint gets a callback that arms it once more without one, so the chain
// ends after that second arming. Both ends of the hint are the catcher itself.
void DragObject::ArmHint(bool withCallback)
{
    auto* hint = hintController.Get();
    if (!hint || !sleg) return;
    hint->StartHint(sleg.Get(), sleg.Get(), withCallback ? std::function<void()>([this] { StartHint(); }) : nullptr);
}

void DragObject::StartHint() { ArmHint(false); }

void DragObject::Update()
{
    auto* s = sleg.Get();
    if (!s) return;
    const auto p = s->Position();
    // The velocity field carries over between frames and makes the glide smooth; a local variable
    // here would restart it each frame.
    const auto next = engine::Vector3::SmoothDamp({p.x, p.y, 0}, {moveToPosition.x, moveToPosition.y, 0}, velosity, 0.1f,
                                                  INFINITY, engine::Time::DeltaTime());
    s->SetPosition({next.x, next.y, 0});
}

void DragObject::MoveTo(engine::Vector2 screen)
{
    auto* s = sleg.Get();
    if (!s) return;
    engine::Vector3 world{screen.x, screen.y, 0};
    if (auto* c = cam.Get()) world = c->ScreenToWorldPoint({screen.x, screen.y, 0});
    float lo = left ? left->Position().x : world.x;
    float hi = right ? right->Position().x : world.x;
    // std::clamp needs its low bound not above its high one, so limits placed the other way round
    // are swapped.
    if (lo > hi) std::swap(lo, hi);
    // With limits 300 and 1300 and no offset, a finger at 1550 gives 1300. The height stays the
    // catcher's own.
    moveToPosition = {std::clamp(world.x - offset, lo, hi), s->Position().y};
}

void DragObject::OnPointerDown(engine::PointerEventData& eventData)
{
    if (auto* hint = hintController.Get()) hint->StopHint();
    isHold = true;
    // The offset keeps the grabbed spot under the finger: pressed at 520 with the catcher at 500
    // it is 20, and MoveTo aims at 500 again, without a jump. It has to be set before MoveTo reads
    // it.
    if (enabledOffset && sleg) {
        engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
        if (auto* c = cam.Get()) world = c->ScreenToWorldPoint(world);
        offset = world.x - sleg->Position().x;
    }
    MoveTo(eventData.position);
}

void DragObject::OnDrag(engine::PointerEventData& eventData)
{
    if (!isHold) return;
    // Starter can arm the hint while a finger is already down, so a drag stops the running timer
    // again.
    if (auto* hint = hintController.Get(); hint && hint->timerIsRunning) hint->StopHint();
    MoveTo(eventData.position);
}

void DragObject::OnPointerUp(engine::PointerEventData&)
{
    ArmHint(true);
    isHold = false;
}

// The song.

void GameController::Start()
{
    // Read before the next line changes it, or OnDestroy would give back 0.7.
    _musicVolumeBefore = engine::SoundManager::GlobalMusicVolume();
    engine::SoundManager::SetGlobalMusicVolume(0.7f);
    engine::SoundManager::PlayMusic(backgroundMysik, 1.0f, true, false);
    FadeMusic(0.7f, 0.0f, 2.0f);
    // FadeMusic makes a new tween, so the callback can be attached only after that call. The first
    // note waits for the 2-second fade.
    _fade.OnComplete([this] { StartGame(); });
}

void GameController::OnDestroy()
{
    // The tween writes the volume through this object, so it ends before the old volume is put
    // back.
    if (_fade) _fade.Kill();
    // The volume is the parents' setting: a song left early must not leave it silenced.
    engine::SoundManager::SetGlobalMusicVolume(_musicVolumeBefore);
}

void GameController::FadeMusic(float from, float to, float duration)
{
    if (_fade) _fade.Kill();
    startValue = from;
    engine::SoundManager::SetGlobalMusicVolume(startValue);
    _fade = engine::Tweens::To([this] { return startValue; },
                               [this](float v) {
                                   startValue = v;
                                   engine::SoundManager::SetGlobalMusicVolume(v);
                               },
                               to, duration);
}

void GameController::StartGame()
{
    if (_gameCotask) StopRoutine(_gameCotask);
    _gameCotask = StartRoutine(GameCotask());
}

// Numbers from 1 up spread the draw four lanes each way, and number 0 not at all. From lane 7 of
// 10 with number 1 the draw runs over 3 to 9; with number 0 it is 7 itself, which the next step
// moves to 6 or 8. At least one lane is required, since the last clamp needs a valid range.
int GameController::NextLane(int lane, float noteNumber, int lanes)
{
    const int spread = int(4.0f * std::clamp(noteNumber, 0.0f, 1.0f));
    const int lo = std::clamp(lane - spread, 0, lanes);
    const int hi = std::clamp(lane + spread, 0, lanes);
    int next = lo == hi ? lo : engine::Random::Range(lo, hi);
    if (next == lane) next = engine::Random::Range(0, 100) <= 50 ? lane - 1 : lane + 1;
    // A step off either edge comes back to it, so lane 0 can follow lane 0.
    return std::clamp(next, 0, lanes - 1);
}

bool GameController::SpawnNote(const engine::Vector2& entry)
{
    const int number = int(entry.x);
    const size_t lane = size_t(currentIndex);
    if (number < 0 || size_t(number) >= notes.size()) {
        engine::Log::Warning("[GameController] no note " + std::to_string(number) + ": this one is left out");
        return false;
    }
    // A negative lane turns into a huge unsigned value and is refused by the same size checks.
    if (lane >= spawnTransforms.size() || lane >= targetTransforms.size() || !spawnTransforms[lane] ||
        !targetTransforms[lane] || !notePrefab) {
        engine::Log::Warning("[GameController] no lane " + std::to_string(lane) + ": the note is left out");
        return false;
    }
    auto* obj = engine::Instantiate(notePrefab.Get(), spawnTransforms[lane].Get());
    obj->SetActive(true);
    if (auto* item = obj->GetComponent<Item>()) {
        item->SetNote(notes[size_t(number)], targetTransforms[lane].Get(), this);
        item->Play();
    }
    return true;
}

engine::Routine GameController::GameCotask()
{
    // The first note uses lane 7, so with fewer than eight lanes it is left out; NextLane then
    // brings the index into range.
    currentIndex = 7;
    const int lanes = int(spawnTransforms.size());
    for (const auto& entry : timings) {
        SpawnNote(entry);
        if (lanes > 0) currentIndex = NextLane(currentIndex, entry.x, lanes);
        // A note that was left out still takes its interval, so the rhythm holds. The rate
        // multiplies the wait: 0.5 at rate 2 lasts 1 second.
        co_await engine::WaitForSeconds{entry.y * spawnRate};
    }
    if (auto* hint = hintController.Get()) hint->timerIsRunning = false;
    // The last note needs this long to land, as MoveDuration returns the same value.
    co_await engine::WaitForSeconds{fallingSpeed};
    engine::SoundManager::PlayMusic(backgroundMysik);
    FadeMusic(0.0f, 1.0f, 1.0f);
    // The fade in takes 1 second, which leaves one more at full volume before the finish.
    co_await engine::WaitForSeconds{2.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::CorvaneCompany_songs_40685126
