/*
 * Runs the spelling rounds, from checking the words to the closing voice. Start keeps the words
 * that fit and deals the first; a tap reaches OnClickButton, which compares its id with
 * countClickedLetters, the place of the letter due next. A right tap leads to CheckWord and a
 * completed word to CheckEndRound, which deals again or closes the game. cotask holds the running
 * check, so a single check decides how the word goes on.
 */
#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/GameController.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/TapAnswers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CorvaneCompany_tap_80b5353f {

// Needs Round's Awake to have collected the strip's images already: a strip count of zero would
// match no word and leave nothing to deal.
void GameController::Start()
{
    // A word that does not fit the strip and the buttons, or whose letters do not name their
    // places, could be neither dealt nor completed: it is left out (logged).
    const size_t strip = round ? round->Images().size() : 0;
    const size_t buttons = tabButtons ? tabButtons->ButtonLetters().size() : 0;
    std::vector<Word> dealt;
    for (size_t w = 0; w < words.size(); ++w) {
        const auto& word = words[w];
        bool places = true;
        for (size_t i = 0; i < word.leters.size(); ++i) places = places && word.leters[i].id == int(i);
        if (word.leters.size() < 3 || word.leters.size() != strip || word.leters.size() != buttons || !places) {
            engine::Log::Error("[GameController] word " + std::to_string(w) + " has " + std::to_string(word.leters.size()) +
                               " letters for a strip of " + std::to_string(strip) + " and " + std::to_string(buttons) +
                               " buttons" + (places ? "" : ", its letters' ids are not their places") + "; it is skipped");
            continue;
        }
        dealt.push_back(word);
    }
    words = std::move(dealt);
    currentRound = 0;
    GameEventManager::TriggerShowButtonRepetition();
    if (tabButtons)
        for (auto& button : tabButtons->ButtonLetters())
            if (button) button->OnClickLetter.Add(this, &GameController::OnClickButton);
    if (words.empty()) {
        engine::Log::Error("[GameController] no word can be dealt; the game ends");
        StartRoutine(CloseGame());
        return;
    }
    InitRound();
    StartRound();
}

void GameController::OnDestroy() { _repeat.Unsubscribe(); }

void GameController::InitRound()
{
    countClickedLetters = 0;
    const auto& word = words[size_t(currentRound)];
    if (round) round->SetWord(word);
    if (tabButtons) tabButtons->SetWord(word);
}

// The hint and the buttons come from Show's callback, after the strip has arrived.
void GameController::StartRound()
{
    _repeat.Subscribe();
    PlaySound(task, true);
    if (!round) return;
    round->Show([this] {
        ArmHint();
        if (tabButtons) tabButtons->StartRoutine(tabButtons->Show());
    });
}

ButtonLetter* GameController::ButtonOf(int id) const
{
    if (!tabButtons) return nullptr;
    for (auto& button : tabButtons->ButtonLetters())
        if (button && button->ID() == id) return button.Get();
    return nullptr;
}

void GameController::ArmHint()
{
    auto* hint = hintController.Get();
    auto* button = ButtonOf(countClickedLetters);
    if (!hint || !button) return;
    const auto at = button->GetTransform()->Position();
    hint->StartHint(at, at, [] {});
}

// One source plays every clip here, so a new one cuts off the one before. With showMegafone the
// repeat press is given up at once and taken again by the callback handed to VoiceRoutine.
void GameController::PlaySound(const engine::AudioClipPtr& clip, bool showMegafone)
{
    if (auto* source = audioSource.Get()) {
        if (source->IsPlaying()) source->Stop();
        source->SetClip(clip);
        if (clip) source->Play();
    }
    if (!showMegafone) return;
    _repeat.Unsubscribe();
    StartRoutine(CountingKit::VoiceRoutine(CountingKit::LengthOf(clip), true, [this] { _repeat.Subscribe(); }));
}

void GameController::PlayTask() { PlaySound(task, true); }

void GameController::OnClickButton(int id)
{
    if (auto* hint = hintController.Get()) hint->ResetHint();
    auto* button = ButtonOf(id);
    if (!button) return;
    // After two right taps the id due is 2, so a tap on 3 is wrong and leaves the count at 2.
    if (id != countClickedLetters) {
        PlaySound(wrong, false);
        button->Wrong();
        return;
    }
    countClickedLetters = id + 1;
    PlaySound(button->GetLetter().clip, false);
    button->Right();
    if (round && size_t(id) < round->Images().size())
        if (auto& image = round->Images()[size_t(id)]) engine::DOFade(image, 1.0f, 0.2f).SetLink(round->GetSceneObject());
    // A quick next tap replaces the check still waiting; two live checks could both find the word
    // complete and end the round twice.
    if (cotask.IsRunning()) StopRoutine(cotask);
    cotask = StartRoutine(CheckWord(CountingKit::LengthOf(button->GetLetter().clip)));
}

engine::Routine GameController::CheckWord(float time)
{
    // The letter's sound comes first, as the word's voice on the same source would cut it short.
    co_await engine::WaitForSeconds{time + 0.5f};
    const size_t letters = round ? round->Images().size() : 0;
    if (size_t(countClickedLetters) == letters) {
        const auto& word = words[size_t(currentRound)];
        PlaySound(word.clip, true);
        cotask = StartRoutine(CheckEndRound(CountingKit::LengthOf(word.clip)));
        if (auto* hint = hintController.Get()) hint->StopHint();
        co_return;
    }
    ArmHint();
}

engine::Routine GameController::CheckEndRound(float time)
{
    co_await engine::WaitForSeconds{time};
    EndRound();
    // The old word must be gone before InitRound changes its pictures: the strip slides for one
    // second, and the last of five buttons starts shrinking at 1.6 seconds and ends at 2.0.
    co_await engine::WaitForSeconds{2.0f};
    // EndRound has already moved the counter on: with three words it stands at 3 after the last.
    if (currentRound == int(words.size())) {
        co_await CloseGame();
        co_return;
    }
    InitRound();
    StartRound();
}

void GameController::EndRound()
{
    ++currentRound;
    if (round) round->Hide([] {});
    if (tabButtons) tabButtons->StartRoutine(tabButtons->Hide());
}

// Start also comes here with no word dealt, so nothing in it may read the current word.
engine::Routine GameController::CloseGame()
{
    PlaySound(welldone, true);
    co_await engine::WaitForSeconds{CountingKit::LengthOf(welldone)};
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::CorvaneCompany_tap_80b5353f
