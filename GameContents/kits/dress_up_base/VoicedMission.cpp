/*
 * Runs a voiced dress-up mission from intro to finish under two turn rules. With two pieces a
 * turn, the first items fly in at once and the hint timer stays paused until the voices end;
 * otherwise the items wait for the task voice. Each piece put on comes in through Add, whose Score
 * picks the next batch for FadeInFlight, the hint pair and the moment of the end. VoicedGameAudio
 * is a separate, timed route through numbered clips, active only with _chain.
 */
#include "GameContents/kits/dress_up_base/VoicedMission.h"

#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/ItemForms.h"
#include "GameContents/kits/dress_up_base/Persons.h"
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::DressUpBase {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {
// Every voice of these missions: megaphone on, repetition button hidden.
void PlayVoice(const engine::AudioClipPtr& clip, bool keepMegaphone, std::function<void()> done)
{
    // With no voice player `done` runs at once, so the steps chained behind a voice still happen.
    if (auto* voice = VoiceOver::Inst())
        voice->PlayInterruptableSound(clip, true, false, keepMegaphone, std::move(done));
    else if (done)
        done();
}
template <class F>
void WithHints(F f)
{
    if (auto* hints = HintsManager::Inst()) f(*hints);
}
// Waits are counted in whole milliseconds.
float WholeMilliseconds(float seconds) { return float(int(seconds * 1000.0f)) / 1000.0f; }
} // namespace

// --- VoicedMission ---

void VoicedMission::Start()
{
    // Paired with the Unsubscribe in both OnDisable and OnDestroy, which may therefore run twice
    // for one subscription.
    _repeat.Subscribe();
    StartRoutine(VoicesCrtn());
}

void VoicedMission::Unsubscribe()
{
    _repeat.Unsubscribe();
}

void VoicedMission::OnDisable() { Unsubscribe(); }

void VoicedMission::OnDestroy()
{
    Unsubscribe();
    SorvikEndMission::OnDestroy();
}

void VoicedMission::RepetitionButtonHandler()
{
    // The repetition button is hidden while the task voice plays, so it is shown again at the end.
    PlayVoice(_gameAudio ? _gameAudio->taskSound : nullptr, false, [] { GameEventManager::TriggerShowButtonRepetition(); });
}

engine::Routine VoicedMission::VoicesCrtn()
{
    const bool twoPerTurn = _turns == TurnRule::TwoPerTurn;
    if (auto* persons = _animationPersons.Get()) persons->StartAnim();
    if (twoPerTurn) {
        // Paused before the items fly in, so no hint comes up during the voices; the task voice's
        // end resumes it.
        WithHints([](HintsManager& h) { h.PauseHintTimer(); });
        Fly();
    }
    co_await engine::WaitForSeconds{2.0f};
    auto intro = _gameAudio ? _gameAudio->inroSound : nullptr;
    auto task = _gameAudio ? _gameAudio->taskSound : nullptr;
    engine::Ref<VoicedMission> self = this;
    // The task voice starts from the intro's completion, so the two never overlap. The mission is
    // held by a reference because it may be gone by then.
    PlayVoice(intro, !twoPerTurn, [self, task, twoPerTurn] {
        PlayVoice(task, false, [self, twoPerTurn] {
            if (twoPerTurn) WithHints([](HintsManager& h) { h.UnpauseHintTimer(); });
            else if (auto* mission = self.Get()) mission->Fly();
            GameEventManager::TriggerShowButtonRepetition();
        });
    });
}

void VoicedMission::Add()
{
    // Tested before Score grows, so the last two pieces are silent: with _purpose 8, pieces one to
    // six sound and seven and eight do not.
    if (Score < _purpose - 2) {
        if (_gameAudio) {
            _gameAudio->_numberSound = 3;
            if (_gameAudio->putOnClothesSound) engine::SoundManager::PlaySound(_gameAudio->putOnClothesSound);
        }
    }
    ++Score;
    engine::Log::Info(std::to_string(Score));
    auto* flight = _flightAnimation.Get();
    if (_turns == TurnRule::TwoPerTurn) {
        // An even score closes a turn. Score doubles as the list position of the next batch: after
        // two pieces, StartAnim(2) shows items 2 and 3 when _itemCount is 2. The timer stays
        // paused until they have faded in.
        if (Score == 2 || Score == 4 || Score == 6) {
            WithHints([](HintsManager& h) { h.ResetHintTimerAndPause(); });
            if (flight) flight->StartAnim(Score);
        } else {
            WithHints([](HintsManager& h) { h.UnpauseHintTimer(); });
        }
    } else if (Score == _purpose / 2) {
        if (flight) flight->StartAnim(_iteration);
    }
    // Equality lets the end start once, as Score rises by one per call; a later call passes it by.
    if (Score != _purpose) return;
    if (auto* cursor = cursorHit.Get()) {
        cursor->SetEnabled(false);
        cursor->_startAnim = false;
        cursor->Timer = 0;
    }
    StartRoutine(EndCrtn());
}

// --- VoicedGameAudio ---

void VoicedGameAudio::PlayTask()
{
    // Without _chain the numbered clips are off, and VoicedMission plays the voices itself.
    if (!_chain) return;
    if (_numberSound == 0 || (_numberSound == 1 && _tasks)) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
    }
    engine::AudioClipPtr clip;
    if (_numberSound >= 0 && _numberSound < int(_clip.size())) clip = _clip[size_t(_numberSound)];
    // -1 stands for "nothing playing", which InterruptSound checks before it asks the sound
    // manager.
    _playingSoundId = clip ? engine::SoundManager::PlaySound(clip) : -1;
    _playingSoundCrtn = StartRoutine(WaitForSoundCrtn(engine::ClipSeconds(clip)));
}

