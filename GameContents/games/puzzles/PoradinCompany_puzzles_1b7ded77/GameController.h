#pragma once
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Item.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/IntEventDispatcher.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

// Scrambles the nine squares of the picture by quarter turns, lets the child turn them upright
// with taps and, when only the middle piece is left among the hint's choices, celebrates,
// speaks about the picture and raises finish.
class GameController : public engine::Behaviour {
public:
    static constexpr float DELAY_1 = 1.0f;
    static constexpr float DELAY_2 = 1.5f;
    static constexpr int kPieces = 9;

    PuzzleKit::EventDispatcher<Item*, int> EventItem;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    PuzzleKit::Music gamesMusic;
    PuzzleKit::SoundEffect finish;
    PuzzleKit::ObjectVoice objectVoice;
    bool continueOrStop = false;
    bool sizeBig = false;
    engine::Ref<PuzzleKit::RepetitionVoice> repetitionVoice;
    engine::Ref<CountingKit::HintTapController> hint;
    std::vector<engine::Ref<Item>> itemList;
    std::vector<engine::Ref<Item>> itemListHint;
    float arrDelay[kPieces] = {};
    float arrDelay2[kPieces] = {};

    template <class V>
    void Fields(V& v)
    {
        v("audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("finish", finish)("objectVoice", objectVoice)(
            "continueOrStop", continueOrStop)("sizeBig", sizeBig)("repetitionVoice", repetitionVoice)("hint", hint)(
            "itemList", itemList);
    }

    void CalculatePuzzle(Item* item, int index);
    void InitHint();

protected:
    void Start() override;

private:
    void SetUpPieces();
    engine::Routine Closing();
};

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
