/*
 * Plays the intro behind the blocking panel, then lets the factory spawn and counts each popped
 * apple on the bar. The count arrives through OnAppleGot, and the step that reaches the limit
 * stops the spawning, blocks the screen again and reports the finish.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleCountGameMng.h"

#include "protocol/GameEventManager.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_223 {

using TappableKit::AudioMng;

GameMng::GameMng() : TappableKit::RepeatVoiced(this, [this] { return intro; }) {}

void GameMng::Start() { StartRoutine(Run()); }

void GameMng::OnDestroy()
{
    _repeat.Leave();
    if (auto* f = factory.Get()) f->OnAppleGot.Remove(this, &GameMng::CountApples);
}

engine::Routine GameMng::Run()
{
    _repeat.Join();
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(intro, 1);
    // Without a bar nothing counts, and the game plays like the apples game.
    if (progress && factory) {
        factory->OnAppleGot.Add(this, &GameMng::CountApples);
        progress->SetMaxValue(float(maxApples));
        if (sliderAnim && sliderAppear) sliderAnim->Play(sliderAppear);
    }
    if (auto* panel = blockingPanel.Get()) panel->SetActive(false);
    if (auto* f = factory.Get()) {
        // Set before Spawn starts, because its loop runs only while the flag holds.
        f->spawn = true;
        StartRoutine(f->Spawn());
    }
    co_yield nullptr;
}

void GameMng::CountApples()
{
    ++currentApple;
    if (progress) progress->SetValue(float(currentApple));
    // With `maxApples` at 20, apples 1 to 19 return here and the 20th goes on to the ending.
    if (currentApple < maxApples) return;
    if (auto* f = factory.Get()) f->spawn = false;
    if (auto* panel = blockingPanel.Get()) panel->SetActive(true);
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(compliment, 1));
    if (sliderAnim && sliderDisappear) sliderAnim->Play(sliderDisappear);
    // Apples that are still popping when the game ends no longer count, so the finish is not
    // triggered a second time by them.
    if (auto* f = factory.Get()) f->OnAppleGot.Remove(this, &GameMng::CountApples);
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_223
