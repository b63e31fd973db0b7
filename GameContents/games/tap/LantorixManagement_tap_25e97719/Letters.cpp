/*
 * Runs a tap game in which a voice asks for one letter at a time. Chained routines carry the play:
 * intro, letters growing in, step intro, task voice, and then taps are let through. A letter
 * judges its own tap. A right one advances the step at once, but the next voice waits for the end
 * of the letter's sound, which raises onCorrect; a wrong one asks the scenario to shuffle. The
 * static canPress and the static move event link the letters with the scenario, and letter, id,
 * place and voices of a step go by the same list index.
 */
#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Letters.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace GameContents::LantorixManagement_tap_25e97719 {

namespace {

void Warn(const std::string& what) { engine::Log::Warning("[LetterGameScenario] " + what); }

// A null source counts as silent, so a wait built on this goes on instead of hanging when the
// source is missing.
bool Playing(const engine::Ref<engine::AudioSource>& source) { return source && source->IsPlaying(); }

} // namespace

// LetterElmnt ----------------------------------------------------------------------------------

void LetterElmnt::OnEnable()
{
    LetterGameScenario::objectMoveToPositionAction().Add(this, &LetterElmnt::GoToNewPlaceAndSetCurrentLetterId);
}

void LetterElmnt::OnDisable()
{
    LetterGameScenario::objectMoveToPositionAction().Remove(this, &LetterElmnt::GoToNewPlaceAndSetCurrentLetterId);
}

void LetterElmnt::Spawn(LetterGameScenario* scenario, engine::Vector3 position)
{
    _letterGameScenario = scenario;
    GetTransform()->SetPosition(position);
    // The callback runs a second later, when the letter may be gone or inactive, so it holds a Ref
    // and checks it before use.
    engine::Ref<LetterElmnt> self = this;
    engine::DOScale(GetTransform(), 1.0f, 1.0f)
        .OnComplete([self] {
            auto* letter = self.Get();
            if (!letter || !letter->GetSceneObject()->ActiveInHierarchy()) return;
            letter->StartRoutine(letter->PlayAudio(letter->spawnSound, false));
            if (letter->letterId == 0)
                if (auto* hand = letter->_helperPointer.Get()) hand->StartCount();
        })
        .SetLink(GetSceneObject());
}

// The letter compares its own two ids, not the scenario's step. In step 1, letter 1 has been given
// the id 1 and is right, while letter 2 still has needLetterId 0, and 2 != 0 makes it wrong.
void LetterElmnt::TryOpenLetter()
{
    if (!LetterGameScenario::canPress) return;
    auto* scenario = _letterGameScenario.Get();
    // Tested before the shuffle check below, so the right letter counts even while the letters are
    // moving.
    if (letterId == needLetterId) {
        PlayCorrectAnimation();
        if (scenario) scenario->SetCurrent();
        if (auto* hand = _helperPointer.Get()) hand->DontNeedShowHelp();
        return;
    }
    // A tap during a shuffle is lost altogether.
    if (scenario && scenario->IsMowe()) return;
    // A letter that is still sounding skips the wrong sound, but the shuffle below is asked for
    // all the same.
    if (!Playing(_audioSource)) StartRoutine(PlayAudio(wrongSound, false));
    if (scenario) scenario->IsWrong();
}

void LetterElmnt::PlayCorrectAnimation()
{
    if (auto* second = _audioSource1.Get()) second->Play();
    // The two ids go on matching after this step, so without this another tap on the wiped letter
    // would count as correct and skip a step.
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(false);
    if (auto* graphic = _skeletonGraphicgraphic.Get())
        if (auto* state = graphic->GetAnimationState()) {
            state->ClearTracks();
            state->SetAnimation(0, cleanAnimation, false);
        }
    StartRoutine(PlayAudio(correctSound, true));
}

engine::Routine LetterElmnt::PlayAudio(engine::AudioClipPtr clip, bool isCorrectLetter)
{
    GameEventManager::TriggerHideButtonRepetition();
    if (isCorrectLetter) GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
    // Waits on _audioSource alone; the sound started on _audioSource1 does not hold up the next
    // step.
    co_await engine::WaitWhile{[this] { return Playing(_audioSource); }};
    if (isCorrectLetter) {
        // Hidden before onCorrect is raised, because the step that follows shows the icon again
        // for its own voice.
        GameEventManager::TriggerHideIconMegafone();
        onCorrect.Raise();
    }
}

void LetterElmnt::ShowHelper()
{
    if (auto* hand = _helperPointer.Get()) hand->GetSceneObject()->SetActive(true);
}

void LetterElmnt::SetNeedLetterId(int id)
{
    needLetterId = id;
    if (id == letterId)
        if (auto* hand = _helperPointer.Get()) hand->StartCount();
}

