/*
 * Runs a mission in turns: an opening with voices, then clothes that grow in a group at a time,
 * then an ending. Start launches the opening, which calls Fly for the first group; each call of
 * Add counts a right item and either brings the next group or starts the ending. The mission and
 * the audio component share _numberSound, which selects the clip and the step that follows it.
 * While a group comes in, the flight switches the mission's raycaster off and later on again.
 */
#include "GameContents/kits/dress_up_base/Mission.h"

#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/Persons.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "protocol/GameEventManager.h"

namespace GameContents::DressUpBase {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {
void PauseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
}
// A task voice: megaphone on, repetition button hidden, the button back when it ends.
void PlayTaskVoice(const engine::AudioClipPtr& clip)
{
    if (auto* voice = VoiceOver::Inst())
        voice->PlayInterruptableSound(clip, true, false, false, [] { GameEventManager::TriggerShowButtonRepetition(); });
    else
        GameEventManager::TriggerShowButtonRepetition();
}
} // namespace

// --- GameAudio ---

void GameAudio::Start()
{
    _repeat.Subscribe();
}

void GameAudio::OnDestroy()
{
    _repeat.Unsubscribe();
}

void GameAudio::RepetitionButtonHandler() { PlayTaskVoice(taskSound); }

// Plays the clip of the current stage and lets TaskPlayHandler choose the next step when its
// length has passed. A stage outside _clip plays nothing, but the handler is still scheduled.
void GameAudio::PlayTask()
{
    if (_numberSound == 0 || (_numberSound == 1 && _tasks)) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
    }
    engine::AudioClipPtr clip;
    if (_numberSound >= 0 && _numberSound < int(_clip.size())) clip = _clip[size_t(_numberSound)];
    // The lambda holds a plain this; WaitForSound checks its own Ref before calling it, so keep
    // that check if the call is changed.
    WaitForSound(clip, [this] { TaskPlayHandler(); });
}

void GameAudio::WaitForSound(const engine::AudioClipPtr& clip, std::function<void()> callback)
{
    const float length = engine::ClipSeconds(clip);
    if (clip) engine::SoundManager::PlaySound(clip);
    engine::Ref<GameAudio> self = this;
    engine::Tweens::DelayedCall(length, [self, callback] {
        if (self && callback) callback();
    }, false);
}

// Starting at stage 0, clip 0 plays, the stage becomes 1 and clip 1 plays; then the button
// returns, the megaphone goes and the level starts.
void GameAudio::TaskPlayHandler()
{
    if (_numberSound == 0) {
        _numberSound = 1;
        PlayTask();
        return;
    }
    if (_numberSound == 2) {
        GameEventManager::TriggerFinish();
        _numberSound = 4;
        PlayTask();
        return;
    }
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    LevelStartActions();
}

void GameAudio::LevelStartActions()
{
    if (auto* mission = endMission.Get()) mission->Fly();
    if (auto* cursor = cursorHit.Get()) {
        cursor->_startAnim = false;
        cursor->Timer = 0;
    }
    // Leaves stage 1 with _tasks set, so the next PlayTask repeats clip 1, this time with the
    // button hidden and the megaphone shown.
    _numberSound = 1;
    _tasks = true;
}

// --- FlightAnimation ---

void FlightAnimation::StartAnim(int number)
{
    // Presses are blocked while the group grows in; the finish callbacks below lift the block.
    if (auto* mission = SorvikEndMission::Inst()) mission->ToggleGraphicRaycaster(false);
    StartRoutine(StartAnimCrtn(number));
}

engine::Routine FlightAnimation::StartAnimCrtn(int number)
{
    // Shared, because the callbacks run later and must see the count as it is then, not as it was
    // when they were made.
    auto started = std::make_shared<int>(0);
    const int count = _itemCount;
    while (*started < count) {
        co_await engine::WaitForSeconds{0.3f};
        // With two items the flights start at 0.3 and 0.6 s. The first ends at 1.0 s, when the
        // count is already 2, so the lock goes then; the second ending at 1.3 s repeats the calls.
        StartFlight(number + *started, [started, count] {
            // The lock goes once the flights up to the last-but-one have started.
            if (*started < count - 1) return;
            if (auto* mission = SorvikEndMission::Inst()) mission->ToggleGraphicRaycaster(true);
            if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        });
        ++*started;
    }
}

void FlightAnimation::StartFlight(int number, std::function<void()> doOnFinish)
{
    // A number outside the list, or an empty slot, starts nothing and does not call doOnFinish.
    if (number < 0 || number >= int(_item.size())) return;
    auto* image = _item[size_t(number)].Get();
    if (!image) return;
    image->GetSceneObject()->SetActive(true);
    auto color = image->Color();
    color.a = 1;
    image->SetColor(color);
    auto* item = image->GetComponent<Controll>();
    // An image without a Controll is shown at full size at once, and its callback runs before the
    // caller has counted it.
    if (!item) {
        if (doOnFinish) doOnFinish();
        return;
    }
    auto* t = item->GetTransform();
    t->SetLocalScale({0, 0, 0});
    engine::Ref<Controll> ref = item;
    // The goal is the scale stored in the item, since its current scale has just been set to zero.
    engine::DOScale(t, item->_scaleStart, 0.7f).SetEase(engine::Ease::OutBack).OnComplete([ref, doOnFinish] {
        if (doOnFinish) doOnFinish();
        if (auto* c = ref.Get()) c->_fly = true;
    });
}

