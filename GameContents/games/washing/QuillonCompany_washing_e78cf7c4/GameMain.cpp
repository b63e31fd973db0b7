/*
 * Runs the lesson as a chain of short routines and callbacks: introduction, task voice, fruit
 * turns, then the box and the finish event. A turn passes through FruitIsSettingInSink,
 * FruitSetInSink, FruitWashed and FruitDropped in that order, and the last of these starts either
 * the next task voice or the ending, by the count FruitWashed raised. _fruitInSink decides what a
 * hint points at, while RepetitionButtonLocked and _repetitionSound go to the repeat press. The
 * callbacks at the end of the task and sink voices unlock the repeat and restart the hint timer.
 */
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/GameMain.h"

#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/WaitableSoundType.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "protocol/GameEventManager.h"

#include <memory>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

namespace {
using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

using WashingKit::WashingSound::Gen;
using WashingKit::WashingSound::Spec;
void SetHintButtonAfterMegaphone(bool isTrue)
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = isTrue;
}
std::shared_ptr<GameSettings> Game()
{
    // Without a settings asset the result is a default GameSettings, whose pauses are zero, so
    // callers need no null check.
    auto* settings = Settings::Inst();
    return settings && settings->Game ? settings->Game : std::make_shared<GameSettings>();
}
// The flag a routine waits on, set by a callback.
std::shared_ptr<bool> NewFlag() { return std::make_shared<bool>(false); }
} // namespace

void GameMain::Wake() {}

void GameMain::Start()
{
    if (auto* hints = HintsManager::Inst()) {
        hints->PauseHintTimer();
        hints->ChangeHintObject(1);
        hints->SetShowAllowedIfReady(false);
    }
    auto* settings = Settings::Inst();
    auto hold = settings ? settings->LongAffector : nullptr;
    if (!hold) engine::Log::Error("GameMain: no hold settings; the fruits cannot be washed");
    for (const auto& fruit : _fruitsList) {
        if (!fruit) continue;
        fruit->SetInteractable(false);
        if (fruit->LongAffector) fruit->LongAffector->Initialize(_camera.Get(), hold);
    }
    _repeat.Subscribe();
    StartRoutine(GameStartCrtn());
}

void GameMain::PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> done)
{
    VoiceOver::Speak(clip, true, dontHideMegaphoneOnce, std::move(done));
}

engine::Routine GameMain::GameStartCrtn()
{
    _introSoundsCrtn = StartRoutine(IntroCrtn());
    co_return;
}

engine::Routine GameMain::IntroCrtn()
{
    // The invisible panel goes up before the fruits become interactable, so taps are held back
    // until the introduction's callback lowers it.
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    SetFruitsAllInteractable();
    SetHintButtonAfterMegaphone(false);
    auto* spec = Spec();
    PlayVoice(spec ? spec->intro : nullptr, true, [this] {
        if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
        _taskSoundsCrtn = StartRoutine(TaskSoundCrtn());
        if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
    });
    co_return;
}

engine::Routine GameMain::TaskSoundCrtn()
{
    // A cheer started by FruitWashed is waited out before the pause, so the task voice does not
    // speak over it. After the introduction there is no cheer yet and only the pause remains.
    auto* helper = LessonTemplate::WaitableSoundHelper::Inst();
    while (helper && helper->IsPlaying(WaitableSoundType::FruitEmotion)) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{Game()->DelayAfterFruitDrop()};
    auto* spec = Spec();
    // The count doubles as the index: 0 after the introduction, 1 once the first fruit is washed.
    // The clip is stored so that a repeat press replays this same one.
    _repetitionSound = spec ? spec->GetTaskSound(_washedFruitsCount) : nullptr;
    SetHintButtonAfterMegaphone(true);
    PlayVoice(_repetitionSound, false, [this] {
        RepetitionButtonLocked = false;
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    });
}

void GameMain::SetFruitsAllInteractable()
{
    for (const auto& fruit : _fruitsList)
        if (fruit && !fruit->Dropped()) fruit->SetInteractable(true);
}

void GameMain::FruitIsSettingInSink(Fruit* fruit)
{
    if (auto* hints = HintsManager::Inst()) {
        hints->ResetHintTimerAndPause();
        hints->HideHintBeingShown();
        hints->ChangeHintObject(2);
        hints->SetShowAllowedIfReady(false);
    }
    SetHintButtonAfterMegaphone(false);
    // Set when the flight begins, so hints aim at this fruit and no longer pick one from the row.
    _fruitInSink = fruit;
    if (_crane) _crane->OpenCrane();
    // One fruit at a time: the others stay off until FruitDroppedCrnt turns them back on.
    for (const auto& other : _fruitsList)
        if (other && other.Get() != fruit) other->SetInteractable(false);
}