// Reads nextTarget, so SetNextPositions has to run before the event is raised.
void LetterElmnt::GoToNewPlaceAndSetCurrentLetterId()
{
    engine::DOMove(GetTransform(), nextTarget, 1.0f).SetLink(GetSceneObject());
}

// LetterGameScenario ---------------------------------------------------------------------------

bool LetterGameScenario::canPress = false;

engine::Event<>& LetterGameScenario::objectMoveToPositionAction()
{
    // Built on the first call, so a letter can subscribe in its OnEnable whatever the order in
    // which static objects are set up.
    static engine::Event<> action;
    return action;
}

void LetterGameScenario::OnEnable()
{
    // Has to come before StartGame, whose CheckLists warns when there is still no source.
    if (!_audio) _audio = GetComponent<engine::AudioSource>();
    SubscribeUnsubscribe(true);
    StartGame();
}

void LetterGameScenario::OnDisable() { SubscribeUnsubscribe(false); }

void LetterGameScenario::SubscribeUnsubscribe(bool subscribe)
{
    for (auto& ref : letterObjects) {
        auto* letter = ref.Get();
        if (!letter) continue;
        if (subscribe) letter->onCorrect.Add(this, &LetterGameScenario::GoToNextStep);
        else letter->onCorrect.Remove(this, &LetterGameScenario::GoToNextStep);
    }
    if (subscribe) GameEventManager::OnButtonRepetitionClick().Add(this, &LetterGameScenario::PlayLastTaskAudio);
    else GameEventManager::OnButtonRepetitionClick().Remove(this, &LetterGameScenario::PlayLastTaskAudio);
}

LetterElmnt* LetterGameScenario::Letter(int i) const
{
    if (i < 0 || size_t(i) >= letterObjects.size()) return nullptr;
    return letterObjects[size_t(i)].Get();
}

// With 3 intros, 2 task voices and 3 letters this gives 2; with 3 of each but letter 1 missing it
// gives 1. A step below this count is a valid index into all three lists.
int LetterGameScenario::StepCount() const
{
    size_t steps = std::min({_introsAudios.size(), _taskAudios.size(), letterObjects.size()});
    for (size_t i = 0; i < steps; ++i)
        if (!letterObjects[i]) return int(i);
    return int(steps);
}

void LetterGameScenario::CheckLists()
{
    // The play trusts these lists; say once what a short or broken one costs.
    if (!_audio) Warn("no audio source; the voices are silent");
    for (size_t i = 0; i < letterObjects.size(); ++i) {
        auto* letter = letterObjects[i].Get();
        if (!letter) {
            Warn("letter " + std::to_string(i) + " is missing; it is skipped and the play ends before its step");
            continue;
        }
        // PlayAudio hands out the list index as the target id, so a letter at index 1 with the id
        // 5 could not become the target of its step. It gets the id 1 here, before the first
        // routine starts.
        if (letter->letterId != int(i)) {
            Warn("letter " + std::to_string(i) + " has the id " + std::to_string(letter->letterId) +
                 "; it takes its place in the list as its id");
            letter->letterId = int(i);
        }
    }
    if (grid.size() < letterObjects.size())
        Warn(std::to_string(grid.size()) + " places for " + std::to_string(letterObjects.size()) +
             " letters; a letter without a place stays where it stands");
    for (size_t i = 0; i < grid.size(); ++i)
        if (!grid[i]) Warn("place " + std::to_string(i) + " is missing; a letter sent there stays where it stands");
    if (_introsAudios.size() > letterObjects.size() || _introsAudios.size() > _taskAudios.size())
        Warn(std::to_string(_introsAudios.size()) + " step intros for " + std::to_string(letterObjects.size()) +
             " letters and " + std::to_string(_taskAudios.size()) + " task voices; the play has " +
             std::to_string(StepCount()) + " steps");
}

void LetterGameScenario::StartGame()
{
    CheckLists();
    // The flag is static and may still be true from an earlier play.
    canPress = false;
    currentStep = 0;
    StartRoutine(PlayGlobalIntroOrOutro(true));
}

engine::Routine LetterGameScenario::PlayGlobalIntroOrOutro(bool isIntro)
{
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audio.Get(); source && (isIntro ? intro : outro)) source->PlayOneShot(isIntro ? intro : outro);
    co_await engine::WaitWhile{[this] { return Playing(_audio); }};
    GameEventManager::TriggerHideIconMegafone();
    if (isIntro) {
        co_await SpawnObjects();
        co_return;
    }
    // With no last clip PlayLastTaskAudio returns at once, so a repetition press after the finish
    // replays nothing.
    lastAudioClip = nullptr;
    GameEventManager::TriggerFinish();
}

