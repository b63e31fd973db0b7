/*
 * Runs the catch game on one timed opening and a countdown. Start plays the music, fades the
 * target in, sends the items out and has the task announced, which arms the hint. Each caught item
 * raises Index and invokes EventItem; that moves the gauge, and the end of the gauge's move counts
 * the item off. When the count reaches zero, a delayed sequence hides the icons, grows the target
 * and starts the closing routine.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/GameController.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/AnimationTween.h"

#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

void GameController::Start()
{
    countItem = kItems;
    for (int i = 0; i < kItems; ++i) arrDelay[i] = 1.0f + 0.2f * float(i);
    if (itemList.size() < size_t(kItems))
        engine::Log::Warning("[GameController] the catch game has " + std::to_string(itemList.size()) +
                             " items; it ends after seven catches");
    if (auto* repetition = repetitionVoice.Get()) repetition->Init(audioPlayer.Get(), voice);
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    // The listener reads Index, so an item must raise Index before it invokes the event.
    EventItem.AddListener([this] { AnimateSlider(); });

    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1);
    if (auto* group = item ? item->GetComponent<engine::CanvasGroup>() : nullptr)
        sequence.Append(PuzzleKit::AnimationTween::AlphaAppear(group));
    else
        sequence.AppendInterval(PuzzleKit::AnimationTween::ALPHA_DURATION);
    sequence.AppendInterval(DELAY_1).AppendCallback([this] {
        StartRoutine(PuzzleKit::TaskAnnouncement(audioPlayer, voice, [this] { InitHint(); }));
    });
    // These times count from the start of the sequence, beside the appended steps: item 0 leaves
    // at 1.0 s and item 6 at 1.0 + 0.2 * 6 = 2.2 s. The shorter of the two lists limits the pairs.
    for (size_t i = 0; i < itemList.size() && i < size_t(kItems) && i < startPosList.size(); ++i) {
        engine::Ref<engine::SceneObject> piece = itemList[i], place = startPosList[i];
        sequence.InsertCallback(arrDelay[i], [piece, place] {
            if (piece && place) AnimationTween::StartAnimations(piece->GetTransform(), place->GetTransform());
        });
    }
}

void GameController::AnimateSlider()
{
    auto* gauge = slider.Get();
    if (!gauge) {
        // With no gauge there is no move to wait for, so the item is counted at once and the game
        // can still end.
        CalculatePuzzle();
        return;
    }
    AnimationTween::SliderValue(gauge, float(Index)).SetLink(GetSceneObject()).OnComplete([this] { CalculatePuzzle(); });
}

void GameController::StopHint()
{
    if (auto* timer = hint.Get()) timer->StopHint();
}

void GameController::CalculatePuzzle()
{
    --countItem;
    StopHint();
    // The count falls by one a call and meets zero once, so the closing sequence is made once.
    if (countItem != 0) return;
    engine::Sequence::Create()
        .AppendInterval(DELAY_2)
        .AppendCallback([this] {
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerHideButtonRepetition();
            if (item) AnimationTween::ItemUp(item->GetTransform());
            if (auto* player = audioPlayer.Get()) player->PlaySound2Effect(final);
            StopHint();
            StartRoutine(Closing());
        })
        .SetLink(GetSceneObject());
}

engine::Routine GameController::Closing()
{
    // Finish waits for the voice to end; without a player it follows at once.
    if (auto* player = audioPlayer.Get()) co_await player->PlayVoiceAsync(voice.About, voice.Volume);
    StopHint();
    engine::Log::Info("Finis!");
    GameEventManager::TriggerFinish();
}

void GameController::InitHint()
{
    auto* timer = hint.Get();
    if (!timer || itemList.empty()) return;
    // Caught items may be chosen too: the hand then shows at the target.
    auto* piece = itemList[size_t(engine::Random::Range(0, int(itemList.size())))].Get();
    if (!piece) return;
    // InitHint hands itself over as the callback, so when the timer calls it, a new random piece
    // is drawn.
    timer->StartHint(piece, [this] { InitHint(); });
}

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