// --- BubbleAnim ---

void BubbleAnim::Start() { StartRoutine(PulseCrtn()); }

// Swings between 1.0 and 1.2 without end. The wait is as long as the tween, so each swing begins
// as the last one finishes.
engine::Routine BubbleAnim::PulseCrtn()
{
    bool up = true;
    for (;;) {
        engine::DOScale(GetTransform(), up ? 1.2f : 1.0f, 1.0f);
        up = !up;
        co_await engine::WaitForSeconds{1.0f};
    }
}

void BubbleAnim::ActiveImage()
{
    for (auto& image : _images)
        if (auto* i = image.Get()) engine::DOFade(i, 1.0f, 0.5f);
}

// Hides at once and changes only the alpha, so ActiveImage can fade the same colours back in.
void BubbleAnim::DisImage()
{
    for (auto& image : _images)
        if (auto* i = image.Get()) {
            auto c = i->Color();
            c.a = 0;
            i->SetColor(c);
        }
}

void BubbleAnim::NextImage(std::shared_ptr<engine::Sprite> sprite)
{
    if (!_images.empty() && _images[0]) _images[0]->SetSprite(std::move(sprite));
}

void BubbleAnim::FixScale(int id)
{
    // An id without an entry in _fixScale leaves the scale as it is; only the first image is ever
    // resized.
    if (_images.empty() || !_images[0] || id < 0 || id >= int(_fixScale.size())) return;
    _images[0]->GetTransform()->SetLocalScale(_fixScale[size_t(id)]);
}

// --- SorvikEndMission ---

void SorvikEndMission::Start()
{
    // The hint timer stays paused through the opening until a flight's callback lets it run.
    PauseHints();
    StartRoutine(StartGameCrtn());
}

void SorvikEndMission::ToggleGraphicRaycaster(bool isTrue)
{
    if (auto* raycaster = GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(isTrue);
}

void SorvikEndMission::Fly()
{
    if (auto* flight = _flightAnimation.Get()) flight->StartAnim(0);
    if (auto* bubble = _bubbleAnim.Get()) bubble->ActiveImage();
}

engine::Routine SorvikEndMission::StartGameCrtn()
{
    if (auto* shelf = _polka.Get()) {
        // The shelf moves to x equal to the screen width; its height comes from _startpolka, or
        // stays its own without one.
        const float y = _startpolka ? _startpolka->Position().y : shelf->Position().y;
        engine::DOMove(shelf, {float(engine::Screen::Width()), y, 0}, 0.4f);
    }
    if (auto* persons = _animationPersons.Get()) persons->StartAnim();
    co_await engine::WaitForSeconds{2.0f};
    auto task = _gameAudio ? _gameAudio->taskSound : nullptr;
    auto intro = _gameAudio ? _gameAudio->inroSound : nullptr;
    if (auto* voice = VoiceOver::Inst())
        voice->PlayInterruptableSound(intro, true, false, true, [task] { PlayTaskVoice(task); });
    else
        PlayTaskVoice(task);
    // Does not wait for the voices: the first group starts coming in while the intro is playing.
    Fly();
}

void SorvikEndMission::Add()
{
    // The pause lasts until the next group has come in, as the flight's callback unpauses the
    // timer.
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    // Compares the score before counting: with a _purpose of 5, the first three calls set stage 3
    // and the last two do not.
    if (Score < _purpose - 2 && _gameAudio) _gameAudio->_numberSound = 3;
    if (_gameAudio && _gameAudio->putOnClothesSound) engine::SoundManager::PlaySound(_gameAudio->putOnClothesSound);
    ++Score;
    if (Score != _purpose) {
        // Each right item moves the start on by two places: a score of 1 starts at number 2, a
        // score of 2 at number 4. With an _itemCount of 2 the groups neither overlap nor leave
        // gaps.
        if (auto* flight = _flightAnimation.Get()) flight->StartAnim(2 * Score);
        if (auto* bubble = _bubbleAnim.Get()) bubble->ActiveImage();
        return;
    }
    if (auto* cursor = cursorHit.Get()) cursor->SetEnabled(false);
    StartRoutine(EndCrtn());
}

engine::Routine SorvikEndMission::EndCrtn()
{
    if (_animationPersons) {
        // Milliseconds to seconds: 1500 waits 1.5 s before the persons leave. They are looked up
        // again afterwards, as they may be gone.
        co_await engine::WaitForSeconds{float(_time) / 1000.0f};
        if (auto* persons = _animationPersons.Get()) persons->Out();
    }
    if (_gameAudio) _gameAudio->_numberSound = 2;
    auto end = _gameAudio ? _gameAudio->endSound : nullptr;
    // The finish event follows the end voice, or comes at once when there is no voice object, so
    // the mission ends either way.
    if (auto* voice = VoiceOver::Inst())
        voice->PlayInterruptableSound(end, true, false, false, [] { GameEventManager::TriggerFinish(); });
    else
        GameEventManager::TriggerFinish();
}

} // namespace GameContents::DressUpBase