engine::Routine VoicedGameAudio::WaitForSoundCrtn(float seconds)
{
    // The chain moves on by the clip's length, not by a signal from the sound, so stopping this
    // routine is what halts it.
    co_await engine::WaitForSeconds{seconds};
    ChainStep();
}

void VoicedGameAudio::ChainStep()
{
    // Clip 2 closes the mission; moving the number to 4 keeps a later step from triggering the
    // finish again.
    if (_numberSound == 2) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerFinish();
        _numberSound = 4;
        return;
    }
    if (_numberSound == 0) {
        // The number must move on before PlayTask, which reads it to choose the clip. Clip 1 then
        // plays while the level starts, and its own ChainStep brings the repetition button back.
        _numberSound = 1;
        PlayTask();
        LevelStartActions();
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
        return;
    }
    LevelStartActions();
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
}

void VoicedGameAudio::InterruptSound()
{
    // Ends the pending wait first, so a cut-off clip does not advance the chain. It stops every
    // other routine of this component too.
    StopAllRoutines();
    if (_playingSoundId >= 0 && engine::SoundManager::IsPlaying(_playingSoundId)) engine::SoundManager::Stop(_playingSoundId);
}

// --- FadeInFlight ---

void FadeInFlight::StartAnim(int number) { StartRoutine(FadeCrtn(number)); }

engine::Routine FadeInFlight::FadeCrtn(int number)
{
    // Shared by the callbacks of one batch, which can fire after this routine has ended.
    auto ended = std::make_shared<int>(0);
    const int count = _itemCount;
    for (int i = 0; i < count; ++i) {
        // Items start _time + 0.5 s apart: with _time 0.25 the first begins at 0.25 s and the
        // second at 1.0 s, while the first is still fading.
        co_await engine::WaitForSeconds{WholeMilliseconds(_time)};
        std::function<void()> finished;
        if (!_armsHints)
            finished = [ended, count] {
                // The hint timer resumes when the turn's last item is in.
                if (++*ended == count) WithHints([](HintsManager& h) { h.UnpauseHintTimer(); });
            };
        // A skipped item is counted by hand; otherwise the count would fall short and the hint
        // timer would stay paused.
        if (!FadeIn(number + i, finished) && finished) finished();
        co_await engine::WaitForSeconds{0.5f};
    }
}