engine::Routine LetterGameScenario::SpawnObjects()
{
    for (size_t i = 0; i < letterObjects.size(); ++i) {
        auto* letter = letterObjects[i].Get();
        if (!letter) continue;
        if (auto* hand = letter->_helperPointer.Get()) hand->DontNeedShowHelp();
        auto* place = i < grid.size() ? grid[i].Get() : nullptr;
        letter->Spawn(this, place ? place->Position() : letter->GetTransform()->Position());
        // Also waited after the last letter, so the step intro starts one delay after that letter
        // began to grow.
        co_await engine::WaitForSeconds{spawbDelay};
    }
    co_await PlayAudio(true, true);
}

// A step takes two passes: the step intro, then a nested call for the task voice. Taps open when
// the nested call returns, that is, after both voices.
engine::Routine LetterGameScenario::PlayAudio(bool isIntro, bool isFirst)
{
    if (isFirst && !isIntro)
        if (auto* first = Letter(0)) first->ShowHelper();
    // After the third of 3 steps currentStep is 3, so the outro starts and the return leaves
    // canPress false.
    if (currentStep >= StepCount()) {
        StartRoutine(PlayGlobalIntroOrOutro(false));
        co_return;
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const int step = currentStep;
    engine::AudioClipPtr clip = isIntro ? _introsAudios[size_t(step)] : _taskAudios[size_t(step)];
    if (!isIntro)
        if (auto* letter = Letter(step)) letter->SetNeedLetterId(step);
    if (auto* source = _audio.Get()) {
        // Cuts off a replay of the last task that may still be running after a correct tap.
        source->Stop();
        if (clip) source->PlayOneShot(clip);
    }
    co_await engine::WaitWhile{[this] { return Playing(_audio); }};
    GameEventManager::TriggerHideIconMegafone();
    if (isIntro) {
        co_await PlayAudio(false, isFirst);
        canPress = true;
        co_return;
    }
    // Set only when the task voice has ended, so there is nothing to replay before the first one
    // is over.
    lastAudioClip = clip;
    GameEventManager::TriggerShowButtonRepetition();
}

// Taps close at once, so no second letter can be opened while the correct sound plays. The targets
// are only stored here; letters move when the event is raised.
void LetterGameScenario::SetCurrent()
{
    canPress = false;
    ++currentStep;
    SetNextPositions();
}

void LetterGameScenario::GoToNextStep()
{
    canPress = false;
    StartRoutine(PlayAudio(currentStep <= int(_introsAudios.size()), false));
}

void LetterGameScenario::IsWrong()
{
    if (!isMove) StartRoutine(ShuffleMultipyer());
}

void LetterGameScenario::SetNextPositions()
{
    for (size_t i = 0; i < letterObjects.size(); ++i) {
        auto* letter = letterObjects[i].Get();
        if (!letter) continue;
        auto* place = i < grid.size() ? grid[i].Get() : nullptr;
        letter->SetNextPosition(place ? place->Position() : letter->GetTransform()->Position());
    }
}

// Keys 7, 2, 9, 2 give the order 1, 3, 0, 2, so letter 0 goes to what was place 1. The list itself
// is reordered, so the next shuffle starts from this result; with 4 places and 3 letters the last
// place in the list is left free.
void LetterGameScenario::Shuffle()
{
    // One key a place, drawn from the engine's random source (so a seeded play replays), and the
    // places in the order of their keys; equal keys keep their order.
    std::vector<int> keys(grid.size());
    // Drawn before the sort, since a comparison that drew new numbers would break the consistent
    // ordering stable_sort needs.
    for (auto& key : keys) key = engine::Random::Range(0, std::numeric_limits<int>::max());
    std::vector<size_t> order(grid.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<engine::Ref<engine::Transform>> shuffled;
    shuffled.reserve(grid.size());
    for (size_t i : order) shuffled.push_back(grid[i]);
    grid = std::move(shuffled);
}

engine::Routine LetterGameScenario::ShuffleMultipyer()
{
    isMove = true;
    GameEventManager::TriggerHideButtonRepetition();
    Shuffle();
    SetNextPositions();
    objectMoveToPositionAction().Raise();
    // Slightly longer than the one-second move, so the letters have arrived before another wrong
    // tap is taken.
    co_await engine::WaitForSeconds{1.1f};
    isMove = false;
    GameEventManager::TriggerShowButtonRepetition();
}

void LetterGameScenario::PlayLastTaskAudio()
{
    if (!lastAudioClip || !_audio || _audio->IsPlaying()) return;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(PlayHelpAudio());
}

engine::Routine LetterGameScenario::PlayHelpAudio()
{
    if (auto* source = _audio.Get(); source && lastAudioClip) source->PlayOneShot(lastAudioClip);
    co_await engine::WaitWhile{[this] { return Playing(_audio); }};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::LantorixManagement_tap_25e97719
