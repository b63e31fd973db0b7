/*
 * Runs the rotate puzzle on timelines from the first scramble to the finish. Start books the
 * set-up, the scramble and the spoken task; after that, control comes back through EventItem, by
 * which a tapped piece reports 1 for upright or 0 for not. itemListHint is the state they share:
 * it supplies the hint's targets, and its shrinking to one entry is the win test. The win sequence
 * then leads into Closing.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/GameController.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/AnimationTween.h"

#include "GameContents/kits/puzzle_kit/TaskAnnouncement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

void GameController::Start()
{
    for (int i = 0; i < kPieces; ++i) {
        // Times count from the start of the sequence: piece 0 begins at 1.7 s and piece 8 at 3.3
        // s, both after SetUpPieces at 1.5 s, which gives the pieces their audio player.
        arrDelay[i] = 1.7f + 0.2f * float(i);
        arrDelay2[i] = 1.0f + 0.1f * float(i);
    }
    itemListHint.clear();
    if (itemList.size() != size_t(kPieces))
        engine::Log::Warning("[GameController] the rotate puzzle has " + std::to_string(itemList.size()) +
                             " pieces; it is made for nine");
    if (auto* repetition = repetitionVoice.Get()) repetition->Init(audioPlayer.Get(), objectVoice);
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    EventItem.AddListener([this](Item* item, int index) { CalculatePuzzle(item, index); });

    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1).AppendCallback([this] {
        StartRoutine(PuzzleKit::TaskAnnouncement(audioPlayer, objectVoice, [this] {
            // Init clears `interactable`, so this unlock has to land after the set-up.
            for (auto& item : itemList)
                if (item) item->interactable = true;
            InitHint();
        }));
    });
    sequence.InsertCallback(DELAY_2, [this] { SetUpPieces(); });
    for (size_t i = 0; i < itemList.size() && i < size_t(kPieces); ++i) {
        if (int(i) == Item::kMiddle) continue;
        engine::Ref<Item> item = itemList[i];
        // The upper bound is left out, so a piece gets 1 to 3 turns; 4 would bring it back
        // upright.
        const int count = engine::Random::Range(1, 4);
        sequence.InsertCallback(arrDelay[i], [item, count] {
            if (auto* piece = item.Get()) piece->ItemRotationRandom(piece->GetTransform(), count);
        });
    }
}

void GameController::SetUpPieces()
{
    for (size_t i = 0; i < itemList.size(); ++i) {
        auto* item = itemList[i].Get();
        if (!item) continue;
        item->Init(this, audioPlayer.Get(), int(i), continueOrStop, sizeBig);
        itemListHint.push_back(item);
        AnimationTween::ItemScale(item->GetTransform(),
                                  sizeBig || int(i) == Item::kMiddle ? Item::kRightScale : Item::kWrongScale);
    }
}

void GameController::CalculatePuzzle(Item* item, int index)
{
    // A piece can report the same state twice, so its presence is looked up first: a second 0 adds
    // no duplicate and a second 1 erases nothing.
    auto held = std::find_if(itemListHint.begin(), itemListHint.end(),
                             [item](const engine::Ref<Item>& entry) { return entry.Get() == item; });
    if (held != itemListHint.end() && index == 1) itemListHint.erase(held);
    else if (held == itemListHint.end() && index == 0) itemListHint.push_back(item);
    // This also drops destroyed pieces, so it comes before the count. It may restart the timer
    // too, which is why StopHint follows it.
    InitHint();
    if (itemListHint.size() != 1) return;

    // Only the middle piece is left: the picture is solved.
    if (auto* timer = hint.Get()) timer->StopHint();
    auto sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    sequence.AppendInterval(DELAY_1);
    // WinAnimation locks its piece as the sequence is built, not when the piece pops. Piece 8 pops
    // at 1.8 s for 0.3 s, so with the closing interval of 1 s Closing starts at 3.1 s.
    for (size_t i = 0; i < itemList.size() && i < size_t(kPieces); ++i)
        if (auto* piece = itemList[i].Get()) sequence.Insert(arrDelay2[i], piece->WinAnimation());
    sequence.InsertCallback(DELAY_1, [this] {
        if (auto* player = audioPlayer.Get()) player->PlaySound1Effect(finish);
    });
    sequence.AppendInterval(DELAY_1).AppendCallback([this] { StartRoutine(Closing()); });
}

engine::Routine GameController::Closing()
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* player = audioPlayer.Get()) co_await player->PlayVoiceAsync(objectVoice.About, objectVoice.Volume);
    engine::Log::Info("Finis!");
    GameEventManager::TriggerFinish();
}

void GameController::InitHint()
{
    std::erase_if(itemListHint, [](const engine::Ref<Item>& entry) { return !entry; });
    auto* timer = hint.Get();
    if (!timer || itemListHint.empty()) return;
    auto* piece = itemListHint[size_t(engine::Random::Range(0, int(itemListHint.size())))].Get();
    timer->StartHint(piece->GetTransform()->Position(), [this] { InitHint(); });
}

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