bool FadeInFlight::FadeIn(int n, std::function<void()> finished)
{
    auto* image = n >= 0 && n < int(_item.size()) ? _item[size_t(n)].Get() : nullptr;
    if (!image) {
        engine::Log::Warning("FlightAnimation: no item at list position " + std::to_string(n) + "; skipped");
        return false;
    }
    engine::SceneObject* shown = image->GetSceneObject();
    if (_armsHints) {
        // In this form the object to show sits in _sceneObject at the same position as its image
        // in _item, so the two lists must stay aligned.
        shown = n < int(_sceneObject.size()) ? _sceneObject[size_t(n)].Get() : nullptr;
        if (!shown) {
            engine::Log::Warning("FlightAnimation: no scene object at list position " + std::to_string(n) + "; skipped");
            return false;
        }
    }
    shown->SetActive(true);
    if (_armsHints) {
        if (auto* item = shown->GetComponent<ReachControll>()) item->flightAnimation = this;
        engine::DOFade(image, 1.0f, 1.0f);
        // Each new item arms the hint afresh, replacing the wait begun for the one before.
        InitHint();
        return true;
    }
    // A fading item cannot be touched.
    image->SetRaycastTarget(false);
    engine::Ref<engine::Image> ref = image;
    engine::DOFade(image, 1.0f, 1.0f).OnComplete([ref, finished] {
        if (auto* i = ref.Get()) i->SetRaycastTarget(true);
        if (finished) finished();
    });
    return true;
}

void FadeInFlight::InitHint()
{
    if (!_armsHints || !IsActiveAndEnabled()) return;
    // Stopping the old wait first keeps a single Waiter alive, however often items or finished
    // hints call this.
    StopRoutine(cotask);
    cotask = StartRoutine(Waiter());
}

void FadeInFlight::StopHint()
{
    if (auto* hint = hintController.Get()) hint->StopHint();
}

engine::Routine FadeInFlight::Waiter()
{
    co_await engine::WaitForSeconds{0.1f};
    for (auto& entry : _sceneObject) {
        auto* obj = entry.Get();
        if (!obj || !obj->ActiveInHierarchy()) continue;
        auto* put = obj->GetComponent<DestroyItem>();
        auto* end = put ? put->EndTransform() : nullptr;
        auto* hint = hintController.Get();
        // Only the first item still shown is considered; if it has no target, no hint is armed,
        // even when later items have one.
        if (!end || !hint) co_return;
        engine::Ref<FadeInFlight> self = this;
        // A finished hint arms the next, so the hand keeps returning and picks up whichever item
        // is first by then.
        hint->StartHint(obj->GetTransform()->Position(), end->Position(), [self] {
            if (auto* flight = self.Get()) flight->InitHint();
        });
        co_return;
    }
}

// --- PairHintGetter ---

bool PairHintGetter::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    // Past the list, or with both items of the pair worn, the hand still runs its course (so the
    // next one waits a whole timeout), only far off the screen.
    constexpr float kFar = 10000000.0f;
    startPos = endPos = {kFar, kFar};
    objectOnHint = nullptr;
    auto* mission = _endMission.Get();
    if (!mission) return false;
    // Two pieces make a turn: scores 2 and 3 both give pair 1. With four pairs, score 8 gives 4,
    // which is past the list.
    const int turn = mission->Score / 2;
    if (turn < 0 || turn >= int(_objAndPosList.size())) return true;
    auto& pair = _objAndPosList[size_t(turn)];
    // An item without its place on the person has nowhere to point: no hint.
    auto pick = [&](engine::Transform* object, engine::Transform* place) {
        if (!place) return false;
        const auto s = object->Position();
        const auto e = place->Position();
        startPos = {s.x, s.y};
        endPos = {e.x, e.y};
        return true;
    };
    // The first item of the pair has priority; the second is pointed at only once the first is
    // gone.
    if (auto* one = pair.objectOne.Get()) return pick(one, pair.positionOne.Get());
    if (auto* two = pair.objectTwo.Get()) return pick(two, pair.positionTwo.Get());
    return true;
}

} // namespace GameContents::DressUpBase