void GameMain::FruitSetInSink()
{
    auto* spec = Spec();
    _repetitionSound = spec ? spec->taskFirstSpecial : nullptr;
    SetHintButtonAfterMegaphone(true);
    PlayVoice(_repetitionSound, false, [this] {
        InSinkTaskSoundPlayed = true;
        RepetitionButtonLocked = false;
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    });
    if (_crane) _crane->ShowSplashes();
    // The fruit has arrived, so a task voice still waiting its turn is dropped. Resetting the
    // handles keeps a later turn from stopping the same routine again.
    if (_introSoundsCrtn) StopRoutine(*_introSoundsCrtn);
    if (_taskSoundsCrtn) StopRoutine(*_taskSoundsCrtn);
    _introSoundsCrtn.reset();
    _taskSoundsCrtn.reset();
}

void GameMain::FruitWashed(Fruit*)
{
    RepetitionButtonLocked = true;
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    InSinkTaskSoundPlayed = false;
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown();
        hints->ResetHintTimerAndPause();
    }
    SetHintButtonAfterMegaphone(false);
    // Raised before the comparison, so with three fruits the cheer plays at counts 1 and 2 but not
    // at 3, where the ending follows.
    ++_washedFruitsCount;
    if (_washedFruitsCount < int(_fruitsList.size())) {
        auto* gen = Gen();
        if (auto* helper = LessonTemplate::WaitableSoundHelper::Inst(); helper && gen)
            helper->Play(gen->GetRandomEmotion(), WaitableSoundType::FruitEmotion, true, false);
    }
    if (_crane) _crane->CloseCrane();
}

void GameMain::FruitDropped(Fruit* f)
{
    _fruitInSink = nullptr;
    if (f) f->GetSceneObject()->SetActive(false);
    if (_washedFruitsCount >= int(_fruitsList.size())) {
        StartRoutine(FinishGameCrtn());
        return;
    }
    // Kept, so that a fruit tapped into the sink before this task voice has begun stops it: the
    // late voice would otherwise cut off the sink's voice and its end would never come.
    _taskSoundsCrtn = StartRoutine(TaskSoundCrtn());
    StartRoutine(FruitDroppedCrnt());
}

engine::Routine GameMain::FruitDroppedCrnt()
{
    co_await engine::WaitForSeconds{Game()->DelayAfterWash()};
    if (auto* hints = HintsManager::Inst()) hints->ChangeHintObject(1);
    SetFruitsAllInteractable();
}

engine::Routine GameMain::FinishGameCrtn()
{
    RepetitionButtonLocked = true;
    GameEventManager::TriggerHideButtonRepetition();
    // Each flag is shared with its callback, so it outlives whichever of the two ends first. An
    // absent part sets its flag at once and the wait falls through.
    auto dark = NewFlag();
    if (_blackoutPanel) _blackoutPanel->Blackout([dark] { *dark = true; }, -1);
    else *dark = true;
    while (!*dark) co_await engine::NextFrame{};
    // The scene is swapped between Blackout and Return, while the panel covers it, so the crane
    // does not vanish in plain view.
    if (_otherBackground) _otherBackground->GetSceneObject()->SetActive(true);
    if (_fruitBox) _fruitBox->SetActive();
    if (_crane) _crane->GetSceneObject()->SetActive(false);
    auto clear = NewFlag();
    if (_blackoutPanel) _blackoutPanel->Return([clear] { *clear = true; }, -1);
    else *clear = true;
    while (!*clear) co_await engine::NextFrame{};
    auto dropped = NewFlag();
    if (_fruitBox) _fruitBox->Drop([dropped] { *dropped = true; });
    else *dropped = true;
    while (!*dropped) co_await engine::NextFrame{};
    auto* spec = Spec();
    PlayVoice(spec ? spec->finishClip : nullptr, false, {});
    // The pause counts from the start of the finish voice, not its end: with a pause shorter than
    // the clip, the finish event goes out while the voice still speaks.
    co_await engine::WaitForSeconds{Game()->DelayAfterBoxDrop()};
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

void GameMain::RepetitionButtonHandler()
{
    VoiceOver::PlayRepeatVoice(RepetitionButtonLocked, _repetitionSound);
}

bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    // The fruit in the sink comes first; otherwise one not yet dropped is picked at random. With
    // none left the result is false and the outputs stay unwritten.
    Fruit* target = _fruitInSink.Get();
    if (!target) {
        std::vector<Fruit*> left;
        for (const auto& fruit : _fruitsList)
            if (fruit && !fruit->Dropped()) left.push_back(fruit.Get());
        if (left.empty()) return false;
        target = left[std::size_t(engine::Random::Range(0, int(left.size())))];
    }
    engine::Vector2 at(target->GetTransform()->Position());
    startPos = at;
    endPos = at;
    objectOnHint = target->GetSceneObject();
    return true;
}

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
